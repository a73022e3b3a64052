#include "people/People.h"

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "props/MyObject.h"

namespace game {

namespace {

void SetTrigger(engine::Component& component, bool trigger) {
    if (engine::Collider* collider = component.GetComponent<engine::Collider>())
        collider->isTrigger = trigger;
}

// Turns `object` to face the camera looking along `cameraForward`.
void FaceCamera(engine::GameObject& object, const glm::vec3& cameraForward) {
    engine::Transform& transform = object.transform();
    transform.LookAt(transform.position() - cameraForward);
}

}  // namespace

void People::OnCreate() {
    if (!_anim) _anim = GetComponent<engine::Animator>();
    if (emoji) emoji->SetActive(false);
    // Held, the body follows its animation and only feels what touches it.
    for (const auto& body : ragdoll) {
        if (!body) continue;
        body->isKinematic = true;
        SetTrigger(*body, true);
    }
    BindToNearestFreeEnemy();
}

void People::BindToNearestFreeEnemy() {
    Enemy* guard = Enemy::NearestWithoutHostage(engine(), transform().position());
    if (!guard) {
        engine::Log::Error("People: '{}' finds no enemy without a hostage to bind to",
                           gameObject().name());
        return;
    }
    guard->hostage = this;
}

void People::OnStart() {
    // Taken here rather than at creation: the camera of a scene may be created after its people.
    if (!_cam) {
        if (engine::Camera* camera = engine::Camera::Main(engine())) _cam = &camera->gameObject();
    }
}

void People::Free() {
    _free = true;
    if (emoji) emoji->SetActive(true);
    if (help) help->SetActive(false);
    if (_anim) _anim->SetBool("Free", true);
}

void People::Kill() {
    // Once: its body struck again, after a revive, does not lose the level a second time.
    if (_free || _kill) return;
    if (help) help->SetActive(false);
    if (GameManager* manager = GameManager::Instance.Get()) manager->GameOver();
    _kill = true;
    if (_anim) engine().Destroy(*_anim);
    for (const auto& body : ragdoll) {
        if (!body) continue;
        body->isKinematic = false;
        SetTrigger(*body, false);
    }
    SetTrigger(*this, false);
    if (engine::Rigidbody* own = GetComponent<engine::Rigidbody>()) own->isKinematic = true;
    if (engine::Material* material = mesh ? mesh->material() : nullptr)
        material->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void People::OnUpdate() {
    if (!_kill) return;
    // Nothing pins a dead hostage's body again: it stays a loose ragdoll.
    for (const auto& body : ragdoll) {
        if (body) body->isKinematic = false;
    }
}

void People::OnLateUpdate() {
    if (!_cam) return;
    const glm::vec3 cameraForward = _cam->transform().forward();
    if (help) {
        FaceCamera(*help, cameraForward);
        // The board lies in its own x-z plane: tipped up, its face looks at the camera.
        glm::vec3 angles = help->transform().localEulerAngles();
        angles.x += 90.0f;
        help->transform().SetLocalEulerAngles(angles);
    }
    if (emoji) FaceCamera(*emoji, cameraForward);
}

// A thrown object flies as a trigger; a dropped one lands as a solid body.
void People::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider && MyObject::StrikesCivilians(*collision.collider)) Kill();
}

void People::OnTriggerEnter(engine::Collider& other) {
    if (MyObject::StrikesCivilians(other)) Kill();
}

}  // namespace game
