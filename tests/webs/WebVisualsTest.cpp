/*
 * Checks how webs look in the game: which skin's child shows, how a web grows, how a wall web
 * follows its anchor, when a grappled object leaves its parent, and what the skin preview
 * displays. Time moves only when a test calls engine.Step(), so a test sets up objects and skins,
 * steps, then reads the result off the objects. Warnings are gathered from the log, which tells a
 * normal choice from a fallback. In a set of skin visuals child 0 is shared, and skin n is child n
 * + 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/SettableClock.h"
#include "ui/UI.h"
#include "webs/GrappedObject.h"
#include "webs/Web.h"
#include "webs/WebObject.h"
#include "webs/WebWall.h"

namespace {

using testing_support::SettableClock;

// Skins run from 0 to 21, so a full set of visuals has 23 children, the last at index 22.
constexpr int kSkins = 22;

// The game's web templates on a 60 fps clock, with a HUD whose tried skin a test sets and a store
// whose saved skin it sets; every warning kept.
class WebVisualsTest : public testing_support::EngineFixture {
  protected:
    WebVisualsTest() : EngineFixture(testing_support::FramesOf(1.0f / 60.0f)) {
        app::RegisterGameComponents(CONTENT_DIR);
        // A limit of one second lets the half-second frame of the growth test through uncut.
        engine.time().SetMaximumDeltaTime(1.0f);
        // The line arrives as a view, so it is copied into a string that outlives the call.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        engine.Step();  // the HUD has started: a skin tried from now on stays
    }
    // The listener holds this fixture's address, so it must go before the warnings vector is
    // destroyed, or a later warning would write to a dead object.
    ~WebVisualsTest() override { engine::Log::RemoveListener(listener_); }

    // A tried skin of 0 counts as none, and the saved one is worn: (7, 3) gives skin 7, (0, 3)
    // gives skin 3. Call it before the step in which the web picks its skin.
    void Wear(int tried, int saved) {
        hud.getSkin = tried;
        engine.store().SetInt("Skin Selected 10", saved);
    }
    engine::GameObject& Place(const std::string& name) {
        std::string error;
        engine::GameObject* made =
            scenes.Instantiate(engine::TemplateRef(name, scenes.content().Template(name, error)));
        EXPECT_NE(made, nullptr) << name << ": " << error;
        return *made;
    }
    // The children from 1 on that show.
    static std::vector<int> Shown(const engine::GameObject& visual) {
        std::vector<int> shown;
        // The indices come out in ascending order, and activeSelf() reads a child's own flag,
        // whatever its parents' state.
        for (int i = 1; i < visual.childCount(); ++i) {
            if (visual.child(i)->activeSelf()) shown.push_back(i);
        }
        return shown;
    }

    // These initialisers run in the order declared and before the constructor's body, so the scene
    // manager and the HUD exist when the body takes its first step.
    engine::SceneManager& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    game::UI& hud = Create("HUD").AddComponent<game::UI>();
    // The cast is unchecked: it holds only while the constructor hands EngineFixture a
    // SettableClock.
    SettableClock& clock = static_cast<SettableClock&>(engine.clock());
    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

// The expected list holds child indices, not skin numbers: skin 7 is written as {8}.
struct Worn {
    std::string name;
    int tried, saved;
    bool change;
    std::vector<int> shown;  // children from 1 on
    bool warned;
};

class WebObjectSkinTest : public WebVisualsTest, public testing::WithParamInterface<Worn> {};

TEST_P(WebObjectSkinTest, TheBallsWebShowsTheChildOfTheSkinWorn) {
    const Worn& worn = GetParam();
    Wear(worn.tried, worn.saved);
    engine::GameObject& net = Place("WebNet");
    // A wrong count ends the case here, since the child indices below would no longer match the
    // skins.
    ASSERT_EQ(net.childCount(), kSkins + 1) << "a shared hub, then a web per skin";
    // Set before the first step after the web is made, so the choice of skin already takes it into
    // account.
    net.GetComponent<game::WebObject>()->change = worn.change;
    engine.Step();
    EXPECT_EQ(Shown(net), worn.shown);
    EXPECT_TRUE(net.child(0)->activeSelf()) << "the hub is every skin's";
    EXPECT_EQ(!warnings.empty(), worn.warned);
}

// Skin 21 is the last that fits, as child 22. Skin 22 would need child 23, so child 5 shows with a
// warning, while -3 falls back to child 1. AskedToChange also expects child 5, where the skins
// given would lead to 8 or 4, and without a warning.
INSTANTIATE_TEST_SUITE_P(Skins, WebObjectSkinTest,
                         testing::Values(Worn{"TheTriedSkin", 7, 3, false, {8}, false},
                                         Worn{"TheSavedSkin", 0, 3, false, {4}, false},
                                         Worn{"TheFirstSkin", 0, 0, false, {1}, false},
                                         Worn{"TheLastSkin", 0, 21, false, {22}, false},
                                         Worn{"AskedToChange", 7, 3, true, {5}, false},
                                         Worn{"PastTheChildren", 0, 22, false, {5}, true},
                                         Worn{"ADamagedStore", 0, -3, false, {1}, true}),
                         testing_support::CaseName());

TEST_F(WebVisualsTest, AVisualWithTooFewChildrenIsLeftAsItIsWithAWarning) {
    engine::GameObject& visual = Create("Small Web");
    for (int i = 0; i < 3; ++i)
        Create("Part", &visual);
    visual.AddComponent<game::WebObject>();
    // Skin 12 would need child 13, and child 5, the fallback seen above, is missing too. Nothing
    // is switched, so children 1 and 2 stay active as they were created.
    Wear(0, 12);
    engine.Step();
    EXPECT_EQ(Shown(visual), (std::vector<int>{1, 2}));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(WebVisualsTest, TheWebPopsUpToJustOverHalfAUnitInATenthOfASecond) {
    engine::GameObject& net = Place("WebNet");
    engine.Step();
    float previous = net.transform().localScale().x;
    EXPECT_LT(previous, 0.1f) << "from nothing";
    // Growth of 5 units a second is 5/60, about 0.083, a frame. Six frames come to about 0.5, and
    // rounding may call for a seventh, which ends near 0.583.
    for (int frame = 0; frame < 6; ++frame)
        engine.Step();
    const float grown = net.transform().localScale().x;
    EXPECT_GE(grown, 0.5f);
    // The upper bound is the target plus one frame's growth, with a small margin for rounding.
    EXPECT_LE(grown, 0.5f + 5.0f / 60.0f + 1e-5f);
    EXPECT_EQ(net.transform().localScale(), glm::vec3(grown)) << "every axis alike";
    for (int frame = 0; frame < 30; ++frame)
        engine.Step();
    EXPECT_FLOAT_EQ(net.transform().localScale().x, grown) << "then it stays";

    // A hitch of half a second in the middle of the growth does not throw it far past.
    engine::GameObject& late = Place("WebNet");
    engine.Step();
    engine.Step();
    // Unchecked, half a second at 5 units a second would add 2.5, so the bound below holds only if
    // a long frame's growth is limited.
    clock.seconds = 0.5f;
    engine.Step();
    EXPECT_LE(late.transform().localScale().x, 0.5f + 5.0f / 60.0f + 1e-5f);
    EXPECT_GT(late.transform().localScale().x, 0.5f);
}

TEST_F(WebVisualsTest, TheWallWebKeepsToItsAnchorUnturnedAndStaysWhereItWasWhenItIsGone) {
    Wear(0, 9);
    engine::GameObject& anchor = Create("Anchor");
    anchor.transform().SetPosition({1.0f, 2.0f, 3.0f});
    engine::GameObject& web = Place("BossWallWeb");
    // The link to the anchor is this field alone; the web is not created under the anchor in the
    // scene.
    web.AddComponent<game::WebWall>().parent = &anchor;
    web.transform().SetLocalScale(glm::vec3(3.0f));  // as the boss makes it
    engine.Step();
    EXPECT_EQ(web.transform().localScale(), glm::vec3(1.2f));
    EXPECT_EQ(web.transform().position(), anchor.transform().position());
    const engine::GameObject& skins = *web.child(0);
    EXPECT_EQ(Shown(skins), (std::vector<int>{10})) << "the shared threads, then skin 9's web";

    // Moving the anchor after the first step tells following from a single placement, and the 70
    // degree turn shows that rotation is not copied: the web keeps the identity quaternion,
    // written w first.
    anchor.transform().SetPosition({-2.0f, 1.0f, 5.0f});
    anchor.transform().SetEulerAngles({0.0f, 0.0f, 70.0f});
    engine.Step();
    EXPECT_EQ(web.transform().position(), anchor.transform().position());
    EXPECT_EQ(web.transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // Taken by value before the anchor goes, so it still holds the old position after the steps
    // below.
    const glm::vec3 last = web.transform().position();
    engine.Destroy(anchor);
    for (int frame = 0; frame < 3; ++frame)
        engine.Step();
    EXPECT_EQ(web.transform().position(), last);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebVisualsTest, AGrappedObjectLetsGoOfItsParentOnlyWhenItMay) {
    engine::GameObject& shelf = Create("Shelf");
    shelf.transform().SetPosition({0.0f, 2.0f, 0.0f});
    // Both settings run the same two calls with no step between, so the parent must already be
    // released when OnReached returns.
    for (bool unparent : {false, true}) {
        engine::GameObject& object = Create("Object", &shelf);
        object.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        game::GrappedObject& grapped = object.AddComponent<game::GrappedObject>();
        grapped.unparent = unparent;
        EXPECT_TRUE(grapped.CallOperation("Grapped"));
        EXPECT_TRUE(grapped.CallOperation("OnReached"));
        EXPECT_EQ(object.parent(), unparent ? nullptr : &shelf);
        // The shelf at (0, 2, 0) plus the local offset (1, 0, 0) gives (1, 2, 0), and letting go
        // must keep that world position.
        EXPECT_EQ(object.transform().position(), glm::vec3(1.0f, 2.0f, 0.0f)) << "where it was";
    }
}

// The skin menus' preview: a strand, a hand of three materials, the parts shown when locked or
// not, and the shop's decorations of each skin.
class WebPreviewTest : public WebVisualsTest {
  protected:
    WebPreviewTest() {
        for (int skin = 0; skin < kSkins; ++skin) {
            web.lineMaterials.push_back(Material("Line " + std::to_string(skin)));
            web.meshMaterials.push_back(Material("Hand " + std::to_string(skin)));
            Create("Decoration", &decorations);
        }
        web.locked = Material("Locked");
        web.mesh = &hand;
        // Three different names make it visible if a slot is left undressed.
        hand.SetMaterials({Material("Glove"), Material("Suit"), Material("Trim")});
        web.webHide = &Create("Web Hide", &preview);
        web.webShow = &Create("Web Show", &preview);
        web.webShop = &decorations;
        // The step comes after the fields are filled, so the preview starts with its lists, hand
        // and shop in place.
        engine.Step();
    }
    static std::shared_ptr<engine::Material> Material(const std::string& name) {
        return std::make_shared<engine::Material>(engine::Color{1, 1, 1, 1}, name);
    }
    std::vector<std::string> HandMaterials() const {
        std::vector<std::string> names;
        for (const auto& material : hand.sharedMaterials())
            names.push_back(material->name);
        return names;
    }
    const std::string& LineMaterial() const { return strand.sharedMaterials().at(0)->name; }

    engine::GameObject& preview = Create("Web Preview");
    engine::LineRenderer& strand = preview.AddComponent<engine::LineRenderer>();
    game::Web& web = preview.AddComponent<game::Web>();
    engine::MeshRenderer& hand = Create("Hand", &preview).AddComponent<engine::MeshRenderer>();
    // The backdrop is made here, before the constructor's body adds the 22 decorations, which puts
    // it at index 0 and skin n's decoration at n + 1.
    engine::GameObject& decorations = [this]() -> engine::GameObject& {
        engine::GameObject& shop = Create("Shop Web");
        Create("Backdrop", &shop);  // child 0: every skin's
        return shop;
    }();
};

TEST_F(WebPreviewTest, LockedShowsTheLockedMaterialEverywhereAndHidesTheWeb) {
    // Switched off first, so that finding it active proves Locked() turned it on.
    web.webHide->SetActive(false);
    web.Locked();
    EXPECT_TRUE(web.webHide->activeSelf());
    EXPECT_FALSE(web.webShow->activeSelf());
    EXPECT_EQ(HandMaterials(), (std::vector<std::string>{"Locked", "Locked", "Locked"}));
    EXPECT_EQ(LineMaterial(), "Locked");
}

TEST_F(WebPreviewTest, ShowSkinDressesStrandAndHandAndShowsThatSkinsDecorationOnly) {
    EXPECT_EQ(game::Web::Instance.Get(), &web);
    EXPECT_EQ(web.line.Get(), &strand);
    web.ShowSkin(4);
    EXPECT_EQ(LineMaterial(), "Line 4");
    EXPECT_EQ(HandMaterials(), (std::vector<std::string>{"Hand 4", "Hand 4", "Hand 4"}));
    EXPECT_EQ(Shown(decorations), (std::vector<int>{5}));
    EXPECT_TRUE(decorations.child(0)->activeSelf());

    // The last skin's decoration is child 22, and child 5 from the call before must be hidden
    // again.
    web.ShowSkin(21);
    EXPECT_EQ(Shown(decorations), (std::vector<int>{22}));
    EXPECT_TRUE(warnings.empty());

    // A skin past the lists (a damaged store) wears skin 0, with a word of it.
    web.ShowSkin(40);
    // Only the materials fall back to skin 0; no decoration shows, not even child 1. Warnings were
    // empty just before, so the one found comes from this call.
    EXPECT_EQ(LineMaterial(), "Line 0");
    EXPECT_TRUE(Shown(decorations).empty());
    EXPECT_FALSE(warnings.empty());

    // No shop in the scene: the preview itself still changes.
    web.webShop = nullptr;
    web.ShowSkin(2);
    EXPECT_EQ(LineMaterial(), "Line 2");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebPreviewTest, ThePreviewOfAnUnloadedMenuIsNone) {
    engine::Scene& menu = engine.CreateScene("Menu");
    engine::GameObject& other = menu.CreateObject("Menu Preview");
    other.AddComponent<engine::LineRenderer>();
    game::Web& menuWeb = other.AddComponent<game::Web>();
    engine.Step();
    // The newer preview has taken the place of the fixture's own as the shared instance.
    EXPECT_EQ(game::Web::Instance.Get(), &menuWeb);
    engine.UnloadScene(menu);
    engine.Step();
    // The fixture's preview still exists, but the instance does not go back to it.
    EXPECT_EQ(game::Web::Instance, nullptr);
}

}  // namespace
