/*
 * Loads scene files from the engine fixtures and checks that the values written there arrive in
 * live components, that saving and reloading gives the same JSON, and that faulty values are
 * logged without stopping the load. A test names a scene to Load, which steps the engine once,
 * then reaches components by object path through Get and compares their fields. Round trips go
 * through SaveAndReload, which passes the scene through a real file into a second scene of the
 * same engine. The errors collected by the base fixture are shared by these steps: most tests
 * expect the list to be empty, the fault test searches it with Logged.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "platform/Registration.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IkChain.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/path/PathCreator.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Json;
using ::testing::ElementsAre;

// The macro is joined to the suffix by literal concatenation, so the build has to define it as a
// quoted string.
constexpr const char* kContent = SCENE_FIXTURES_DIR "/engine";

// A game-side component holding the asset kinds no engine component names.
class AssetHolder : public engine::Component {
  public:
    // Held by value: its keys stand in the scene file itself, unlike the two assets below, which
    // are given by name.
    engine::AnimationCurve curve;
    // Tests false when nothing was loaded for it, so the tests check it before reaching through
    // it.
    engine::AssetRef<engine::AnimationClip> clip;
    engine::AssetRef<engine::Model> model;
};

// Registers the component types, adds a scene manager over the fixture content and offers the
// load, save and lookup steps the tests share. Test-only types such as AssetHolder are registered
// here as well, since a scene file can name just the components the registry knows.
class ComponentFieldsTest : public testing_support::EngineFixture {
  protected:
    // The member is a reference and must be bound in the initializer list, so the registrations
    // are chained in front of it with comma operators. These run left to right: engine components,
    // then AssetHolder, then the scene manager, whose reference is the value kept. The constructor
    // runs anew for each test, so the global registry has to accept the same registrations
    // repeatedly.
    ComponentFieldsTest()
        : scenes((engine::RegisterEngineComponents(kContent),
                  engine::ComponentRegistry::Global()
                      .Register<AssetHolder>("AssetHolder")
                      .Field("curve", &AssetHolder::curve)
                      .Field("clip", &AssetHolder::clip)
                      .Field("model", &AssetHolder::model),
                  engine.AddSystem<engine::SceneManager>(engine, kContent))) {}

    // LoadScene hands back an operation; the scene is taken from it after one Step, so components
    // have already lived through a frame when a test first looks at them.
    engine::Scene& Load(std::string_view name) {
        auto operation = scenes.LoadScene(name);
        engine.Step();
        return *operation->scene();
    }
    // The scene saved to a file and read back into a new scene.
    engine::Scene& SaveAndReload(const engine::Scene& scene, const std::string& name) {
        // The folder is a local and has to outlive the read below; the document is in memory by
        // the time the function returns, so the copy does not depend on the file.
        const testing_support::TempFolder folder;
        const std::string path = folder / "saved.json";
        EXPECT_TRUE(engine::SceneWriter::Save(engine::SceneWriter::SceneToJson(scene), path));
        std::string error;
        auto document = engine::ContentLibrary::Read(path, error);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(document) << error;
        // The copy lives beside the original under another name, so a caller can still use both;
        // lookups stay apart because Get takes the scene to search.
        engine::Scene& copy = engine.CreateScene(name + " copy");
        // Uses the scene manager's own content library, so asset names in the saved file resolve
        // as they did in the first load.
        engine::SceneLoader(scenes.content()).LoadScene(*document, copy);
        return copy;
    }
    // Finds a component by its object's path, such as "Canvas/Panel". A missing object is first
    // recorded with its path, then a missing object or component throws: a reference must be
    // returned, and the exception ends the test as a failure instead of letting it go on with a
    // null pointer.
    template <class T>
    T& Get(engine::Scene& scene, std::string_view path) {
        GameObject* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no component on " + std::string(path));
        return *component;
    }
    // True when one single log line contains all the parts, in whatever order. Parts spread over
    // two lines do not count, so a fault's file, object, field and reason must be reported
    // together.
    bool Logged(std::initializer_list<std::string_view> parts) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
                return line.find(part) != std::string::npos;
            });
        });
    }

    engine::SceneManager& scenes;
};

TEST_F(ComponentFieldsTest, RenderComponentsLoadTheirFieldsAndMaterialsByName) {
    engine::Scene& scene = Load("Render");
    // The streamed message is evaluated just when the assertion fails, so front() is not called on
    // an empty list. Stopping here shows the first load error instead of a string of wrong values
    // that follow from it.
    ASSERT_TRUE(errors.empty()) << errors.front();

    const auto& camera = Get<engine::Camera>(scene, "Camera");
    EXPECT_EQ(camera.fieldOfView, 40.0f);
    EXPECT_EQ(camera.nearClipPlane, 0.5f);
    EXPECT_EQ(camera.farClipPlane, 200.0f);
    EXPECT_EQ(engine::Camera::Main(engine), &camera);

    const auto& light = Get<engine::Light>(scene, "Sun");
    // Colour channels are bytes divided by 255: 0xEE is 238, giving about 0.933. Writing the same
    // division here allows an exact comparison.
    EXPECT_EQ(light.color, (Color{1, 0xEE / 255.0f, 0xCC / 255.0f, 1}));
    EXPECT_EQ(light.intensity, 1.5f);
    EXPECT_FALSE(light.shadows);
    EXPECT_EQ(light.shadowDistance, 30.0f);

    const auto& sky = Get<engine::Environment>(scene, "Sky");
    EXPECT_FALSE(sky.fog);
    EXPECT_EQ(sky.fogEnd, 50.0f);
    EXPECT_EQ(sky.skyTopColor, (Color{0, 0, 1, 1}));
    // Compared with a default-built settings object and not a literal, so the check still holds
    // when the default colour changes.
    EXPECT_EQ(sky.skyHorizonColor, engine::EnvironmentSettings{}.skyHorizonColor) << "left out";

    // A material named by two renderers is one shared asset, read from materials/Red.json.
    auto& ball = Get<engine::MeshRenderer>(scene, "Ball");
    // Meshes and materials are compared by pointer below: two renderers must hold the same object,
    // not equal copies. For meshes this relies on Primitive returning the same mesh for the same
    // type each time.
    auto& block = Get<engine::MeshRenderer>(scene, "Block");
    EXPECT_EQ(ball.mesh, engine::Mesh::Primitive(engine::PrimitiveType::Sphere));
    EXPECT_EQ(block.mesh, engine::Mesh::Primitive(engine::PrimitiveType::Box));
    EXPECT_FALSE(ball.castShadows);
    EXPECT_FALSE(block.enabled());
    ASSERT_EQ(ball.sharedMaterials().size(), 2u);
    const engine::Material& red = *ball.sharedMaterials()[0];
    EXPECT_EQ(ball.sharedMaterials()[0], block.sharedMaterials()[0]);
    EXPECT_EQ(red.name, "Red");
    EXPECT_EQ(red.color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(red.GetColor(engine::Material::kEmissionColor), (Color{0x33 / 255.0f, 0, 0, 1}));
    EXPECT_FLOAT_EQ(red.GetFloat(engine::Material::kSmoothness), 0.8f);
    ASSERT_TRUE(red.mainTexture()) << "textures/Web.png";
    EXPECT_EQ(red.mainTexture()->width, 2);
    EXPECT_EQ(red.mainTexture()->Pixel(1, 0), 0x0000FFFFu);
    // Unlike Red, this one is written out inline when the scene is saved, as
    // SavedScenesLoadBackTheSame checks.
    const engine::Material& outline = *ball.sharedMaterials()[1];
    EXPECT_EQ(outline.name, "Outline");
    EXPECT_EQ(outline.color(), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(outline.GetFloat(engine::Material::kSmoothness), 0.1f);

    const auto& rope = Get<engine::LineRenderer>(scene, "Rope");
    EXPECT_THAT(rope.positions(),
                ElementsAre(glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(1, 2, 0)));
    EXPECT_EQ(rope.widthMultiplier, 2.0f);
    EXPECT_EQ(rope.endWidth, 0.05f);
    EXPECT_EQ(rope.endColor, (Color{1, 1, 1, 0}));
    EXPECT_FALSE(rope.useWorldSpace);
    // The same address as the ball's first material, so sharing also reaches across renderer
    // types.
    EXPECT_EQ(rope.sharedMaterials()[0].get(), &red);

    auto& sparks = Get<engine::ParticleSystem>(scene, "Sparks");
    ASSERT_EQ(sparks.bursts.size(), 2u);
    EXPECT_EQ(sparks.bursts[1].time, 0.5f);
    EXPECT_EQ(sparks.bursts[1].count, 5);
    EXPECT_EQ(sparks.maxParticles, 50);
    EXPECT_EQ(sparks.simulationSpeed, 2.0f);
    EXPECT_FALSE(sparks.isPlaying()) << "playOnAwake false";
    // No Step follows, so Play itself has to emit the burst at time 0. The second burst's 5
    // particles are due at 0.5 and must not be counted yet; 20 also stays below the limit of 50.
    sparks.Play();
    EXPECT_EQ(sparks.particleCount(), 20) << "the burst at time 0";
}

TEST_F(ComponentFieldsTest, AnAnimatorPlaysTheControllerItNames) {
    engine::Scene& scene = Load("Animation");
    ASSERT_TRUE(errors.empty()) << errors.front();

    auto& animator = Get<engine::Animator>(scene, "Door");
    EXPECT_EQ(animator.controller().name, "Door");
    EXPECT_EQ(animator.speed, 0.5f);
    EXPECT_TRUE(animator.applyRootMotion);
    // Load has already stepped once, so the animator is in its starting state and can be queried.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("Shut"));
    // The clips come from the clips folder: opening swings the leaf at half speed.
    animator.SetBool("Open", true);
    // At speed 0.5, sixty steps advance the animation as far as thirty would at full speed. A
    // speed that was loaded but not applied would show up in the leaf's angle below.
    for (int frame = 0; frame < 60; ++frame)
        engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Open"));
    const glm::vec3 leaf = scene.Find("Door/Leaf")->transform().localEulerAngles();
    EXPECT_NEAR(leaf.y, 45.0f, 2.0f);

    const auto& holder = Get<AssetHolder>(scene, "Door");
    EXPECT_FLOAT_EQ(holder.curve.Evaluate(1.0f), 2.0f) << "linear through its tangents";
    EXPECT_FLOAT_EQ(holder.curve.Evaluate(3.0f), 4.0f) << "held after the last key";
    ASSERT_TRUE(holder.clip);
    EXPECT_EQ(holder.clip->name, "Swing");
    EXPECT_FALSE(holder.clip->loop);
    ASSERT_TRUE(holder.model);
    ASSERT_EQ(holder.model->parts.size(), 2u);
    EXPECT_EQ(holder.model->parts[1].name, "Lid");
    EXPECT_EQ(holder.model->parts[1].scale, glm::vec3(1, 0.1f, 1));

    // References written as paths must resolve to objects of this very scene, hence the pointer
    // comparison with what Find returns.
    const auto& chain = Get<engine::IkChain>(scene, "Arm/Fore/Hand");
    EXPECT_EQ(chain.chainLength, 2);
    EXPECT_EQ(chain.target.Get(), scene.Find("Goal"));
    EXPECT_EQ(chain.pole.Get(), scene.Find("Elbow Hint"));
    EXPECT_EQ(chain.iterations, 4);
    EXPECT_EQ(chain.delta, 0.01f);
}

TEST_F(ComponentFieldsTest, UiElementsLoadLayoutLooksAndBoundCalls) {
    engine::Scene& scene = Load("Ui");
    ASSERT_TRUE(errors.empty()) << errors.front();

    const auto& canvas = Get<engine::Canvas>(scene, "Canvas");
    EXPECT_EQ(canvas.referenceResolution, glm::vec2(1080, 1920));
    EXPECT_EQ(canvas.matchWidthOrHeight, 1.0f);
    EXPECT_EQ(canvas.sortingOrder, 2);
    const auto& rect = Get<engine::RectTransform>(scene, "Canvas/Panel");
    EXPECT_EQ(rect.anchorMax, glm::vec2(1, 0.5f));
    EXPECT_EQ(rect.sizeDelta, glm::vec2(-20, 0));
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, 10));
    EXPECT_FALSE(Get<engine::CanvasGroup>(scene, "Canvas/Panel").blocksRaycasts);

    const auto& panel = Get<engine::Image>(scene, "Canvas/Panel");
    // The alpha is the byte 128 over 255, about 0.502, so 0.5f would not compare equal.
    EXPECT_EQ(panel.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(panel.raycastTarget);
    EXPECT_EQ(panel.sprite.texture, "ui/atlas.png");
    EXPECT_EQ(panel.sprite.uv, (engine::Rect{{0, 0}, {0.5f, 0.25f}}));
    EXPECT_TRUE(panel.isRadial());
    EXPECT_EQ(panel.fillOrigin, 2);
    EXPECT_FALSE(panel.fillClockwise);
    EXPECT_EQ(panel.fillAmount, 0.3f);

    const auto& title = Get<engine::Text>(scene, "Canvas/Panel/Title");
    EXPECT_EQ(title.text, "开始");
    EXPECT_EQ(title.alignment, engine::Text::Anchor::MiddleCenter);
    EXPECT_EQ(title.horizontalOverflow, engine::Text::Overflow::Overflow);
    EXPECT_EQ(title.outlineWidth, 2.0f);

    // The click calls the operation named in the file, on the object it names.
    auto& button = Get<engine::Button>(scene, "Canvas/Panel/Play");
    EXPECT_EQ(button.targetGraphic.Get(), &Get<engine::Image>(scene, "Canvas/Panel/Play"));
    EXPECT_EQ(button.pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    auto& effects = Get<engine::ParticleSystem>(scene, "Effects");
    // Must be idle beforehand, or the check after the click would prove nothing.
    ASSERT_FALSE(effects.isPlaying());
    button.onClick.Invoke();
    EXPECT_TRUE(effects.isPlaying());

    auto& slider = Get<engine::Slider>(scene, "Canvas/Panel/Volume");
    EXPECT_EQ(slider.value(), 0.75f);
    EXPECT_EQ(slider.direction, engine::SlideDirection::BottomToTop);
    EXPECT_EQ(slider.fillRect.Get(),
              &Get<engine::RectTransform>(scene, "Canvas/Panel/Volume/Fill"));
    // The anchor holds the fraction of the slider's range, not the raw value: 0.75 gives 0.375.
    // The slider runs from bottom to top, so the fraction goes into y.
    EXPECT_EQ(slider.fillRect->anchorMax.y, 0.375f) << "the fill follows the loaded value";
    // Gives Clear something to remove; without particles a count of 0 would not show that the call
    // was made. The new value differs from the loaded 0.75, so it is a real change.
    effects.Emit(3);
    slider.SetValue(1.5f);
    EXPECT_EQ(effects.particleCount(), 0) << "onValueChanged called Clear";

    const auto& toggle = Get<engine::Toggle>(scene, "Canvas/Panel/Sound");
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled()) << "the check mark hides while off";

    const auto& list = Get<engine::ScrollRect>(scene, "Canvas/Panel/List");
    const auto& bar = Get<engine::Scrollbar>(scene, "Canvas/Panel/Bar");
    EXPECT_EQ(list.horizontalScrollbar.Get(), &bar);
    EXPECT_TRUE(list.snap);
    EXPECT_EQ(list.snapSpeed, 6.0f);
    EXPECT_EQ(bar.direction, engine::SlideDirection::RightToLeft);
    EXPECT_EQ(bar.size, 0.5f);
    EXPECT_EQ(Get<engine::EventSystem>(scene, "Events").pixelDragThreshold, 4.0f);
}

TEST_F(ComponentFieldsTest, AudioSourcesAndPathsLoadTheirFields) {
    engine::Scene& audio = Load("Audio");
    const auto& coins = Get<engine::AudioSource>(audio, "Coins");
    ASSERT_TRUE(coins.clip);
    EXPECT_EQ(coins.clip->name, "Coin 0");
    EXPECT_GT(coins.clip->length(), 0.0f);
    EXPECT_EQ(coins.volume, 0.5f);
    EXPECT_EQ(coins.pitch, 1.5f);
    EXPECT_TRUE(coins.loop);
    EXPECT_TRUE(coins.mute);
    EXPECT_EQ(Get<engine::AudioSource>(audio, "Hits").clip->name, "Hit 2");

    // The audio checks are finished by now, so nothing here depends on that scene outliving
    // another load.
    engine::Scene& path = Load("Path");
    const auto& route = Get<engine::PathCreator>(path, "Route");
    EXPECT_THAT(route.waypoints,
                ElementsAre(glm::vec3(0), glm::vec3(0, 0, 10), glm::vec3(10, 0, 10)));
    // Closing adds the leg from (10, 0, 10) back to the origin, about 14.1 in a straight line,
    // which takes the length beyond the 20 of the two open sides.
    EXPECT_TRUE(route.isClosed);
    EXPECT_EQ(route.vertexSpacing, 0.5f);
    // Closed through three corners of a 10 x 10 square: longer than its two open sides.
    EXPECT_GT(route.path().length(), 20.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Saving writes every field back in the form it is read in: assets by name, references by path,
// enumerations by name; loading the saved file gives the same file again.
TEST_F(ComponentFieldsTest, SavedScenesLoadBackTheSame) {
    for (const char* name : {"Render", "Animation", "Ui", "Audio", "Path"}) {
        engine::Scene& scene = Load(name);
        // The loop compares one save with another, so it shows that they agree but not what they
        // look like; the checks after it pin down the written form.
        const Json saved = engine::SceneWriter::SceneToJson(scene);
        EXPECT_EQ(engine::SceneWriter::SceneToJson(SaveAndReload(scene, name)), saved) << name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();

    const Json render = engine::SceneWriter::SceneToJson(Load("Render"));
    // Indices follow the order in the scene file: the ball is the fourth root object and its
    // renderer the first component listed. Inserting an object before it in the fixture shifts
    // them.
    const Json& ball = render["objects"][3]["components"][0]["fields"];
    EXPECT_EQ(ball["mesh"], "Sphere");
    EXPECT_EQ(ball["materials"][0], "Red");
    EXPECT_EQ(ball["materials"][1]["name"], "Outline");
    const Json ui = engine::SceneWriter::SceneToJson(Load("Ui"));
    // The way down is Canvas, Panel, then Play as the second child after Title, and the button as
    // its second listed component.
    const Json& play = ui["objects"][0]["children"][0]["children"][1]["components"][1]["fields"];
    // Parsed before comparing, so the spaces and the line break in the literal do not matter.
    EXPECT_EQ(play["onClick"], Json::parse(R"([{"target": "Effects", "component": "ParticleSystem",
                              "operation": "Play"}])"));
    EXPECT_EQ(engine::SceneWriter::SceneToJson(
                  Load("Animation"))["objects"][0]["components"][0]["fields"]["controller"],
              "Door");
}

// Materials a model builds are no assets: a saved instance keeps them inline, with their colours.
TEST_F(ComponentFieldsTest, AModelsMaterialsSurviveASave) {
    // No scene file is involved: the model comes straight from the global asset registry and is
    // instantiated into the fixture's own scene, which is then saved.
    std::string error;
    auto crate = engine::AssetRegistry::Global().Load<engine::Model>("Crate", error);
    ASSERT_TRUE(crate) << error;
    crate->Instantiate(scene());
    engine::Scene& copy = SaveAndReload(scene(), "Crate");
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Looked up in the copy, so the mesh and material found here have been through the file.
    const auto& lid = Get<engine::MeshRenderer>(copy, "Crate/Lid");
    EXPECT_EQ(lid.mesh, engine::Mesh::Primitive(engine::PrimitiveType::Box));
    ASSERT_EQ(lid.sharedMaterials().size(), 1u);
    EXPECT_EQ(lid.sharedMaterials()[0]->name, "Lid");
    EXPECT_EQ(lid.sharedMaterials()[0]->color(), (Color{0.3f, 0.2f, 0.1f, 1}));
}

// Each fault is logged with the scene file, the object and the field (and an asset's own file);
// the field keeps its default and the rest of the scene loads.
TEST_F(ComponentFieldsTest, FaultsAreLoggedAndTheRestLoads) {
    engine::Scene& scene = Load("Faults");
    // One expected log line: the object's name, the component and field, and a piece of the
    // reason. An object may have several rows when more than one of its values is faulty.
    struct Fault {
        const char* object;
        const char* where;
        const char* says;
    };
    const Fault faults[] = {
        {"Camera", "Camera.fieldOfView", "expected a number"},
        {"Ghost", "MeshRenderer.mesh", "no mesh named \"Teapot\""},
        {"Ghost", "MeshRenderer.materials", "no material named \"Nowhere\""},
        {"Ghost", "MeshRenderer.materials", "no material named \"Broken\""},
        {"Door", "Animator.controller", "no controller named \"Vanished\""},
        {"Label", "Text.alignment", "\"Sideways\""},
        {"Button", "Button.onClick", "no object \"Nobody\""},
        {"Button", "Button.onClick", "expected a call"},
        {"Sparks", "ParticleSystem.bursts", "expected a number"},
        {"Speaker", "AudioSource.clip", "no sound named \"Kazoo\""},
        {"Holder", "AssetHolder.clip", "\"../controllers/Door\" is not an asset name"},
        {"Holder", "AssetHolder.curve", "expected a non-empty list of keys"},
    };
    for (const Fault& fault : faults) {
        // The scene file is the fourth part required, so a message that leaves out where the fault
        // lies fails even if its reason is right.
        EXPECT_TRUE(Logged({"scenes/Faults.json", fault.object, fault.where, fault.says}))
            << fault.object << " " << fault.where << " " << fault.says;
    }
    // Asset files name themselves: the missing, the malformed, and a bad value inside one.
    EXPECT_TRUE(Logged({"materials/Nowhere.json", "cannot be opened"}));
    EXPECT_TRUE(Logged({"materials/Broken.json", "not valid JSON"}));
    EXPECT_TRUE(Logged({"materials/Tinted.json", "expected a colour"}));
    EXPECT_TRUE(Logged({"materials/Tinted.json", "no texture named \"Missing\""}));
    EXPECT_TRUE(Logged({"textures/Missing.png"}));
    EXPECT_TRUE(Logged({"animation/controllers/Vanished.json", "cannot be opened"}));

    const auto& camera = Get<engine::Camera>(scene, "Camera");
    EXPECT_EQ(camera.fieldOfView, 60.0f) << "the default";
    // Read from the same component as the faulty field of view: a bad value costs that field, not
    // its neighbours.
    EXPECT_EQ(camera.farClipPlane, 80.0f);
    const auto& ghost = Get<engine::MeshRenderer>(scene, "Ghost");
    EXPECT_EQ(ghost.mesh, nullptr);
    EXPECT_FALSE(ghost.castShadows);
    // Materials that fail to load leave no empty slot: Nowhere and Broken are dropped, and the
    // readable one is found at index 0.
    ASSERT_EQ(ghost.sharedMaterials().size(), 1u) << "the readable material is kept";
    EXPECT_EQ(ghost.sharedMaterials()[0]->color(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(ghost.sharedMaterials()[0]->GetFloat(engine::Material::kSmoothness), 0.25f);
    const auto& door = Get<engine::Animator>(scene, "Door");
    // A missing controller reads as an empty one, not as a null, so it can be asked for without a
    // check.
    EXPECT_TRUE(door.controller().empty());
    EXPECT_EQ(door.speed, 2.0f);
    EXPECT_EQ(Get<engine::Text>(scene, "Label").alignment, engine::Text::Anchor::UpperLeft);
    EXPECT_EQ(Get<engine::Text>(scene, "Label").text, "ok");
    // Both faulty entries, the unknown target and the malformed call, are dropped, leaving a click
    // with nothing to call.
    EXPECT_TRUE(Get<engine::Button>(scene, "Button").onClick.persistentCalls.empty());
    const auto& sparks = Get<engine::ParticleSystem>(scene, "Sparks");
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_EQ(sparks.bursts[0].count, 3);
    EXPECT_EQ(sparks.maxParticles, 9);
    EXPECT_EQ(Get<engine::AudioSource>(scene, "Speaker").clip, nullptr);
    EXPECT_EQ(Get<engine::AudioSource>(scene, "Speaker").volume, 0.25f);
    EXPECT_TRUE(Get<AssetHolder>(scene, "Holder").model) << "the readable asset is kept";

    // Runs a frame with the defaults in place, such as the empty controller and the absent mesh
    // and clip, to show that updating copes with them.
    engine.Step();
    EXPECT_TRUE(door.isActiveAndEnabled()) << "the game goes on";
}

}  // namespace
