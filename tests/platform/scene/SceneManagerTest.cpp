#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "support/TempFolder.h"

namespace scene_test {
namespace {

using engine::LoadSceneMode;

class SceneManagerTest : public SceneFixture {};

// Asks for a scene load in its frame step, then writes the store in the same step.
class LevelSwitch : public engine::Component {
  protected:
    void OnUpdate() override {
        if (asked_) return;
        asked_ = true;
        engine().GetSystem<engine::SceneManager>()->LoadScene("Start");
        engine().store().SetInt("Level", 3);
    }

  private:
    bool asked_ = false;
};

TEST_F(SceneManagerTest, ReadsTheBuildSceneList) {
    EXPECT_EQ(scenes.sceneCountInBuildSettings(), 6);
    EXPECT_EQ(scenes.FindBuildScene(4)->name, "World");
    EXPECT_EQ(scenes.FindBuildScene("Everything")->buildIndex, 1);
    EXPECT_EQ(scenes.FindBuildScene(9), nullptr);
}

TEST_F(SceneManagerTest, BadSceneListEntriesAreLoggedAndLeftOut) {
    const testing_support::TempFolder folder;
    std::ofstream(folder / "scenes.json") << R"({"scenes": [
        {"buildIndex": 0, "name": "Start"},
        {"buildIndex": 0, "name": "Again"},
        {"buildIndex": 1, "name": "../Start"},
        {"name": "NoIndex"},
        {"buildIndex": 2, "name": "Fine"}]})";
    engine::SceneManager manager(engine, folder.path().string());
    ASSERT_EQ(manager.sceneCountInBuildSettings(), 2);
    EXPECT_EQ(manager.FindBuildScene(2)->name, "Fine");
    EXPECT_TRUE(Logged({"\"Again\"", "repeats a build index or name"}));
    EXPECT_TRUE(Logged({"../Start", "plain name"}));
    EXPECT_TRUE(Logged({"NoIndex", "plain name"}));
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEverySceneButThePersistentOne) {
    GameObject& keeper = Create("Keeper");
    engine.DontDestroyOnLoad(keeper);
    GameObject& doomed = Create("Doomed");
    Handle<GameObject> doomedHandle = &doomed;

    scenes.LoadScene(0);
    engine.Step();
    EXPECT_EQ(engine.activeScene().name(), "Start");
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
    EXPECT_EQ(doomedHandle, nullptr);

    scenes.LoadScene("World");
    EXPECT_NE(engine.Find("Loader"), nullptr) << "a load takes effect at the end of the frame";
    engine.Step();
    EXPECT_EQ(engine.activeScene().name(), "World");
    EXPECT_EQ(engine.Find("Loader"), nullptr);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(engine.scenes().size(), 2u) << "the persistent scene and World";
}

// Notes, as it is destroyed, whether the scene "World" exists already.
class Leaver : public engine::Component {
  public:
    bool* nextExistedAtDestroy = nullptr;

  protected:
    void OnDestroy() override { *nextExistedAtDestroy = engine().FindScene("World") != nullptr; }
};

// The incoming scene's creation hooks must not find the outgoing scene's objects (its
// singletons) alive: a single load frees the scenes it replaces first.
TEST_F(SceneManagerTest, ASingleLoadFreesTheOutgoingScenesBeforeItBuildsTheNewOne) {
    bool nextExisted = true;
    Create("Leaver").AddComponent<Leaver>().nextExistedAtDestroy = &nextExisted;
    scenes.LoadScene("World");
    engine.Step();
    EXPECT_FALSE(nextExisted);
    EXPECT_EQ(engine.activeScene().name(), "World");
}

// A freed scene's memory is reused by the next one: a finished load must not take that one for
// its own.
TEST_F(SceneManagerTest, AFinishedLoadNamesItsSceneOnlyWhileThatSceneLives) {
    auto first = scenes.LoadScene("Start");
    engine.Step();
    EXPECT_EQ(first->scene(), &engine.activeScene());
    for (const char* next : {"World", "Start", "World", "Start"}) {
        auto later = scenes.LoadScene(next);
        engine.Step();
        EXPECT_EQ(first->scene(), nullptr) << next;
        EXPECT_EQ(later->scene(), &engine.activeScene()) << next;
    }
}

TEST_F(SceneManagerTest, StoreWritesAfterTheRequestComeBeforeTheNewScene) {
    Create("Switch").AddComponent<LevelSwitch>();
    engine.Step();
    GameObject* loader = engine.Find("Loader");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetComponent<Probe>()->levelAtCreate, 3);
}

TEST_F(SceneManagerTest, AnAdditiveLoadReportsProgressOverFramesUntilActivated) {
    scenes.LoadScene("Start");
    engine.Step();
    engine::Scene& start = engine.activeScene();

    auto operation = scenes.LoadSceneAsync(4, LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    operation->allowSceneActivation = false;
    int completions = 0;
    operation->completed = [&](engine::SceneOperation& done) {
        ++completions;
        EXPECT_EQ(done.scene()->name(), "World");
    };
    // The file is read on a worker thread: step until it is ready, then a few frames more.
    std::vector<float> progress;
    for (int frame = 0; frame < 2000 && operation->progress() < 0.9f; ++frame) {
        engine.Step();
        progress.push_back(operation->progress());
        scenes.WaitForReads();
    }
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        progress.push_back(operation->progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_LT(progress.front(), 0.9f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(engine.FindScene("World"), nullptr);

    operation->allowSceneActivation = true;
    for (int frame = 0; frame < 10 && !operation->isDone(); ++frame)
        engine.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(&engine.activeScene(), &start) << "an additive load keeps the active scene";
    EXPECT_NE(engine.Find("Loader"), nullptr);
    EXPECT_NE(engine.Find("Watcher"), nullptr);

    auto unload = scenes.UnloadSceneAsync(0);
    ASSERT_NE(unload, nullptr);
    engine.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine.Find("Loader"), nullptr);
    EXPECT_EQ(engine.activeScene().name(), "World");
    EXPECT_EQ(operation->scene(), &engine.activeScene());
}

// An additive load asked to become active is the active scene as its objects start: what they
// make at the root then lives with it, and stays when the scene that loaded it goes.
TEST_F(SceneManagerTest, AnAdditiveLoadThatBecomesActiveKeepsWhatIsMadeAtTheRoot) {
    scenes.LoadScene("Start");
    engine.Step();
    auto operation = scenes.LoadSceneAsync(4, LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    operation->becomesActive = true;
    for (int frame = 0; frame < 2000 && !operation->isDone(); ++frame) {
        engine.Step();
        scenes.WaitForReads();
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->scene(), &engine.activeScene());
    ASSERT_NE(engine.FindScene("Start"), nullptr) << "the loading scene is still there";
    const engine::GameObject* watcher = engine.Find("Watcher");
    ASSERT_NE(watcher, nullptr);
    const engine::Handle<engine::GameObject> copy(
        scenes.Instantiate(*watcher, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    ASSERT_TRUE(copy);

    scenes.UnloadSceneAsync(0);
    engine.Step();
    EXPECT_EQ(engine.FindScene("Start"), nullptr);
    EXPECT_TRUE(copy) << "the copy made at the root stays with the world";
}

// An asynchronous load goes live over several frames. Meanwhile the game sees none of the new
// scene's objects before it is created, nothing of the scene starts before every object of it is
// created, and the load is done only once it is all live.
TEST_F(SceneManagerTest, AnAsynchronousLoadIsCreatedOverFramesAndSeenOnlyOnceCreated) {
    scenes.objectsPerActivationFrame = 2;
    auto operation = scenes.LoadSceneAsync("World", LoadSceneMode::Additive);
    ASSERT_NE(operation, nullptr);
    // Every object of the scene is created (its Mover saw its authored speed) at completion.
    std::vector<float> speedsAtCompletion;
    operation->completed = [&](engine::SceneOperation&) {
        for (const Mover* mover : engine.FindObjectsOfType<Mover>(true))
            speedsAtCompletion.push_back(mover->speedAtCreate);
    };
    std::set<int> framesCreating;
    for (int frame = 0; frame < 100 && !operation->isDone(); ++frame) {
        const std::size_t before = journal.size();
        engine.Step();
        scenes.WaitForReads();
        for (std::size_t line = before; line < journal.size(); ++line) {
            if (journal[line].ends_with(":create")) framesCreating.insert(frame);
        }
        // Whatever a lookup finds of the scene has been created, with its fields set first.
        for (const Mover* mover : engine.FindObjectsOfType<Mover>(true))
            EXPECT_NE(mover->speedAtCreate, -1.0f) << "frame " << frame;
        if (!operation->isDone()) {
            EXPECT_EQ(engine.Find("Watcher"), nullptr) << "frame " << frame;
        }
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_GT(framesCreating.size(), 1u) << "created over several frames";
    EXPECT_EQ(speedsAtCompletion, (std::vector<float>{7.0f, 2.5f}));
    EXPECT_NE(engine.Find("Watcher"), nullptr);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& line) { return line.ends_with(":start"); }),
              0)
        << "starts come on the frame after the load is done";

    engine.Step();
    const auto firstStart = std::find_if(journal.begin(), journal.end(),
                                         [](const auto& line) { return line.ends_with(":start"); });
    EXPECT_EQ(std::count_if(firstStart, journal.end(),
                            [](const std::string& line) { return line.ends_with(":create"); }),
              0);
    EXPECT_EQ(std::count_if(firstStart, journal.end(),
                            [](const std::string& line) { return line.ends_with(":start"); }),
              5)
        << "Level 1 and both guards' Mover and Probe";
}

// An object of the scene a single load replaces: notes its OnDestroy in the journal and whether
// it stepped once unloaded; one of them leaves debris in its scene as it goes.
class Outgoing : public engine::Component {
  public:
    static inline int stepsUnloaded = 0;
    static inline int debrisStarts = 0;
    bool leavesDebris = false;

  protected:
    void OnUpdate() override {
        if (!gameObject().scene().isLoaded()) ++stepsUnloaded;
    }
    void OnStart() override {
        if (gameObject().name() == "Debris") ++debrisStarts;
    }
    void OnDestroy() override {
        journal.push_back(gameObject().name() + ":destroy");
        if (leavesDebris) engine().activeScene().CreateObject("Debris").AddComponent<Outgoing>();
    }
};

// A single load over frames destroys the scenes it replaces over frames too: from the first share
// on none of their objects is found or steps, every one is destroyed (debris their hooks leave
// included) before the first of the new scene is created, and the load is done in the frame its
// last object is created.
TEST_F(SceneManagerTest, ASingleLoadOverFramesDestroysTheScenesItReplacesBeforeCreatingItsOwn) {
    Outgoing::stepsUnloaded = Outgoing::debrisStarts = 0;
    GameObject& keeper = Create("Keeper");
    engine.DontDestroyOnLoad(keeper);
    // Two scenes go: the active one, and one whose hook leaves debris while the active one waits.
    engine::Scene& side = engine.CreateScene("Side");
    std::vector<Handle<GameObject>> old;
    for (int i = 0; i < 8; ++i) {
        engine::Scene& in = i < 6 ? scene() : side;
        GameObject& root = in.CreateObject("Old " + std::to_string(i));
        root.AddComponent<Outgoing>().leavesDebris = i == 6;
        in.CreateObject("Part", &root).AddComponent<Outgoing>();
        old.emplace_back(&root);
    }
    engine.Step();

    scenes.objectsPerActivationFrame = 2;
    auto operation = scenes.LoadSceneAsync("World");
    long completedInFrame = -1;
    operation->completed = [&](engine::SceneOperation&) {
        completedInFrame = engine.time().frameCount();
    };
    std::set<long> framesDestroying;
    bool unloading = false;
    for (int frame = 0; frame < 100 && !operation->isDone(); ++frame) {
        const std::size_t before = journal.size();
        engine.Step();
        scenes.WaitForReads();
        for (std::size_t line = before; line < journal.size(); ++line) {
            if (journal[line].ends_with(":destroy")) framesDestroying.insert(frame);
        }
        unloading = unloading || !framesDestroying.empty();
        for (const char* name : {"Old 0", "Old 5/Part", "Old 7", "Debris"}) {
            if (unloading) {
                EXPECT_EQ(engine.Find(name), nullptr) << name << ", frame " << frame;
            }
        }
    }
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(completedInFrame, engine.time().frameCount());
    EXPECT_GT(framesDestroying.size(), 1u) << "destroyed over several frames";
    for (const auto& root : old)
        EXPECT_EQ(root, nullptr);
    const auto firstCreate = std::find_if(
        journal.begin(), journal.end(), [](const auto& line) { return line.ends_with(":create"); });
    ASSERT_NE(firstCreate, journal.end());
    EXPECT_EQ(std::count_if(journal.begin(), firstCreate,
                            [](const std::string& line) { return line.ends_with(":destroy"); }),
              17)
        << "eight roots, their parts and the debris";
    EXPECT_EQ(std::count_if(firstCreate, journal.end(),
                            [](const std::string& line) { return line.ends_with(":destroy"); }),
              0);
    engine.Step();
    EXPECT_EQ(Outgoing::stepsUnloaded, 0);
    EXPECT_EQ(Outgoing::debrisStarts, 0);
    EXPECT_EQ(engine.activeScene().name(), "World");
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(engine.scenes().size(), 2u) << "the persistent scene and World";
}

// A sound-like asset: its kind loads on any thread, and notes on which each name was made.
struct Tune {
    std::string name;
};
// A material-like asset, whose kind loads on the main thread only.
struct Paint {
    std::string name;
};

class Band : public engine::Component {
  public:
    std::shared_ptr<const Tune> lead;
    std::vector<std::shared_ptr<const Tune>> chorus;
    engine::AssetRef<Paint> paint;
};

class AssetPreloadTest : public SceneManagerTest {
  protected:
    AssetPreloadTest() {
        engine::ComponentRegistry::Global()
            .Register<Band>("Band")
            .Field("lead", &Band::lead)
            .Field("chorus", &Band::chorus)
            .Field("paint", &Band::paint);
        ForgetMade();
        auto& assets = engine::AssetRegistry::Global();
        assets.RegisterKind<const Tune>(
            "tune",
            [](std::string_view name) -> std::shared_ptr<const Tune> {
                if (name == "Silence") return nullptr;
                Note(name);
                return std::make_shared<const Tune>(Tune{std::string(name)});
            },
            engine::AssetRegistry::Threads::Any);
        assets.RegisterKind<Paint>("paint", [](std::string_view name) {
            Note(name);
            return std::make_shared<Paint>(Paint{std::string(name)});
        });
        std::ofstream(folder / "scenes.json")
            << R"({"scenes": [{"buildIndex": 0, "name": "Stage"}]})";
        std::filesystem::create_directories(folder.path() / "scenes");
        std::filesystem::create_directories(folder.path() / "templates");
        std::ofstream(folder / "scenes/Stage.json") << R"({"objects": [
            {"name": "Front", "components": [{"type": "Band", "fields": {
                "lead": "Bell", "chorus": ["Gong", "Bell", "Silence"], "paint": "Red"}}],
             "children": [{"name": "Back", "template": "Drummer"}]}]})";
        std::ofstream(folder / "templates/Drummer.json") << R"({"name": "Drummer",
            "components": [{"type": "Band", "fields": {"lead": "Drum"}}]})";
    }

    // The loaders outlive the test in the global registry: what they note is kept beside them.
    static void Note(std::string_view name) {
        const std::scoped_lock lock(mutex_);
        madeOn_[std::string(name)].push_back(std::this_thread::get_id());
    }
    static void ForgetMade() {
        const std::scoped_lock lock(mutex_);
        madeOn_.clear();
    }
    static std::map<std::string, std::vector<std::thread::id>> MadeOn() {
        const std::scoped_lock lock(mutex_);
        return madeOn_;
    }

    const testing_support::TempFolder folder;

  private:
    static inline std::mutex mutex_;
    static inline std::map<std::string, std::vector<std::thread::id>> madeOn_;
};

// What a scene file and its templates name of a kind that may load anywhere is made once, by the
// worker reading the file, before a frame builds it; the build finds it loaded and shares it.
// Main-thread kinds and names that cannot be loaded are left to the build, which reports those.
TEST_F(AssetPreloadTest, TheReadingWorkerLoadsAheadTheAssetsAFileAndItsTemplatesName) {
    auto& manager = engine.AddSystem<engine::SceneManager>(engine, folder.path().string());
    auto operation = manager.LoadSceneAsync("Stage");
    engine.Step();
    manager.WaitForReads();
    const auto main = std::this_thread::get_id();
    auto preloaded = MadeOn();
    EXPECT_EQ(preloaded.size(), 3u) << "Bell, Gong and Drum, not Red";
    for (const char* name : {"Bell", "Gong", "Drum"}) {
        ASSERT_EQ(preloaded[name].size(), 1u) << name;
        EXPECT_NE(preloaded[name][0], main) << name;
    }

    for (int frame = 0; frame < 10 && !operation->isDone(); ++frame)
        engine.Step();
    ASSERT_TRUE(operation->isDone());
    auto made = MadeOn();
    ASSERT_EQ(made["Red"].size(), 1u);
    EXPECT_EQ(made["Red"][0], main);
    for (const char* name : {"Bell", "Gong", "Drum"})
        EXPECT_EQ(made[name].size(), 1u) << name << " is made once";
    const Band* front = engine.Find("Front")->GetComponent<Band>();
    const Band* back = engine.Find("Front/Back")->GetComponent<Band>();
    ASSERT_EQ(front->chorus.size(), 2u);
    EXPECT_EQ(front->lead, front->chorus[1]) << "one Bell, shared";
    EXPECT_EQ(back->lead->name, "Drum");
    EXPECT_EQ(front->paint->name, "Red");
    EXPECT_TRUE(Logged({"Stage.json", "Front", "Band.chorus", "no tune named \"Silence\""}));
}

TEST_F(SceneManagerTest, ScenesOutsideTheBuildListAreRefused) {
    EXPECT_EQ(scenes.LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync(42), nullptr);
    EXPECT_EQ(scenes.UnloadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logged({"Nowhere", "not in the build's scene list"}));
    EXPECT_TRUE(Logged({"42", "not in the build's scene list"}));
    engine.Step();
    EXPECT_EQ(engine.activeScene().name(), "Untitled");
}

}  // namespace
}  // namespace scene_test
