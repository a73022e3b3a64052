/*
 * Turns a fixed piece into a free rigid body, adding a body or a box collider where it has none.
 * Listeners are told, the component removes itself, and a tween shrinks the piece before
 * destroying it.
 */
#include "enemies/Armor.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace game {

void Armor::ArmorReleased(glm::vec3 direcionRelease) {
    if (released) return;
    // Set before anything else, so a second call, even one made by a listener during the event,
    // returns at once.
    released = true;
    engine::GameObject& piece = gameObject();
    engine::Rigidbody* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) body = &piece.AddComponent<engine::Rigidbody>();
    if (engine::Collider* collider = piece.GetComponent<engine::Collider>()) {
        collider->isTrigger = false;
    } else {
        piece.AddComponent<engine::BoxCollider>();
    }
    piece.SetParent(nullptr);
    body->isKinematic = false;
    body->useGravity = true;
    body->mass = 5.0f;
    body->drag = 0.2f;
    body->velocity = 4.0f * direcionRelease;
    body->angularVelocity = glm::vec3(1.0f, 1.0f, 0.0f);
    rigid = body;
    // The tween belongs to the body, so it outlives this component, removed below.
    engine::TweenScale(*body, piece, glm::vec3(0.0f), 5.0f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([shrinking = engine::Handle<engine::GameObject>(&piece)] {
            if (shrinking) shrinking->engine().Destroy(*shrinking);
        });
    // Raised before the component is destroyed, because listeners receive a reference to it.
    onArmorReleased.Raise(*this);
    engine().Destroy(*this);
}

}  // namespace game
