#include "people/GirlPoint.h"

#include "people/People.h"
#include "people/PeopleFall.h"
#include "platform/physics/Collider.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"

namespace game {

void GirlPoint::OnStart() {
    gameObject().SetLayer(layers::kCivilian);
}

void GirlPoint::Get(bool makeWeb) {
    if (_oneTime) return;
    _oneTime = true;
    if (girlFall) girlFall->Get(makeWeb);
}

bool GirlPoint::Catchable() const {
    return !girlFall || girlFall->getHit;
}

void GirlPoint::Kill() {
    if (girl) girl->Kill();
}

// A thrown object flies as a trigger; a dropped one lands as a solid body.
void GirlPoint::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider && MyObject::StrikesCivilians(*collision.collider)) Kill();
}

void GirlPoint::OnTriggerEnter(engine::Collider& other) {
    if (MyObject::StrikesCivilians(other)) Kill();
}

}  // namespace game
