/*
 * Reacts to the first collider on the live enemy part layer that leads to a boss, then ignores
 * later ones through `flag`. The flag is set only after a boss is found, so other contacts do not
 * use up the trigger.
 */
#include "enemies/CheckBoss.h"

#include "enemies/Boss.h"
#include "enemies/EnemyPart.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "services/PhysicsLayers.h"

namespace game {

namespace {

void SetText(engine::GameObject& panel, int index, const char* text) {
    if (index >= panel.childCount()) return;
    if (engine::Text* label = panel.child(index)->GetComponent<engine::Text>()) label->text = text;
}

}  // namespace

void CheckBoss::OnTriggerEnter(engine::Collider& other) {
    if (flag || other.gameObject().layer() != layers::kLiveEnemyPart) return;
    const EnemyPart* part = other.gameObject().GetComponent<EnemyPart>();
    // The collider may sit on a different object from the EnemyPart, so the object owning its
    // rigidbody is tried next.
    if (!part && other.attachedRigidbody())
        part = other.attachedRigidbody()->GetComponent<EnemyPart>();
    Boss* boss = part ? part->boss.Get() : nullptr;
    if (!boss) return;
    if (boss->_anim) boss->_anim->SetBool("Stop", true);
    boss->speed = 0.0f;
    if (engine::GameObject* hint = bossFinishText.Get()) {
        // Switched off and on, so that its appearance plays again.
        hint->SetActive(false);
        hint->SetActive(true);
        SetText(*hint, 0, "用网球干掉他!");
        SetText(*hint, 1, "TAP AND HOLD");
    }
    // Index 3 is the fourth child, hence the check for more than three.
    if (boss->gameObject().childCount() > 3) boss->gameObject().child(3)->SetActive(true);
    flag = true;
}

}  // namespace game
