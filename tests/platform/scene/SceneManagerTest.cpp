#include <filesystem>
#include <fstream>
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
