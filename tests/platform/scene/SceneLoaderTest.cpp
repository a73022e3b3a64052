/*
 * Loads scene files through the fixture's scene manager and compares the resulting objects with
 * what the files say. A load is requested, completed by one engine step, and then examined through
 * the scene's paths, the components' fields and the logged errors. The tests go from single field
 * types over faulty and unreadable files to the order of creation and start, and end with
 * templates, both as instances in a file and as copies made at run time. The journal shared by the
 * test components records the order of their callbacks.
 */
#include <gmock/gmock.h>

#include <glm/gtc/epsilon.hpp>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"

namespace scene_test {
namespace {

using ::testing::ElementsAre;

// Compares rotations, not components: q and -q turn alike, hence the absolute value. Both must be
// of unit length. The dot product is then the cosine of half the angle between them, so the
// tolerance allows about half a degree.
bool Near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class SceneLoaderTest : public SceneFixture {
  protected:
    // Returns the scene even if its file could not be read; it is then empty, and the errors tell
    // why.
    engine::Scene& Load(std::string_view name) {
        auto operation = scenes.LoadScene(name);
        engine.Step();
        EXPECT_TRUE(operation && operation->isDone());
        return *operation->scene();
    }
};

TEST_F(SceneLoaderTest, ReadsEveryFieldTypeAndReference) {
    engine::Scene& scene = Load("Everything");
    EXPECT_TRUE(errors.empty()) << errors.front();
    GameObject* holder = scene.Find("Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->tag(), "Player");
    EXPECT_EQ(holder->layer(), 8);
    EXPECT_EQ(holder->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(holder->transform().localScale(), glm::vec3(2));
    EXPECT_TRUE(
        Near(holder->transform().localRotation(), engine::Transform::QuatFromEuler({0, 90, 0})));

    const auto& all = *holder->GetComponent<Everything>();
    EXPECT_EQ(all.count, 7);
    EXPECT_FLOAT_EQ(all.ratio, 0.25f);
    EXPECT_TRUE(all.flag);
    EXPECT_EQ(all.label, "hello");
    EXPECT_EQ(all.v2, glm::vec2(1, 2));
    EXPECT_EQ(all.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(all.v4, glm::vec4(1, 2, 3, 4));
    EXPECT_TRUE(Near(all.euler, engine::Transform::QuatFromEuler({0, 0, 90})));
    EXPECT_TRUE(Near(all.quaternion, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
    EXPECT_EQ(all.tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(all.hexTint, (Color{1, 0, 0, 128 / 255.0f}));
    // Bits 0, 16 and 17 together give 1 + 65536 + 131072 = 196609.
    EXPECT_EQ(all.mask.value, (1u << 0) | (1u << 16) | (1u << 17));
    EXPECT_EQ(all.kind, Kind::Boss);
    EXPECT_EQ(all.kindNumber, Kind::Decoy);
    EXPECT_THAT(all.numbers, ElementsAre(3, 1, 4));
    EXPECT_THAT(all.words, ElementsAre("a", "b"));
    EXPECT_FLOAT_EQ(all.ramp.from, 0.5f);
    EXPECT_FLOAT_EQ(all.ramp.to, 2.0f);
    ASSERT_TRUE(all.material);
    EXPECT_EQ(all.material->name, "Steel");
    EXPECT_TRUE(all.spawn);
    EXPECT_EQ(all.spawn.name(), "Enemy");

    // References: "#1" names the second sibling of the same name; a component reference names
    // its object; null is none.
    GameObject* other = scene.Find("Other");
    EXPECT_EQ(all.target.Get(), holder->child(1));
    // The target is inactive and the Mover below is disabled; neither keeps a reference from being
    // resolved.
    EXPECT_FALSE(holder->child(1)->activeSelf());
    ASSERT_EQ(all.targets.size(), 3u);
    EXPECT_EQ(all.targets[0].Get(), holder->child(0));
    EXPECT_EQ(all.targets[1].Get(), other);
    // A null entry keeps its place in the list, so the entries around it do not shift.
    EXPECT_EQ(all.targets[2], nullptr);
    EXPECT_EQ(all.mover.Get(), other->GetComponent<Mover>());
    EXPECT_FALSE(other->GetComponent<Mover>()->enabled());
}

// Each fault is logged naming the file, the object path and the field; everything else loads.
TEST_F(SceneLoaderTest, FaultsAreLoggedAndTheRestLoads) {
    engine::Scene& scene = Load("Faulty");
    struct Fault {
        const char* object;
        const char* where;
        const char* says;
    };
    // Each row must be matched by one single error line that also names the scene file. The texts
    // are pieces of that line, so a change of wording in the loader shows up here.
    const Fault faults[] = {
        {"Ghost", "NoSuchComponent", "unknown component type"},
        {"Typed", "Everything.count", "expected a whole number"},
        {"Typed", "Everything.v3", "expected a list of 3 numbers"},
        {"Typed", "Everything.kind", "no value named \"Dragon\""},
        {"Typed", "Everything.numbers", "expected a whole number"},
        {"Dangling", "Everything.target", "no object \"Nowhere/Thing\""},
        {"Dangling", "Everything.mover", "\"Typed\" has no Mover component"},
        {"Assets", "Everything.material", "no material named \"Unobtainium\""},
        {"Assets", "Everything.spawn", "NoTemplate.json: cannot be opened"},
        {"Escape", "Everything.spawn", "\"../scenes/Everything\" is not a template name"},
        {"Escape", "Everything.count", "expected a whole number"},
        {"Unknown", "Mover.sped", "unknown field"},
        {"Unknown", "layer", "expected a layer from 0 to 31"},
        {"(file)", "object", "expected an object"},
        {"Nested/Loop", "template", "template \"Loop\" includes itself"},
        {"Forked/Fork", "template", "template \"Fork\" includes itself"},
    };
    for (const Fault& fault : faults) {
        EXPECT_TRUE(Logged({"scenes/Faulty.json", fault.object, fault.where, fault.says}))
            << fault.object << " " << fault.where << " " << fault.says;
    }
    // A fault inside a template names the template's file too.
    EXPECT_TRUE(Logged({"templates/Flawed.json (in ",
                        "scenes/Faulty.json): Flawed copy: ", "Mover.speed: expected a number"}));

    EXPECT_EQ(scene.Find("Ghost")->GetComponent<Mover>()->speed, 4.0f);
    const auto& typed = *scene.Find("Typed")->GetComponent<Everything>();
    EXPECT_EQ(typed.count, 0);
    EXPECT_EQ(typed.ratio, 0.5f);
    // A vector with a fault is refused as a whole and keeps its default, whereas the list of
    // numbers below loses only the bad entry and closes up to 1 and 3.
    EXPECT_EQ(typed.v3, glm::vec3(0));
    EXPECT_THAT(typed.numbers, ElementsAre(1, 3));
    // Unresolved references do not stop the object's other fields from being set, and the same
    // holds for the missing assets on the next line.
    EXPECT_TRUE(scene.Find("Dangling")->GetComponent<Everything>()->flag);
    EXPECT_EQ(scene.Find("Assets")->GetComponent<Everything>()->label, "kept");
    EXPECT_EQ(scene.Find("Unknown")->GetComponent<Mover>()->speed, 6.0f);
    EXPECT_EQ(scene.Find("Survivor")->GetComponent<Mover>()->speed, 9.0f);
    // A template that includes itself twice stops at its first instance instead of doubling at
    // every level.
    EXPECT_EQ(scene.Find("Forked/Fork")->childCount(), 0);

    engine.Step();
    EXPECT_EQ(scene.Find("Survivor")->GetComponent<Mover>()->speedAtCreate, 9.0f);
}

TEST_F(SceneLoaderTest, UnreadableFilesLeaveAnEmptySceneAndTheGameGoesOn) {
    struct Case {
        const char* scene;
        const char* says;
    };
    // Both loads run on the same engine, so the second also shows that a failed load does not
    // block the next one. Each message names its own file, so the first error cannot satisfy the
    // second check.
    for (const Case& file : {Case{"Broken", "scenes/Broken.json: is not valid JSON"},
                             Case{"Missing", "scenes/Missing.json: cannot be opened"}}) {
        engine::Scene& scene = Load(file.scene);
        EXPECT_TRUE(Logged({file.says})) << file.scene;
        EXPECT_TRUE(scene.roots().empty());
        // The empty scene still becomes the active one, so the game is not left on the scene
        // before it.
        EXPECT_EQ(&engine.activeScene(), &scene);
    }
    engine.Step();
}

// Fields are set before OnCreate, and every OnCreate of the file runs before any OnStart.
TEST_F(SceneLoaderTest, CreationRunsForTheWholeFileBeforeAnyStart) {
    engine::Scene& scene = Load("World");
    engine.Step();
    // Finds the first start line and splits the journal there. Five creations must lie before it,
    // and from there on only starts may follow, so a creation that ran late would fail the second
    // check. If nothing had started, the second range would be empty and that check would pass by
    // itself.
    const auto created = std::ranges::find_if(
        journal, [](const std::string& line) { return line.ends_with(":start"); });
    EXPECT_EQ(std::count_if(journal.begin(), created,
                            [](const std::string& line) { return line.ends_with(":create"); }),
              5);
    EXPECT_TRUE(std::all_of(created, journal.end(),
                            [](const std::string& line) { return line.ends_with(":start"); }));
    // 7 is the value the instance sets over its template's, so overrides too are in place before
    // creation.
    EXPECT_EQ(scene.Find("Level 1/Guard")->GetComponent<Mover>()->speedAtCreate, 7.0f);
}

// Template instances: inner references point into their own copy; an instance's entry overrides
// the template's name, transform and component fields; references from the scene reach into
// instances by path.
TEST_F(SceneLoaderTest, TemplateInstancesInAFileKeepTheirOwnReferences) {
    engine::Scene& scene = Load("World");
    ASSERT_TRUE(errors.empty()) << errors.front();
    GameObject* level = scene.Find("Level 1");
    ASSERT_EQ(level->childCount(), 2);
    // Both guards have the same name and are therefore told apart by child index.
    for (GameObject* guard : {level->child(0), level->child(1)}) {
        EXPECT_EQ(guard->name(), "Guard");
        EXPECT_EQ(guard->tag(), "Target");
        EXPECT_EQ(guard->layer(), 16);
        // An instance's entry for a component changes the template's component and does not add a
        // second one.
        ASSERT_EQ(guard->GetComponents<Mover>().size(), 1u);
        const Aim& aim = *guard->Find("Gun")->GetComponent<Aim>();
        EXPECT_EQ(aim.owner.Get(), guard->GetComponent<Mover>());
        EXPECT_EQ(aim.muzzle.Get(), guard->Find("Gun/Muzzle"));
    }
    EXPECT_EQ(level->child(0)->transform().localPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(level->child(0)->GetComponent<Mover>()->speed, 7.0f);
    // The first guard's 7 does not reach its sibling: an override belongs to one instance.
    EXPECT_EQ(level->child(1)->GetComponent<Mover>()->speed, 2.5f);

    const Aim& watcher = *scene.Find("Watcher")->GetComponent<Aim>();
    // The two references lead into different instances, the second guard's Mover and the first
    // guard's muzzle, so a path must be able to pick one of two siblings of the same name.
    EXPECT_EQ(watcher.owner.Get(), level->child(1)->GetComponent<Mover>());
    EXPECT_EQ(watcher.muzzle.Get(), level->child(0)->Find("Gun/Muzzle"));
}

// A template may itself be an instance of another: it has the other's whole figure, its own
// fields over the other's, and references of both files into the one object.
TEST_F(SceneLoaderTest, ATemplateThatIsAnInstanceOfAnotherBuildsOnItsWholeFigure) {
    Load("World");
    std::string error;
    const engine::TemplateRef source("Sniper", scenes.content().Template("Sniper", error));
    GameObject* sniper = scenes.Instantiate(source);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(sniper, nullptr) << error;
    EXPECT_EQ(sniper->name(), "Sniper");
    EXPECT_EQ(sniper->tag(), "Target");
    EXPECT_EQ(sniper->layer(), 16);
    // One Mover although two templates are involved: the fields of both end up in the same
    // component, and the 9 set by the outer template wins.
    ASSERT_EQ(sniper->GetComponents<Mover>().size(), 1u);
    EXPECT_EQ(sniper->GetComponent<Mover>()->speed, 9.0f);
    const Aim& gun = *sniper->Find("Gun")->GetComponent<Aim>();
    EXPECT_EQ(gun.owner.Get(), sniper->GetComponent<Mover>());
    EXPECT_EQ(gun.muzzle.Get(), sniper->Find("Gun/Muzzle"));
    // Scope and Gun name the same Mover and the same muzzle, so both must resolve against the one
    // finished figure and not against a separate copy for each file.
    const Aim& scope = *sniper->Find("Scope")->GetComponent<Aim>();
    EXPECT_EQ(scope.owner.Get(), sniper->GetComponent<Mover>());
    EXPECT_EQ(scope.muzzle.Get(), sniper->Find("Gun/Muzzle"));
}

TEST_F(SceneLoaderTest, InstantiatedTemplatesAreCopiesPlacedAndCreated) {
    engine::Scene& scene = Load("Everything");
    const engine::TemplateRef& enemy = scene.Find("Holder")->GetComponent<Everything>()->spawn;
    GameObject& parent = *scene.Find("Other");
    // With the parent away from the origin, a position taken as local would not come out as (1, 2,
    // 3); the check below therefore proves that Instantiate places in world space.
    parent.transform().SetPosition({10, 0, 0});
    const glm::quat turn = engine::Transform::QuatFromEuler({0, 90, 0});

    GameObject* first = scenes.Instantiate(enemy, {1, 2, 3}, turn, &parent);
    // Without a position or a parent the copy becomes a root of the active scene.
    GameObject* second = scenes.Instantiate(enemy);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_EQ(first->parent(), &parent);
    EXPECT_EQ(&first->scene(), &scene);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(first->transform().position(), {1, 2, 3}, 1e-5f)));
    EXPECT_TRUE(Near(first->transform().rotation(), turn));
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(&second->scene(), &engine.activeScene());

    for (GameObject* copy : {first, second}) {
        const Aim& aim = *copy->Find("Gun")->GetComponent<Aim>();
        EXPECT_EQ(aim.owner.Get(), copy->GetComponent<Mover>());
        EXPECT_EQ(aim.muzzle.Get(), copy->Find("Gun/Muzzle"));
        // No step has run since the copies were made, so creation happens inside Instantiate,
        // after the fields are set.
        EXPECT_EQ(copy->GetComponent<Mover>()->speedAtCreate, 2.5f);
    }
    // An empty reference gives null and a logged error, so a caller has to check the result.
    EXPECT_EQ(scenes.Instantiate(engine::TemplateRef{}), nullptr);
    EXPECT_TRUE(Logged({"Instantiate", "empty"}));
}

}  // namespace
}  // namespace scene_test
