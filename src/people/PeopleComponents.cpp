/*
 * Ties the text names of three component types, their fields and their operations to the C++
 * members behind them. The compiler checks the member pointers but not the strings, so renaming a
 * member leaves its text name as it was, and changing a string breaks whatever looks it up.
 */
#include "people/PeopleComponents.h"

#include "enemies/Enemy.h"
#include "people/GirlPoint.h"
#include "people/People.h"
#include "people/PeopleFall.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace game {

void RegisterPeopleComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // `_anim` and `_cam` may be left empty: People looks them up itself, and keeps a value already
    // set.
    registry.Register<People>("People")
        .Field("_anim", &People::_anim)
        .Field("ragdoll", &People::ragdoll)
        .Field("mesh", &People::mesh)
        .Field("_kill", &People::_kill)
        .Field("help", &People::help)
        .Field("_cam", &People::_cam)
        .Field("emoji", &People::emoji)
        .Field("_free", &People::_free)
        .Operation("Free", &People::Free)
        .Operation("Kill", &People::Kill);
    // `_rigidbody` is not declared in GirlPoint itself but comes from a base class.
    registry.Register<GirlPoint>("GirlPoint")
        .Field("_rigidbody", &GirlPoint::_rigidbody)
        .Field("girl", &GirlPoint::girl)
        .Field("girlFall", &GirlPoint::girlFall)
        .Field("_oneTime", &GirlPoint::_oneTime)
        .Operation("Kill", &GirlPoint::Kill);
    // `falling` decides whether OnStart begins the fall by itself. The names "Catchable" and
    // "HideCoinsAnimation" are also the strings PeopleFall passes to Invoke, so keep both places
    // in step.
    registry.Register<PeopleFall>("PeopleFall")
        .Field("rotateSpeed", &PeopleFall::rotateSpeed)
        .Field("_rb", &PeopleFall::_rb)
        .Field("ragdoll", &PeopleFall::ragdoll)
        .Field("_anim", &PeopleFall::_anim)
        .Field("_stoped", &PeopleFall::_stoped)
        .Field("_makeWeb", &PeopleFall::_makeWeb)
        .Field("falling", &PeopleFall::falling)
        .Field("hold", &PeopleFall::hold)
        .Field("getHit", &PeopleFall::getHit)
        .Field("saved", &PeopleFall::saved)
        .Field("mask", &PeopleFall::mask)
        .Field("web", &PeopleFall::web)
        .Field("_wallWeb", &PeopleFall::_wallWeb)
        .Field("_wallPoint", &PeopleFall::_wallPoint)
        .Operation("Fall", &PeopleFall::Fall)
        .Operation("Catchable", &PeopleFall::Catchable)
        .Operation("HideCoinsAnimation", &PeopleFall::HideCoinsAnimation);
}

}  // namespace game
