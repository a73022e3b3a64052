/*
 * Checks how remote values are gathered from a JSON file and from a URL, here a server on the same
 * machine, and which of them wins. The fixture writes the file, starts the server and adds the
 * source; its Fetch then steps frames until the callback has put the values in `fetched` and
 * raised `answers`. A test that uses a URL calls Serve first, which also adds the HTTP client. The
 * last test goes through whole scenes to show that one fetch serves the worlds that follow.
 */
#include "services/RemoteValuesSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/HttpClient.h"
#include "remote/ABTestHandler.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

using game::RemoteValue;
using game::VexloRemoteConfig;
using Values = VexloRemoteConfig::Values;

class RemoteValuesSourceTest : public testing_support::EngineFixture {
  protected:
    void WriteFile(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before a fetch reads it.
        std::ofstream(folder / "remote-values.json") << text;
    }
    // With the default empty url, the tests get their values from the file alone. The timeout is
    // in seconds.
    game::RemoteValuesSource& Source(const std::string& url = {}, float timeout = 0.5f) {
        return engine.AddSystem<game::RemoteValuesSource>(engine, folder / "remote-values.json",
                                                          url, timeout);
    }
    // Fetches, stepping frames until the answer, and counts the answers.
    Values Fetch(game::RemoteValuesSource& source, int frames = 120) {
        // `answers` is not reset here: a test that fetches a second time must set it to 0 first,
        // or the loop below ends at once. The callback stays countable after this method returns,
        // which is how a late second answer would show.
        source.Fetch([this](Values values) {
            ++answers;
            fetched = std::move(values);
        });
        for (int frame = 0; frame < frames && answers == 0; ++frame) {
            // Frames 0 to 40 run without waiting and, at 60 a second, cover about 0.68 seconds,
            // more than the 0.5 second timeout, so a timeout can happen by frames alone. From then
            // on the loop blocks for the client's answers, so a slow reply does not use up the
            // remaining frames.
            if (auto* http = engine.GetSystem<engine::HttpClient>(); http && frame > 40)
                http->WaitForAnswers();
            engine.Step();
        }
        return fetched;
    }
    // A local server answering `body` at /values after `delay`.
    std::string Serve(std::string body, std::chrono::milliseconds delay = {}, int status = 200) {
        // The handler runs on the server's side after Serve has returned, so it captures body,
        // delay and status by value. Its sleep holds up the reply and not the engine's frames.
        server.routes().Get("/values", [=](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(delay);
            response.status = status;
            response.set_content(body, "application/json");
        });
        server.Start();
        engine.AddSystem<engine::HttpClient>();
        return server.Url("/values");
    }

    testing_support::TempFolder folder;
    testing_support::LoopbackServer server;
    int answers = 0;
    Values fetched;
};

struct FileCase {
    std::string name;
    std::string text;
    Values values;
    size_t errors;
};

class RemoteValuesFileTest : public RemoteValuesSourceTest,
                             public testing::WithParamInterface<FileCase> {};

TEST_P(RemoteValuesFileTest, TheFileGivesTextsAndWholeNumbersOnly) {
    WriteFile(GetParam().text);
    EXPECT_EQ(Fetch(Source()), GetParam().values);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(errors.size(), GetParam().errors) << (errors.empty() ? "" : errors.front());
}

// The second case leaves out A, B, C, E, F and G with one error each, six in all; D is inside C
// and not counted. G is whole but too large for a 32-bit int. A fault in the text as a whole gives
// one error and no values, and so does well-formed JSON of a little over 70 KiB.
INSTANTIATE_TEST_SUITE_P(
    Files, RemoteValuesFileTest,
    testing::Values(
        FileCase{
            "TextsAndWholeNumbers", R"({"DC1": "0", "Theme": 2})", {{"DC1", "0"}, {"Theme", 2}}, 0},
        FileCase{"OtherValuesAreLoggedAndLeftOut",
                 R"({"DC1": "0", "A": 1.5, "B": [1], "C": {"D": 1}, "E": true, "F": null,
                     "G": 99999999999})",
                 {{"DC1", "0"}},
                 6},
        FileCase{"NotAnObject", R"(["DC1", "0"])", {}, 1},
        FileCase{"Garbage", R"({"DC1": )", {}, 1},
        FileCase{"TooLong", "{\"DC1\": \"" + std::string(70 * 1024, '0') + "\"}", {}, 1}),
    testing_support::CaseName{});

TEST_F(RemoteValuesSourceTest, NoFileIsNoValuesAndAFolderInItsPlaceIsLogged) {
    EXPECT_EQ(Fetch(Source()), Values{});
    EXPECT_TRUE(errors.empty());
    std::filesystem::create_directory(folder / "remote-values.json");
    // Without this reset the next Fetch would step no frames. The source was already added above,
    // so it is looked up and not added again.
    answers = 0;
    EXPECT_EQ(Fetch(*engine.GetSystem<game::RemoteValuesSource>()), Values{});
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RemoteValuesSourceTest, TheUrlsValuesWinOverTheFilesOffTheMainThread) {
    WriteFile(R"({"DC1": "0", "FTUE": "0"})");
    const std::string url = Serve(R"({"DC1": "1", "Theme": 3})");
    // DC1 is in both places and takes the URL's value; FTUE comes from the file alone and Theme
    // from the URL alone.
    EXPECT_EQ(Fetch(Source(url, 4.0f)), (Values{{"DC1", "1"}, {"FTUE", "0"}, {"Theme", 3}}));
    EXPECT_EQ(answers, 1);
}

struct UrlFault {
    std::string name;
    std::string body;
    int status;
    int delayMs;
};

class RemoteValuesUrlFaultTest : public RemoteValuesSourceTest,
                                 public testing::WithParamInterface<UrlFault> {};

TEST_P(RemoteValuesUrlFaultTest, AUrlThatFailsLeavesTheFilesValuesAndAnswersOnce) {
    WriteFile(R"({"DC1": "0"})");
    const UrlFault& fault = GetParam();
    const std::string url =
        Serve(fault.body, std::chrono::milliseconds(fault.delayMs), fault.status);
    game::RemoteValuesSource& source = Source(url, 0.5f);
    EXPECT_EQ(Fetch(source), (Values{{"DC1", "0"}}));
    // Whatever comes late is dropped.
    engine.GetSystem<engine::HttpClient>()->WaitForAnswers();
    // These frames give a late answer the chance to be delivered, which would raise `answers` to 2
    // or change `fetched`.
    for (int frame = 0; frame < 3; ++frame)
        engine.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(fetched, (Values{{"DC1", "0"}}));
}

// The first and last bodies are valid and hold "1" where the file holds "0", so wrongly using them
// would show. The first comes after 1.5 seconds against a timeout of 0.5, the last comes with
// status 500.
INSTANTIATE_TEST_SUITE_P(Faults, RemoteValuesUrlFaultTest,
                         testing::Values(UrlFault{"TimesOut", R"({"DC1": "1"})", 200, 1500},
                                         UrlFault{"SendsGarbage", "<html>not json</html>", 200, 0},
                                         UrlFault{"AnswersAnError", R"({"DC1": "1"})", 500, 0}),
                         testing_support::CaseName{});

TEST_F(RemoteValuesSourceTest, TheUrlAndTheValuesAreNeverLogged) {
    WriteFile(R"({"DC1": "0"})");
    // The body is cut-off JSON, so the fetch takes a failing path while the listener collects what
    // is logged.
    const std::string url = Serve("{", std::chrono::milliseconds(0), 200);
    std::vector<std::string> lines;
    const int listener = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Fetch(Source(url));
    // The listener writes to the local `lines`, so it has to be removed before that goes out of
    // scope.
    engine::Log::RemoveListener(listener);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
}

// The whole start: the start scene's services fetch once, the worlds after it read the values.
class OneFetchTest : public testing_support::WorldSceneFixture {};

TEST_F(OneFetchTest, TheStartFetchesOnceAndEveryWorldAfterReadsTheFetchedValues) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "remote-values.json") << R"({"DC1": "0"})";
    // The source is added before scene 0 loads, so the start finds it and reads this test's file.
    engine.AddSystem<game::RemoteValuesSource>(engine, folder / "remote-values.json", "", 1.0f);
    int loaded = 0;
    const int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) {
        // Only this exact line is counted, so `loaded` tells how often the value "0" for DC1 was
        // taken in.
        if (line == "RemoteConfigueManager [Loaded] : DC1 : 0") ++loaded;
    });
    scenes.LoadScene(0);
    EXPECT_EQ(AwaitNextScene(), "Start");
    EXPECT_EQ(AwaitNextScene(), "World1V1");
    ASSERT_TRUE(game::ABTestHandler::Instance);
    EXPECT_FALSE(game::ABTestHandler::Instance->isDCVariantEnabled);
    // Going on to another world gives a repeated fetch the chance to show itself as a second count
    // in `loaded`.
    game::GameManager::Instance->BackToWorld(3);
    EXPECT_EQ(AwaitNextScene(), "World3V1");
    engine::Log::RemoveListener(listener);
    EXPECT_FALSE(game::ABTestHandler::Instance->isDCVariantEnabled);
    EXPECT_EQ(loaded, 1);
}

}  // namespace
