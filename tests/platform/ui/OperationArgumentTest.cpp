/*
 * Follows operation arguments from where they are authored to the component method that receives
 * them. One component records its calls as text, and the tests reach it through click events
 * loaded from a scene file, delayed calls, direct calls and animation events. Arguments of the
 * right kind must arrive intact, with whole numbers accepted for a float; wrong ones must leave no
 * recorded call. The component has to be registered before a scene naming it is loaded, which the
 * fixture's constructor sees to.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"
#include "platform/ui/UiEvent.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

// A shop counter whose operations take each kind of argument, and say what they were given.
class Till : public engine::Component {
  public:
    engine::UiEvent<> onClick;
    // Kept in call order, so tests check sequence as well as values. Floats go through
    // std::to_string, which prints six decimals: 0.5 is recorded as "Scale 0.500000".
    std::vector<std::string> calls;

    void Skins(int skin) { calls.push_back("Skins " + std::to_string(skin)); }
    void Scale(float scale) { calls.push_back("Scale " + std::to_string(scale)); }
    void Mute(bool muted) { calls.push_back(muted ? "Mute on" : "Mute off"); }
    void Play(const std::string& world) { calls.push_back("Play " + world); }
    void Reset() { calls.push_back("Reset"); }
};

class OperationArgumentTest : public testing_support::EngineFixture {
  protected:
    OperationArgumentTest() {
        engine::ComponentRegistry::Global()
            .Register<Till>("Till")
            .Field("onClick", &Till::onClick)
            .Operation("Skins", &Till::Skins)
            .Operation("Scale", &Till::Scale)
            .Operation("Mute", &Till::Mute)
            .Operation("Play", &Till::Play)
            .Operation("Reset", &Till::Reset);
    }

    // A scene file of one object, "Till", whose click calls are `calls` (JSON), loaded.
    Till& LoadTill(const std::string& calls) {
        const std::string path = folder / "Shop.json";
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before Read opens the file. `calls` must be a whole JSON array.
        std::ofstream(path) << R"({"objects": [{"name": "Till", "components": [{"type": "Till",
            "fields": {"onClick": )"
                            << calls << "}}]}]}";
        std::string error;
        auto document = engine::ContentLibrary::Read(path, error);
        EXPECT_TRUE(document) << error;
        engine::SceneLoader(scenes.content()).LoadScene(*document, scene());
        return *scene().Find("Till")->GetComponent<Till>();
    }

    // A content folder with no scenes of its own: the test reads its files directly.
    static std::string EmptyContent(const testing_support::TempFolder& folder) {
        std::ofstream(folder / "scenes.json") << R"({"scenes": []})";
        return folder.path().string();
    }

    // Must stay above `scenes`, whose initialiser writes scenes.json into this folder.
    testing_support::TempFolder folder;
    engine::SceneManager& scenes =
        engine.AddSystem<engine::SceneManager>(engine, EmptyContent(folder));
};

TEST_F(OperationArgumentTest, AButtonCallsEachOperationWithItsAuthoredArgument) {
    Till& till = LoadTill(R"([
        {"target": "Till", "operation": "Skins", "argument": 3},
        {"target": "Till", "component": "Till", "operation": "Scale", "argument": 2},
        {"target": "Till", "operation": "Scale", "argument": 0.5},
        {"target": "Till", "operation": "Mute", "argument": true},
        {"target": "Till", "operation": "Play", "argument": "World2V1"},
        {"target": "Till", "operation": "Reset"}])");
    ASSERT_TRUE(errors.empty()) << errors.front();
    till.onClick.Invoke();
    EXPECT_THAT(till.calls, ElementsAre("Skins 3", "Scale 2.000000", "Scale 0.500000", "Mute on",
                                        "Play World2V1", "Reset"));
    // Written back as authored, so a saved scene loads the same calls.
    const engine::Json written =
        engine::SceneWriter::SceneToJson(scene())["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(written["onClick"][0]["argument"], 3);
    EXPECT_EQ(written["onClick"][4]["argument"], "World2V1");
    // The key is left out altogether: an argument given to Reset would be refused on the next
    // load.
    EXPECT_FALSE(written["onClick"][5].contains("argument"));
}

// A call its operation cannot take is a load error naming the file, the object and the field,
// and the call is dropped: a click never runs it with a made-up value.
TEST_F(OperationArgumentTest, AnArgumentTheOperationCannotTakeIsRefusedAtLoad) {
    struct Case {
        const char* call;
        const char* says;
    };
    // Values are not converted to suit: "3" is not parsed and 3.5 is not truncated. The last two
    // fit no argument type at all: an array, and 4294967296, which is past the 2147483647 a 32-bit
    // int holds.
    const Case cases[] = {
        {R"({"target": "Till", "operation": "Skins"})",
         "\"Till.Skins\" takes an int, but the entry gives none"},
        {R"({"target": "Till", "operation": "Skins", "argument": "3"})",
         "takes an int, but the entry gives \"3\""},
        {R"({"target": "Till", "operation": "Skins", "argument": 3.5})",
         "takes an int, but the entry gives 3.5"},
        {R"({"target": "Till", "operation": "Play", "argument": true})",
         "takes a string, but the entry gives true"},
        {R"({"target": "Till", "operation": "Reset", "argument": 1})",
         "\"Till.Reset\" takes no argument, but the entry gives 1"},
        {R"({"target": "Till", "operation": "Mute", "argument": [true]})",
         "is not an int, float, bool or string"},
        {R"({"target": "Till", "operation": "Skins", "argument": 4294967296})",
         "is not an int, float, bool or string"},
    };
    for (const Case& c : cases) {
        errors.clear();
        // A good call follows the bad one in the same list, to show that only the bad entry is
        // dropped.
        Till& till = LoadTill(std::string("[") + c.call +
                              R"(, {"target": "Till", "operation": "Skins", "argument": 1}])");
        ASSERT_EQ(errors.size(), 1u) << c.call;
        EXPECT_THAT(errors[0], ::testing::HasSubstr("Shop.json: Till: Till.onClick")) << c.call;
        EXPECT_THAT(errors[0], ::testing::HasSubstr(c.says)) << c.call;
        till.onClick.Invoke();
        EXPECT_THAT(till.calls, ElementsAre("Skins 1")) << c.call;
        // The next case finds its object by the same name, so this one is destroyed and a frame
        // run before another "Till" is loaded.
        engine.Destroy(till.gameObject());
        engine.Step();
    }
}

TEST_F(OperationArgumentTest, DelayedCallsCarryTheirArgumentAndAWrongOneIsNotCalled) {
    Till& till = Create("Till").AddComponent<Till>();
    till.Invoke("Skins", 0.5f, 7);
    till.Invoke("Scale", 0.5f, 2);  // a whole number for a float
    till.Invoke("Skins", 0.5f, std::string("seven"));
    till.Invoke("Reset", 0.5f);
    // The two runs bracket the delay: at sixty frames a second, half a second is 30 frames, so
    // nothing is due after 29 and everything is after 31.
    engine.Run(29);
    EXPECT_TRUE(till.calls.empty());
    engine.Run(2);
    // The string meant for Skins costs only its own call: those queued before and after it still
    // run.
    EXPECT_THAT(till.calls, ElementsAre("Skins 7", "Scale 2.000000", "Reset"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr(
                               "Till.Skins on \"Till\" takes an int, but was given a string"));
    // Direct calls tell by their result whether the operation ran, and take effect at once, with
    // no frame in between.
    EXPECT_FALSE(till.CallOperation("Play"));
    EXPECT_TRUE(till.CallOperation("Play", std::string("Bonus")));
    EXPECT_EQ(till.calls.back(), "Play Bonus");
}

TEST_F(OperationArgumentTest, AnimationEventsCarryTheirArgument) {
    std::vector<std::string> loadErrors;
    // An object suits no operation, so that event is refused while the controller loads. The int
    // given to Play is a valid argument in itself and fails only when the event meets the
    // component's method.
    auto controller = std::make_shared<engine::AnimatorController>(
        engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
          "name": "Counter",
          "clips": [{"name": "Ring", "length": 1, "tracks": [], "events": [
            {"time": 0.2, "function": "Skins", "argument": 12},
            {"time": 0.4, "function": "Play", "argument": 12},
            {"time": 0.6, "function": "Mute", "argument": {"on": true}}]}],
          "layers": [{"name": "Base Layer", "defaultState": "Ring",
                      "states": [{"name": "Ring", "clip": "Ring"}]}]})"),
                                             loadErrors));
    ASSERT_EQ(loadErrors.size(), 1u) << "the event with an object for its argument";
    engine::GameObject& object = Create("Till");
    Till& till = object.AddComponent<Till>();
    object.AddComponent<engine::Animator>().SetController(controller);
    // At sixty frames a second this is about 0.83 s: past the last event at 0.6 but short of the
    // clip's length of 1, so no event comes round twice.
    engine.Run(50);
    EXPECT_THAT(till.calls, ElementsAre("Skins 12"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0],
                ::testing::HasSubstr("Till.Play on \"Till\" takes a string, but was given an int"));
}

}  // namespace
