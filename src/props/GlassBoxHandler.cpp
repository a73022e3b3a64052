/*
 * Breaks the box on the first touch of a kettlebell and sets its first child free. Solid and
 * trigger contacts both lead to HitBy, where broken_ lets one of them through.
 */
#include "props/GlassBoxHandler.h"

#include "feedback/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "props/BonusProps.h"

namespace game {

void GlassBoxHandler::OnStart() {
    // Bonus world 4 gets 60, the other bonus worlds 55; outside bonus levels the view is left
    // alone.
    if (BonusWorld() != 0) SetBonusFieldOfView(engine(), BonusWorld() == 4 ? 60.0f : 55.0f);
    if (gameObject().childCount() == 0)
        engine::Log::Warning("GlassBoxHandler: '{}' holds nothing to release", gameObject().name());
}

void GlassBoxHandler::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) HitBy(collision.collider->gameObject());
}

void GlassBoxHandler::OnTriggerEnter(engine::Collider& other) {
    HitBy(other.gameObject());
}

void GlassBoxHandler::HitBy(const engine::GameObject& other) {
    if (broken_ || !other.CompareTag("Kettlebell")) return;
    broken_ = true;
    if (engine::GameObject* content = gameObject().child(0)) {
        content->SetActive(true);
        // Detached before the box is destroyed, or it would go with the box.
        content->SetParent(nullptr);
    }
    PlaySound(clip::galssBreak);
    engine().Destroy(gameObject());
}

}  // namespace game
