/*
 * Fills the engine's active scene with a camera, a light, coloured shapes, a rope line, particles,
 * sound and a UI canvas. BuildDemoScene runs top to bottom, and the helpers above it each create
 * an object, attach its components and hand back a reference the caller can adjust further. The
 * spark particle system has to exist before BuildDemoUi is called, because the replay button's
 * listener keeps a handle to it. Nothing is stored in this code itself: the objects are made
 * through the scene.
 */
#include "app/DemoScene.h"

#include <memory>

#include "app/TapFeedback.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

// The name serves both the object and its material. Each call makes a material of its own, so
// recolouring one shape later leaves the others as they are.
GameObject& AddPrimitive(engine::Scene& scene, const char* name, PrimitiveType type,
                         glm::vec3 position, glm::vec3 scale, Color color) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetPrimitive(type);
    auto material = std::make_shared<engine::Material>(color, name);
    material->SetFloat(engine::Material::kSmoothness, 0.4f);
    renderer.SetMaterial(std::move(material));
    return object;
}

// A UI element placed from an anchor point of its parent (canvas units).
GameObject& AddElement(engine::Scene& scene, const char* name, GameObject& parent, glm::vec2 anchor,
                       glm::vec2 size, glm::vec2 position) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors and the pivot on one point, sizeDelta is the element's full size and the
    // position is the offset between matching points. The title uses {0.5, 1} with {0, -40}: its
    // top edge lies 40 units below the canvas's top edge, centred.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return object;
}

// A text filling its parent's rect, centred, outlined so it reads over the sky and the ground.
engine::Text& AddLabel(engine::Scene& scene, const char* name, GameObject& parent,
                       const char* words, float fontSize) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero sizeDelta make the rect exactly the parent's, so the
    // label needs no size of its own and follows the parent when that is resized.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto& text = object.AddComponent<engine::Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = engine::Text::Anchor::MiddleCenter;
    text.outlineWidth = 2.0f;
    // The label is part of its button, not a target of its own.
    text.raycastTarget = false;
    return text;
}

// The title, a bar filled to 70 % and a button that fires the spark burst again.
void BuildDemoUi(engine::Scene& scene, engine::ParticleSystem& sparks) {
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const glm::vec2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f};

    GameObject& title = AddElement(scene, "Title", canvas, top, {440, 100}, {0, -40});
    // The returned reference replaces AddLabel's outline of 2 with 3 for the larger title letters.
    AddLabel(scene, "Title Text", title, "蜘蛛侠", 80.0f).outlineWidth = 3.0f;

    GameObject& bar = AddElement(scene, "Bar", canvas, top, {360, 28}, {0, -160});
    auto& frame = bar.AddComponent<engine::Image>();
    frame.color = {0.1f, 0.1f, 0.15f, 0.8f};
    frame.cornerRadius = 14.0f;
    // The fill has the bar's full size, and fillAmount alone decides how much of it shows. To
    // change the level, change that value and not the rect; to resize the bar, change both sizes,
    // as the fill's is fixed.
    GameObject& fillObject = AddElement(scene, "Bar Fill", bar, {0.0f, 0.5f}, {360, 28}, {0, 0});
    auto& fill = fillObject.AddComponent<engine::Image>();
    fill.color = {0.9f, 0.2f, 0.2f, 1.0f};
    fill.cornerRadius = 14.0f;
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.7f;

    GameObject& replay = AddElement(scene, "Replay", canvas, bottom, {300, 100}, {0, 60});
    auto& face = replay.AddComponent<engine::Image>();
    face.color = {0.15f, 0.4f, 0.85f, 0.95f};
    face.cornerRadius = 24.0f;
    AddLabel(scene, "Replay Text", replay, "再放一次", 48.0f);
    // The listener holds a handle by value and tests it at each click, since the button may still
    // be there when the particle system is gone. A captured reference would dangle then.
    const engine::Handle<engine::ParticleSystem> effect = &sparks;
    replay.AddComponent<engine::Button>().onClick.AddListener([effect] {
        if (effect) effect->Emit(60);
    });
}

}  // namespace

// Expects an engine that already has an active scene, and adds to it without clearing what is
// there, so a second call would create a second set of objects.
void BuildDemoScene(engine::Engine& engine) {
    engine::Scene& scene = engine.activeScene();

    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 7.0f, -10.0f});
    // From 7 up and 10 back, aiming at a point 0.6 up and 1 ahead drops 6.4 over a distance of 11,
    // a downward tilt of about 30 degrees.
    camera.transform().LookAt({0.0f, 0.6f, 1.0f});
    camera.AddComponent<engine::Camera>().fieldOfView = 55.0f;

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    scene.CreateObject("Environment").AddComponent<engine::Environment>();

    // The component lookup can be dereferenced directly because AddPrimitive has just attached a
    // MeshRenderer to the object it returns.
    AddPrimitive(scene, "Ground", PrimitiveType::Plane, {0, 0, 0}, {12, 1, 12},
                 {0.55f, 0.6f, 0.55f, 1})
        .GetComponent<engine::MeshRenderer>()
        ->castShadows = false;
    // Height and scale belong together in these shapes: the box has y 0.75 for a scale of 1.5, the
    // sphere 0.8 for 1.6. Changing a scale alone would sink the shape into the ground at y 0 or
    // lift it off.
    AddPrimitive(scene, "Box", PrimitiveType::Box, {-2.2f, 0.75f, 0.5f}, glm::vec3(1.5f),
                 {0.85f, 0.25f, 0.2f, 1});
    AddPrimitive(scene, "Sphere", PrimitiveType::Sphere, {0.0f, 0.8f, -1.0f}, glm::vec3(1.6f),
                 {0.2f, 0.45f, 0.9f, 1});
    AddPrimitive(scene, "Capsule", PrimitiveType::Capsule, {2.2f, 1.0f, 0.5f}, glm::vec3(1.0f),
                 {0.95f, 0.8f, 0.2f, 1});
    AddPrimitive(scene, "Cylinder", PrimitiveType::Cylinder, {0.0f, 0.6f, 3.0f}, {1.2f, 0.6f, 1.2f},
                 {0.3f, 0.75f, 0.35f, 1});

    // Two posts and a sagging rope between them.
    const glm::vec3 left{-2.8f, 3.0f, 2.5f}, right{2.8f, 3.0f, 2.5f};
    // The posts take x and z from the rope's end points, so moving left or right moves post and
    // rope together. Their height is written out separately and must be changed by hand if the
    // rope's 3.0 changes.
    AddPrimitive(scene, "Left Post", PrimitiveType::Cylinder, {left.x, 1.5f, left.z},
                 {0.2f, 1.5f, 0.2f}, {0.4f, 0.3f, 0.25f, 1});
    AddPrimitive(scene, "Right Post", PrimitiveType::Cylinder, {right.x, 1.5f, right.z},
                 {0.2f, 1.5f, 0.2f}, {0.4f, 0.3f, 0.25f, 1});
    auto& rope = scene.CreateObject("Rope").AddComponent<engine::LineRenderer>();
    constexpr int kRopePoints = 24;
    rope.SetPositionCount(kRopePoints);
    for (int i = 0; i < kRopePoints; ++i) {
        // Dividing by one less than the count makes t exactly 1 at the last point, 23 / 23, so the
        // rope ends on the right post. Dividing by 24 would stop it short.
        const float t = float(i) / (kRopePoints - 1);
        // The parabola 4t(1 - t) is 0 at both ends and 1 in the middle, so the ends stay on the
        // posts and 1.2 is the deepest sag: halfway, the rope hangs at about 3.0 - 1.2 = 1.8.
        const float sag = 4.0f * t * (1.0f - t) * 1.2f;
        rope.SetPosition(i, glm::mix(left, right, t) - glm::vec3(0.0f, sag, 0.0f));
    }
    rope.startWidth = 0.12f;
    rope.endWidth = 0.06f;
    rope.SetMaterial(std::make_shared<engine::Material>(Color{0.95f, 0.95f, 0.98f, 1}, "Web"));

    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.transform().SetPosition({0.0f, 2.6f, -1.0f});
    auto& effect = sparks.AddComponent<engine::ParticleSystem>();
    effect.startColor = {1.0f, 0.6f, 0.15f, 1.0f};
    effect.startSpeed = 4.0f;
    effect.startLifetime = 1.2f;
    effect.gravityModifier = 0.6f;
    // With no steady rate, particles come only from the burst at time 0 and from the replay
    // button's Emit. Their 1.2 s lifetime is shorter than the 2 s duration, so a burst has faded
    // before the cycle ends.
    effect.rateOverTime = 0.0f;
    effect.duration = 2.0f;
    effect.bursts = {{0.0f, 60}};
    BuildDemoUi(scene, effect);

    // Taps burst sparks where they land, with a sound and a haptic tick; the wind blows.
    GameObject& taps = scene.CreateObject("Taps");
    auto& tapSparks = taps.AddComponent<engine::ParticleSystem>();
    tapSparks.startColor = {0.7f, 0.9f, 1.0f, 1.0f};
    tapSparks.startLifetime = 0.6f;
    tapSparks.startSize = 0.12f;
    // No rate and no burst are set here, so this system shows nothing until it is told to emit.
    tapSparks.rateOverTime = 0.0f;
    taps.AddComponent<engine::AudioSource>();
    taps.AddComponent<TapFeedback>();
    auto& wind = scene.CreateObject("Wind").AddComponent<engine::AudioSource>();
    // The clip is synthesized in code, so the wind needs no sound file.
    wind.clip = engine::SynthesizeClip(engine::SoundKind::Wind);
    wind.loop = true;
    wind.volume = 0.25f;
    wind.playOnAwake = true;
}

}  // namespace app
