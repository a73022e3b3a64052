// Scene, template and manifest files that could crash, hang or exhaust the game: each is
// reported naming its file, and the game goes on with what it could build.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SceneTestTypes.h"
#include "platform/Registration.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace scene_test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own per test, whose scenes.json lists the scene "Hostile".
class HostileContentTest : public testing_support::EngineFixture {
  protected:
    // The folder name joins the process id and the test's name, so tests running side by side in
    // several processes do not share content. Anything a former run left under the same name is
    // deleted before the folders are made, so a test starts from nothing but the manifest written
    // here. A test that wants another manifest overwrites it before the scene manager is made.
    HostileContentTest()
        : folder_(fs::temp_directory_path() /
                  ("hostile-content-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        engine::RegisterEngineComponents(folder_.string());
        RegisterTestTypes();
        fs::remove_all(folder_);
        // The name of a parameterised test contains a slash, as in
        // "IsRefusedByNameAndTheSceneGoesOn/Fifo", so folder_ can itself lie inside a folder that
        // does not exist yet. create_directories makes the missing parents too.
        fs::create_directories(folder_ / "scenes");
        fs::create_directories(folder_ / "templates");
        Write("scenes.json", R"({"scenes": [{"buildIndex": 0, "name": "Hostile"}]})");
    }
    ~HostileContentTest() override { fs::remove_all(folder_); }

    // Replaces the whole file if it exists. The stream is a temporary, closed at the end of the
    // statement, so the text is on disk before a following load reads it. The subfolder must
    // already exist: only "scenes" and "templates" are made by the constructor.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(folder_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Path(const std::string& file) const { return (folder_ / file).string(); }

    // Loads "Hostile" on a scene manager made now, so it reads the manifest as written.
    engine::Scene& Load() {
        // The pointer is kept so a test can query the build list afterwards or load again on the
        // same manager.
        scenes_ = &engine.AddSystem<engine::SceneManager>(engine, folder_.string());
        auto operation = scenes_->LoadScene("Hostile");
        // One step is enough to finish the load, also for a file that cannot be parsed: the
        // operation is then done and holds an empty scene.
        engine.Step();
        EXPECT_TRUE(operation && operation->isDone());
        return *operation->scene();
    }
    // True when a single error line contains all the parts, in whatever order. Parts scattered
    // over two lines do not count, so a file name from one error cannot vouch for the message of
    // another.
    bool Logged(std::initializer_list<std::string_view> parts) const {
        return std::ranges::any_of(errors, [&](const std::string& line) {
            return std::ranges::all_of(
                parts, [&](std::string_view part) { return line.find(part) != std::string::npos; });
        });
    }
    // Counts the roots and everything below them, so a root with two children gives 3. The walk
    // keeps its own stack instead of recursing, so its call depth does not grow with the depth of
    // the tree.
    static int CountObjects(const engine::Scene& scene) {
        int count = 0;
        std::vector<GameObject*> open;
        for (const auto& root : scene.roots())
            open.push_back(root.get());
        while (!open.empty()) {
            GameObject* object = open.back();
            open.pop_back();
            ++count;
            for (int i = 0; i < object->childCount(); ++i)
                open.push_back(object->child(i));
        }
        return count;
    }

    fs::path folder_;
    // Null until a test makes its manager; the parser test below takes null to mean that nothing
    // has been loaded yet.
    engine::SceneManager* scenes_ = nullptr;
};

// Repeats the opening text, then the closing text, with nothing between them: Nested(2, "[", "]")
// gives "[[]]". When the opening text itself opens two brackets, each level here counts as two
// levels of JSON.
std::string Nested(int levels, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

// One file that must be refused as a whole. The name becomes the suffix of the test's name, so it
// has to be unique and made of letters, digits and underscores; says is a piece of the expected
// error, not the full line.
struct UnparsableCase {
    const char* name;
    std::string text;
    const char* says;
};

class UnparsableSceneTest : public HostileContentTest,
                            public ::testing::WithParamInterface<UnparsableCase> {};

TEST_P(UnparsableSceneTest, IsReportedByNameAndLeavesAnEmptyScene) {
    Write("scenes/Hostile.json", GetParam().text);
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({Path("scenes/Hostile.json"), GetParam().says}));
    EXPECT_TRUE(scene.roots().empty());
    // A further step with the empty scene shows that the engine keeps running after the refusal.
    engine.Step();
}

// 1e400 is well-formed as a JSON number but exceeds the largest double, about 1.8e308, and is
// refused with the same message as broken syntax. 129 lists are one past the limit of 128. In the
// last case each repeat opens an object and a list, so after the outer two levels 63 repeats reach
// 128 and the 64th goes over; the remaining thousands show that extreme depth ends in the same
// error rather than a crash.
INSTANTIATE_TEST_SUITE_P(
    Files, UnparsableSceneTest,
    ::testing::Values(
        UnparsableCase{"NumberBeyondADouble",
                       R"({"objects": [{"transform": {"position": [1e400, 0, 0]}}]})",
                       "is not valid JSON"},
        UnparsableCase{"CutOffMidObject", R"({"objects": [{"name": "A")", "is not valid JSON"},
        UnparsableCase{"OneLevelTooDeep", Nested(129, "[", "]"), "deeper than 128 levels"},
        UnparsableCase{"TenThousandNestedLists", Nested(10000, "[", "]"), "deeper than 128 levels"},
        UnparsableCase{"TenThousandNestedChildren",
                       R"({"objects": [)" + Nested(10000, R"({"children": [)", "]}") + "]}",
                       "deeper than 128 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// The outer object is one level and the lists add 127, which makes exactly 128. Together with the
// refused case of 129 this pins the limit from both sides.
TEST_F(HostileContentTest, AFileNestedToTheDepthLimitLoads) {
    Write("scenes/Hostile.json",
          R"({"objects": [{"name": "Deep"}], "padding": )" + Nested(127, "[", "]") + "}");
    engine::Scene& scene = Load();
    // The message after the macro is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NE(scene.Find("Deep"), nullptr);
}

// Files are parsed by parsers kept from one file to the next: after an empty file, a broken one
// and a bigger one, a file too deep is still refused and a good one still loads.
TEST_F(HostileContentTest, ParsingAfterEmptyBrokenAndBiggerFilesKeepsItsLimitsAndLoads) {
    // The first call goes through Load, which makes the manager; later calls reuse that manager,
    // as the test is about what carries over from one file to the next. Errors are cleared each
    // time, so a check sees only the latest load and cannot pass on a message from an earlier one.
    auto load = [this](const std::string& text) {
        Write("scenes/Hostile.json", text);
        errors.clear();
        if (!scenes_) return &Load();
        auto operation = scenes_->LoadScene("Hostile");
        engine.Step();
        EXPECT_TRUE(operation && operation->isDone());
        return operation ? operation->scene() : nullptr;
    };
    for (const char* text : {"", R"({"objects": [)"}) {
        load(text);
        EXPECT_TRUE(Logged({Path("scenes/Hostile.json"), "is not valid JSON"})) << text;
    }
    // Each entry has a small list as padding to make the file larger than those around it; the
    // comma is left out before the first entry.
    std::string big = R"({"objects": [)";
    for (int i = 0; i < 2000; ++i)
        big += std::string(i ? "," : "") + R"({"name": "Item", "padding": [1, 2, 3]})";
    EXPECT_EQ(CountObjects(*load(big + "]}")), 2000);
    // The same depth that is refused on a fresh manager must still be refused after the big file
    // has loaded.
    load(Nested(129, "[", "]"));
    EXPECT_TRUE(Logged({Path("scenes/Hostile.json"), "deeper than 128 levels"}));
    engine::Scene* last = load(R"({"objects": [{"name": "Last"}]})");
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last->Find("Last"), nullptr);
}

// A key written twice in one object takes its last value, as in a file saved over an edit.
TEST_F(HostileContentTest, ARepeatedKeyTakesItsLastValue) {
    Write("scenes/Hostile.json", R"({"objects": [{"name": "First", "name": "Last",
        "components": [{"type": "Mover", "fields": {"speed": 1, "speed": 4}}]}]})");
    engine::Scene& scene = Load();
    EXPECT_EQ(scene.Find("First"), nullptr);
    ASSERT_NE(scene.Find("Last"), nullptr);
    // The rule holds inside a component's fields as well as for the object's own keys: of 1 and
    // then 4, 4 is used.
    EXPECT_EQ(scene.Find("Last")->GetComponent<Mover>()->speed, 4.0f);
}

TEST_F(HostileContentTest, AnUnparsableTemplateIsReportedByNameAndLeftOut) {
    Write("templates/Huge.json", R"({"name": "Huge", "transform": {"scale": [1e400, 1, 1]}})");
    Write("scenes/Hostile.json", R"({"objects": [{"template": "Huge"}, {"name": "Survivor"}]})");
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({Path("templates/Huge.json"), "is not valid JSON"}));
    // Survivor comes after the entry with the broken template, so finding it shows that the loader
    // carried on past the fault.
    EXPECT_NE(scene.Find("Survivor"), nullptr);
}

// Templates each nesting a few objects and then the next template: the objects nest deeper
// than any file does.
TEST_F(HostileContentTest, ObjectsNestedThroughTemplatesStopAtTheDepthLimit) {
    // Each file wraps its inner entry in eight objects, and an instance is the same object as its
    // template's root, so each template adds eight levels. Twelve of them and the final empty
    // object would reach 12 * 8 + 1 = 97. A single file nests only about 17 JSON levels, far below
    // the parser's limit, so only a check on the built objects can stop this.
    for (int i = 0; i < 12; ++i) {
        const std::string inner =
            i == 11 ? "{}" : R"({"template": "Step)" + std::to_string(i + 1) + R"("})";
        std::string tree = inner;
        for (int level = 0; level < 8; ++level)
            tree = R"({"children": [)" + tree + "]}";
        Write("templates/Step" + std::to_string(i) + ".json", tree);
    }
    Write("scenes/Hostile.json", R"({"objects": [{"template": "Step0"}]})");
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({"scenes/Hostile.json", "objects nest deeper than 64 levels"}));
    // The chain has one object per level, so the count equals the depth reached.
    EXPECT_EQ(CountObjects(scene), 64);
}

// Eight templates each holding eight copies of the next would build 8^8 objects.
TEST_F(HostileContentTest, TemplateFanOutEndsWithAClearError) {
    // Fan1 is wanted once, Fan2 8 times, Fan3 64, Fan4 512 and Fan5 4096 times, which makes Fan5
    // the first in the chain to pass 2000 and the one named in the error. Fan8 gets an empty list
    // of children, which ends the chain.
    for (int i = 1; i <= 8; ++i) {
        std::string copies;
        for (int copy = 0; i < 8 && copy < 8; ++copy)
            copies += std::string(copy ? ", " : "") + R"({"template": "Fan)" +
                      std::to_string(i + 1) + R"("})";
        Write("templates/Fan" + std::to_string(i) + ".json",
              R"({"name": "Fan)" + std::to_string(i) + R"(", "children": [)" + copies + "]}");
    }
    Write("scenes/Hostile.json", R"({"objects": [{"template": "Fan1"}]})");
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({"scenes/Hostile.json", "template \"Fan5\" is built more than 2000 times"}));
    // Only a loose ceiling: the exact count depends on the order of building, which this test
    // leaves open.
    EXPECT_LT(CountObjects(scene), 20000);
}

// The file lists five objects more than the budget. Exactly 100000 are built, and the excess is
// reported once, not once for each object left out.
TEST_F(HostileContentTest, ASceneBuildsAtMostItsObjectBudget) {
    std::string objects;
    for (int i = 0; i < 100'005; ++i)
        objects += std::string(i ? "," : "") + R"({"name":"o)" + std::to_string(i) + R"("})";
    Write("scenes/Hostile.json", R"({"objects": [)" + objects + "]}");
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({"scenes/Hostile.json", "builds more than 100000 objects"}));
    EXPECT_EQ(CountObjects(scene), 100'000);
    EXPECT_EQ(errors.size(), 1u);
}

// Files that are not regular files, or are too large, are refused without reading them: a FIFO
// would wait for a writer forever and /dev/zero never ends.
struct SpecialFileCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* says;
};

class SpecialTemplateFileTest : public HostileContentTest,
                                public ::testing::WithParamInterface<SpecialFileCase> {};

TEST_P(SpecialTemplateFileTest, IsRefusedByNameAndTheSceneGoesOn) {
    GetParam().make(Path("templates/Odd.json"));
    Write("scenes/Hostile.json", R"({"objects": [{"template": "Odd"}, {"name": "Survivor"}]})");
    engine::Scene& scene = Load();
    EXPECT_TRUE(Logged({Path("templates/Odd.json"), GetParam().says}));
    EXPECT_NE(scene.Find("Survivor"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialTemplateFileTest,
    ::testing::Values(
        SpecialFileCase{"Directory", [](const std::string& path) { fs::create_directory(path); },
                        "is not a regular file"},
        SpecialFileCase{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0644); },
                        "is not a regular file"},
        SpecialFileCase{"LinkToDevZero",
                        [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
                        "is not a regular file"},
        SpecialFileCase{"LargerThanTheLimit",
                        [](const std::string& path) {
                            std::ofstream(path) << "{}";
                            // 64 << 20 is 67108864, the limit itself, so the extra byte makes this
                            // the smallest size that is refused. Growing the file fills it with
                            // zero bytes without the test having to write them.
                            fs::resize_file(path, (std::uintmax_t{64} << 20) + 1);
                        },
                        "is larger than 67108864 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Values a field's type can hold but the field cannot use: each is reported with the file, the
// object and the field, and the field keeps its default.
TEST_F(HostileContentTest, ValuesOutsideTheirRangeKeepTheDefault) {
    // Each number here parses as a double, so the refusal has to come from the field: 1e39 is
    // beyond a float's maximum of about 3.4e38, and 8589934592 is 2^33, one bit position past the
    // top of 32 bits and more. The field of view may equal neither 0 nor 180. kindNumber 2 and the
    // view of 100 are valid and sit beside the faults as controls.
    Write("scenes/Hostile.json", R"({"objects": [
        {"name": "Kinds", "components": [{"type": "Everything",
            "fields": {"kind": 7, "kindNumber": 2, "mask": 8589934592}}]},
        {"name": "Floats", "components": [{"type": "Everything",
            "fields": {"ratio": 1e39, "v3": [1, 1e39, 0]}}]},
        {"name": "Shut", "components": [{"type": "Camera", "fields": {"fieldOfView": 0}}]},
        {"name": "Flat", "components": [{"type": "Camera", "fields": {"fieldOfView": 180}}]},
        {"name": "Wide", "components": [{"type": "Camera", "fields": {"fieldOfView": 100}}]}
    ]})");
    engine::Scene& scene = Load();
    const struct {
        const char* object;
        const char* field;
        const char* says;
    } faults[] = {
        {"Kinds", "Everything.kind", "7 is not a value of this enumeration"},
        {"Kinds", "Everything.mask", "expected a mask of 32 bits"},
        {"Floats", "Everything.ratio", "expected a finite number within a float's range"},
        {"Floats", "Everything.v3", "expected a list of 3 finite numbers"},
        {"Shut", "Camera.fieldOfView", "0 lies outside (0, 180); 60 is kept"},
        {"Flat", "Camera.fieldOfView", "180 lies outside (0, 180); 60 is kept"},
    };
    for (const auto& fault : faults) {
        EXPECT_TRUE(Logged({"scenes/Hostile.json", fault.object, fault.field, fault.says}))
            << fault.object << " " << fault.field;
    }
    // Exactly one error per row: the valid values add none, and no fault is reported twice.
    EXPECT_EQ(errors.size(), std::size(faults));
    const Everything& kinds = *scene.Find("Kinds")->GetComponent<Everything>();
    EXPECT_EQ(kinds.kind, Kind::Grunt);
    EXPECT_EQ(kinds.kindNumber, Kind::Decoy);
    const Everything& floats = *scene.Find("Floats")->GetComponent<Everything>();
    EXPECT_EQ(floats.ratio, 0.0f);
    EXPECT_EQ(floats.v3, glm::vec3(0));
    EXPECT_EQ(scene.Find("Shut")->GetComponent<engine::Camera>()->fieldOfView, 60.0f);
    EXPECT_EQ(scene.Find("Flat")->GetComponent<engine::Camera>()->fieldOfView, 60.0f);
    EXPECT_EQ(scene.Find("Wide")->GetComponent<engine::Camera>()->fieldOfView, 100.0f);
}

TEST_F(HostileContentTest, ABuildListWithFaultsKeepsItsGoodEntries) {
    // An unknown key is reported but does not cost the entry or the list, so Hostile still loads.
    // Far is dropped because its index, 2^40, does not fit in 32 bits, while the entry after it is
    // kept.
    Write("scenes.json", R"({"scenes": [
        {"buildIndex": 0, "name": "Hostile", "path": "x"},
        {"buildIndex": 1099511627776, "name": "Far"},
        {"buildIndex": 2, "name": "Kept"}
    ], "version": 2})");
    Write("scenes/Hostile.json", R"({"objects": [{"name": "Survivor"}]})");
    engine::Scene& scene = Load();
    EXPECT_NE(scene.Find("Survivor"), nullptr);
    EXPECT_TRUE(Logged({Path("scenes.json"), "unknown key \"version\""}));
    EXPECT_TRUE(Logged({Path("scenes.json"), "\"Hostile\"", "unknown key \"path\""}));
    EXPECT_TRUE(Logged({Path("scenes.json"), "\"Far\"", "needs a buildIndex from 0"}));
    EXPECT_NE(scenes_->FindBuildScene("Kept"), nullptr);
    EXPECT_EQ(scenes_->FindBuildScene("Far"), nullptr);
}

TEST_F(HostileContentTest, AnUnparsableBuildListIsReportedAndNoSceneIsListed) {
    Write("scenes.json", R"({"scenes": [{"buildIndex": 1e400, "name": "Hostile"}]})");
    // The manifest is read while the manager is being made, so the error is there without a load
    // or a step. Unlike an index that is merely out of range, 1e400 fails the parse, and that
    // loses the whole list.
    scenes_ = &engine.AddSystem<engine::SceneManager>(engine, folder_.string());
    EXPECT_TRUE(Logged({Path("scenes.json"), "is not valid JSON"}));
    EXPECT_EQ(scenes_->FindBuildScene("Hostile"), nullptr);
}

}  // namespace
}  // namespace scene_test
