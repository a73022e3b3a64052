/*
 * Describes the props to the global component registry: for each type a name and, where it has
 * them, the fields and methods to be reached by name. The compiler checks the member pointers but
 * not the strings, so a string that no longer matches its use elsewhere still compiles. The names
 * that the props here pass to Invoke are among the registered operations.
 */
#include "props/PropsComponents.h"

#include "people/PeopleFall.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "props/Building.h"
#include "props/ButtonHandler.h"
#include "props/CageHandler.h"
#include "props/Debris.h"
#include "props/Disperse.h"
#include "props/FallingManager.h"
#include "props/Fan.h"
#include "props/GateHandler.h"
#include "props/GlassBoxHandler.h"
#include "props/Helicopter.h"
#include "props/LeverHandler.h"
#include "props/MyObject.h"
#include "props/Windows.h"
#include "props/WindowsParts.h"

namespace game {

// Has to run before anything looks these types up by name.
void RegisterPropsComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // Nothing in Helicopter sets move, so it is either true from the start or switched on from
    // outside.
    registry.Register<Helicopter>("Helicopter")
        .Field("move", &Helicopter::move)
        .Field("speed", &Helicopter::speed)
        .Field("topFan", &Helicopter::topFan)
        .Field("backFan", &Helicopter::backFan);
    // Active and Stope must keep these spellings: Ready and Fly invoke them by string, and Fly
    // also asks IsInvoking about Stope. _rb and _collider are left out because OnStart looks them
    // up on the object, and drope and hold because they are states of play.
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
    // MyObject::Arrive invokes this by name on the debris, one second after the throw arrives.
    registry.Register<Debris>("Debris").Operation("FallThrough", &Debris::FallThrough);
    // Fire and Fall keep each other going through these names, and MakeKey repeats itself the same
    // way, so changing a string here alone would break the chain. _peoples is not listed: OnStart
    // builds it from the children.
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
        .Field("start", &FallingManager::start)
        .Field("_fall", &FallingManager::_fall)
        .Field("_key", &FallingManager::_key)
        .Field("_oneTime", &FallingManager::_oneTime)
        .Field("girls", &FallingManager::girls)
        .Operation("Fire", &FallingManager::Fire)
        .Operation("Fall", &FallingManager::Fall)
        .Operation("MakeKey", &FallingManager::MakeKey)
        .Operation("MakeSkin", &FallingManager::MakeSkin)
        .Operation("MakePeople", &FallingManager::MakePeople)
        .Operation("EndGame", &FallingManager::EndGame);
    registry.Register<ButtonHandler>("ButtonHandler")
        .Field("directionalLight", &ButtonHandler::directionalLight)
        .Field("door", &ButtonHandler::door)
        .Field("isBtnPressed", &ButtonHandler::isBtnPressed)
        .Field("targetPos", &ButtonHandler::targetPos)
        .Field("moveSpeed", &ButtonHandler::moveSpeed)
        .Field("gate1", &ButtonHandler::gate1)
        .Field("gate2", &ButtonHandler::gate2)
        .Field("timer", &ButtonHandler::timer)
        .Field("tut", &ButtonHandler::tut)
        .Operation("ButtonActivated", &ButtonHandler::ButtonActivated);
    // refVel is left out, being working state of the door's slide that starts at zero.
    registry.Register<LeverHandler>("LeverHandler")
        .Field("directionalLight", &LeverHandler::directionalLight)
        .Field("door", &LeverHandler::door)
        .Field("isLeverPressed", &LeverHandler::isLeverPressed)
        .Field("targetPos", &LeverHandler::targetPos)
        .Field("moveSpeed", &LeverHandler::moveSpeed)
        .Field("gate1", &LeverHandler::gate1)
        .Field("gate2", &LeverHandler::gate2)
        .Operation("LeverActivated", &LeverHandler::LeverActivated);
    // GateOpen is not an operation: LeverHandler calls it directly through gate1 and gate2, with
    // the angle as its argument.
    registry.Register<GateHandler>("GateHandler")
        .Field("target", &GateHandler::target)
        .Field("isOpen", &GateHandler::isOpen)
        .Field("speed", &GateHandler::speed);
    // No fields: the content is found as the first child.
    registry.Register<GlassBoxHandler>("GlassBoxHandler");
    // An rb filled in beforehand makes TakeContent skip its search, so the content then need not
    // be the first child and is found outside a bonus level too. A flag set beforehand leaves the
    // cage without effect.
    registry.Register<CageHandler>("CageHandler")
        .Field("rb", &CageHandler::rb)
        .Field("flag", &CageHandler::flag);
    registry.Register<Windows>("Windows")
        .Field("windows", &Windows::windows)
        .Field("_start", &Windows::_start)
        .Field("_oneTime", &Windows::_oneTime)
        .Operation("Arm", &Windows::Arm)
        .Operation("Shatter", &Windows::Shatter);
    registry.Register<WindowsParts>("WindowsParts")
        .Operation("FallThrough", &WindowsParts::FallThrough);
    // A value given here replaces the default of 50 degrees per second.
    registry.Register<Fan>("Fan").Field("speed", &Fan::speed);
    registry.Register<Building>("Building")
        .Field("buildings", &Building::buildings)
        .Field("buildingHeight", &Building::buildingHeight)
        .Field("speed", &Building::speed);
    // Registered by name alone: it takes the body and the parent from its own object when it
    // starts.
    registry.Register<Disperse>("Disperse");
}

}  // namespace game
