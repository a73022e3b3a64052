/*
 * Redraws the bowstring and shows or hides the nocked arrow each frame from the animator's state,
 * and on the shot event makes a flying arrow in the nocked one's pose.
 */
#include "weapons/Bow.h"

#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneManager.h"
#include "weapons/BowArrow.h"

namespace game {

void Bow::OnStart() {
    if (line) line->SetPositionCount(3);
}

bool Bow::InState(const char* state) const {
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void Bow::OnLateUpdate() {
    if (!line || bowPoints.size() < 2 || !bowPoints[0] || !bowPoints[1]) return;
    const glm::vec3 top = bowPoints[0]->transform().position();
    const glm::vec3 bottom = bowPoints[1]->transform().position();
    // When not drawn, the middle point falls on the bottom end, which leaves a straight string
    // from end to end.
    const bool drawn = handPoint && InState("Prepare To Shoot");
    line->SetPosition(0, top);
    line->SetPosition(1, drawn ? handPoint->transform().position() : bottom);
    line->SetPosition(2, bottom);
    if (shootPoint) shootPoint->SetActive(!InState("Bow Shooted"));
}

void Bow::ShootArrow() {
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (!shootPoint || !scenes) return;
    const engine::Transform& nock = shootPoint->transform();
    engine::GameObject* loosed = scenes->Instantiate(arrow, nock.position(), nock.rotation());
    if (!loosed) return;
    if (BowArrow* flying = loosed->GetComponent<BowArrow>()) {
        // The arrow watches this enemy and drops when it is killed or gone; left empty, the arrow
        // flies on regardless.
        flying->myEnemy = myEnemy;
    } else {
        engine::Log::Error("Bow: template '{}' carries no BowArrow", arrow.name());
        engine().Destroy(*loosed);
    }
}

}  // namespace game
