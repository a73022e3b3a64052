/*
 * Binds string names to the member pointers of three component types in the global component
 * registry, so that data which knows only a name can reach a C++ field or call a method. The code
 * touches no instance: it builds one chained description per type. The strings stand apart from
 * the C++ identifiers, so renaming a member leaves its string as it was, and a string must change
 * together with the data that uses it.
 */
#include "props/PropsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "props/Debris.h"
#include "props/FallingManager.h"
#include "props/MyObject.h"

namespace game {

void RegisterPropsComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // State the object keeps for itself at run time, such as `drope`, `_oneTime3` or `hookRope`,
    // has no entry here. Binding `exp` is what lets data make an object explosive, since
    // `explosive()` tests just that reference.
    registry.Register<MyObject>("MyObject")
        .Field("destroyed", &MyObject::destroyed)
        .Field("exp", &MyObject::exp)
        .Field("mask", &MyObject::mask)
        .Field("_raduis", &MyObject::_raduis)
        .Field("_cracks", &MyObject::_cracks)
        .Field("scale", &MyObject::scale)
        .Field("kiiled", &MyObject::kiiled)
        .Field("_good", &MyObject::_good)
        .Field("safe", &MyObject::safe)
        .Field("safeCells", &MyObject::safeCells)
        .Operation("Ready", &MyObject::Ready)
        .Operation("Active", &MyObject::Active)
        .Operation("Hooked", &MyObject::Hooked)
        .Operation("DestroyMe", &MyObject::DestroyMe)
        .Operation("DestroyObject", &MyObject::DestroyObject)
        .Operation("getCrackesRigidbody", &MyObject::getCrackesRigidbody)
        .Operation("Down", &MyObject::Down)
        .Operation("Stope", &MyObject::Stope);
    registry.Register<Debris>("Debris").Operation("FallThrough", &Debris::FallThrough);
    registry.Register<FallingManager>("FallingManager")
        .Field("falling", &FallingManager::falling)
        .Field("people", &FallingManager::people)
        .Field("peoplePoints", &FallingManager::peoplePoints)
        .Field("dropPoint", &FallingManager::dropPoint)
        .Field("skin", &FallingManager::skin)
        .Field("key", &FallingManager::key)
        .Field("fire", &FallingManager::fire)
        .Field("mask", &FallingManager::mask)
        .Field("web", &FallingManager::web)
        .Operation("Fire", &FallingManager::Fire)
        .Operation("Fall", &FallingManager::Fall)
        .Operation("MakeKey", &FallingManager::MakeKey)
        .Operation("MakeSkin", &FallingManager::MakeSkin)
        .Operation("EndGame", &FallingManager::EndGame);
}

}  // namespace game
