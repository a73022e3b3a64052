#include "enemies/GirlPoint.h"

#include "enemies/People.h"
#include "platform/physics/Collider.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"

namespace game {

void GirlPoint::OnStart() {
    gameObject().SetLayer(layers::kCivilian);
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
