// The boss: the illusionist's decoys.
#include "enemies/Boss.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "enemies/Effects.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "services/PhysicsLayers.h"
#include "weapons/Bomb.h"

namespace game {

namespace {

// The decoys' turn: Euler angles (0, 90, 0) read as radians.
glm::quat DecoyTurn() {
    // 90 radians is 14 full turns and about 2.04 radians more, so the decoys stand at about 117
    // degrees around Y.
    return glm::quat(glm::vec3(0.0f, 90.0f, 0.0f));
}

// A small effect made larger and turned like every smoke of a decoy.
void DressSmoke(engine::GameObject* smoke) {
    if (!smoke) return;
    engine::Transform& transform = smoke->transform();
    transform.SetLocalEulerAngles(transform.localEulerAngles() + glm::vec3(0.0f, 90.0f, 90.0f));
    transform.SetLocalScale(glm::vec3(3.0f));
}

}  // namespace

void Boss::Fly() {
    // `_fly` stays set for the whole wave, so repeated animation events do nothing until
    // DecoyReturnStep clears it.
    if (_fly) return;
    _fly = true;
    if (clones) {
        for (const auto& decoy : clones->children()) {
            decoy->transform().SetLocalRotation(DecoyTurn());
            decoy->SetActive(true);
            // Each decoy starts at the centre, and DecoyStep then spreads them out to the stored
            // ring points.
            decoy->transform().SetLocalPosition(glm::vec3(0.0f));
        }
    }
    if (engine::GameObject* cloud =
            SpawnEffect(*this, smoke, transform().position() + glm::vec3(0.0f, 2.0f, 0.0f), 4.0f))
        DressSmoke(cloud);
    IllusionShoot();
    ShowFigure(false);
}

void Boss::IllusionShoot() {
    // With no bomb template the wave goes ahead without a throw.
    if (!bomb) return;
    if (Bomb* thrown =
            Bomb::Spawn(*this, bomb, transform().position() + glm::vec3(0.0f, 2.0f, 0.0f),
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        thrown->Show(&gameObject(), nullptr, this);
        thrown->Shoot();
    }
}

void Boss::DecoyStep() {
    if (_back || !clones) return;
    const float dt = engine().time().deltaTime();
    engine::Transform& ring = clones->transform();
    // At 90 degrees a second the ring turns once in four seconds.
    ring.SetLocalRotation(ring.localRotation() *
                          engine::Transform::QuatFromEuler({0.0f, 0.0f, rotateSpeed * dt}));
    int active = 0;
    const float fraction = std::clamp(0.5f * dt, 0.0f, 1.0f);
    for (int index = 0; index < clones->childCount(); ++index) {
        engine::GameObject& decoy = *clones->child(index);
        decoy.transform().SetLocalRotation(DecoyTurn());
        if (index < static_cast<int>(_clonesPoint.size()))
            decoy.transform().SetLocalPosition(
                engine::Lerp(decoy.transform().localPosition(), _clonesPoint[index], fraction));
        // Hidden decoys keep moving with the ring but are not counted. The last active one in
        // child order sets the point where the boss will reappear.
        if (!decoy.activeSelf()) continue;
        ++active;
        _lastDecoyPoint = decoy.transform().position();
        _cloneRotation = decoy.transform().eulerAngles();
    }
    if (active > 1) return;
    // While waves remain, a lone surviving decoy is enough to end one; after that the last decoy
    // has to go too. Starting from 2, that gives two waves that are called back and a third that
    // ends in death.
    if (illusionWaves > 0) {
        --illusionWaves;
        _back = true;
        SetDecoysLayer(layers::kSpentDecoy);
    } else if (active == 0) {
        // No decoy is active now, so this uses the point remembered from an earlier frame. The
        // figure is shown before KillMe so that the ragdoll is visible and its colliders are on.
        transform().SetPositionAndRotation(_lastDecoyPoint,
                                           engine::Transform::QuatFromEuler(_cloneRotation));
        ShowFigure(true);
        KillMe();
    }
}

void Boss::DecoyReturnStep() {
    if (!clones || clones->childCount() == 0) return;
    // The first decoy stands in for the whole ring, since each is drawn in by the same fraction.
    const float distance = glm::length(clones->child(0)->transform().localPosition());
    const float fraction = std::clamp(3.0f * engine().time().deltaTime(), 0.0f, 1.0f);
    for (const auto& decoy : clones->children()) {
        decoy->transform().SetLocalRotation(DecoyTurn());
        decoy->transform().SetLocalPosition(
            engine::Lerp(decoy->transform().localPosition(), glm::vec3(0.0f), fraction));
    }
    // Easing does not quite reach the centre, so within 0.4 counts as arrived.
    if (distance > 0.4f) return;
    _back = false;
    // Fly returns at once while this is set, so it has to be cleared before the next wave. The
    // decoys become shootable again only after Fly has brought them back.
    _fly = false;
    Fly();
    SetDecoysLayer(layers::kShootableDecoy);
}

void Boss::SetDecoysLayer(int layer) {
    if (!clones) return;
    for (const auto& decoy : clones->children())
        decoy->SetLayer(layer);
}

// Hidden, the boss can be neither seen nor hit.
void Boss::ShowFigure(bool shown) {
    if (mesh) mesh->SetEnabled(shown);
    for (const auto& body : ragDoll) {
        if (!body) continue;
        for (engine::Renderer* renderer :
             body->gameObject().GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(shown);
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->SetEnabled(shown);
    }
}

}  // namespace game
