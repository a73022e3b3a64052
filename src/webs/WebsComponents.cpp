/*
 * Ties the web and rope classes to string names in the global component registry, each with its
 * table of fields and operations. RegisterWebsComponents goes through the classes, and the helper
 * templates put shared fields on a builder and hand it back so that the caller can chain the
 * class's own. The strings are what scene files refer to: a C++ member can be renamed freely, but
 * a changed string no longer matches the data.
 */
#include "webs/WebsComponents.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "webs/GrappedObject.h"
#include "webs/HeldRope.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/Rope.h"
#include "webs/RopeAnimation.h"
#include "webs/StopAnimation.h"
#include "webs/Web.h"
#include "webs/WebBall.h"
#include "webs/WebEnemy.h"
#include "webs/WebObject.h"
#include "webs/WebRope.h"
#include "webs/WebWall.h"

namespace game {

namespace {

// The line and wave fields every rope shares.
template <class T>
engine::ComponentTypeBuilder<T> WithRopeFields(engine::ComponentTypeBuilder<T> builder) {
    // Members are named through T, so the builder keeps the concrete rope type and the caller can
    // go on chaining that rope's own fields. WebLine's easing, isEmitting and last-point values
    // are left out, so this table does not expose them.
    return builder.Field("FadeRopeDuration", &T::FadeRopeDuration)
        .Field("WaveLenght", &T::WaveLenght)
        .Field("wobbleCount", &T::wobbleCount)
        .Field("waveCount", &T::waveCount)
        .Field("WobblingManupulationCurve", &T::WobblingManupulationCurve)
        .Field("WaveTravelManupulationCurve", &T::WaveTravelManupulationCurve)
        .Field("LenghtManupulationCurve", &T::LenghtManupulationCurve)
        .Field("lineRenderer", &T::lineRenderer);
}

// Adds the two travel fields that WebRope and HookRope have in common to the line and wave fields.
template <class T>
engine::ComponentTypeBuilder<T> WithSplineRopeFields(engine::ComponentTypeBuilder<T> builder) {
    // RopeTravellDuration divides the travel time in WebRope, so a scene has to give it a value
    // above 0.
    return WithRopeFields(std::move(builder))
        .Field("RopeTravellDuration", &T::RopeTravellDuration)
        .Field("LinearCurve", &T::LinearCurve);
}

// The rope body a level places, and its line.
void RegisterRopeBody(engine::ComponentRegistry& registry) {
    // Rope lists its fields itself instead of going through WithRopeFields, so a field added to
    // that helper does not appear here.
    registry.Register<Rope>("Rope")
        .Field("ropePoint1", &Rope::ropePoint1)
        .Field("ropePoint2", &Rope::ropePoint2)
        .Field("target1", &Rope::target1)
        .Field("target2", &Rope::target2)
        .Field("crane", &Rope::crane)
        .Field("_secondShoot", &Rope::_secondShoot)
        .Field("web", &Rope::web)
        .Field("ropeSpeed", &Rope::ropeSpeed)
        .Field("enemyPart", &Rope::enemyPart)
        .Field("hold", &Rope::hold)
        .Field("addSpring", &Rope::addSpring)
        .Field("_fix1", &Rope::_fix1)
        .Field("_fix2", &Rope::_fix2)
        .Field("fale", &Rope::fale)
        .Field("shootEffect", &Rope::shootEffect)
        .Field("hitNormal", &Rope::hitNormal)
        .Field("dontDestroy", &Rope::dontDestroy)
        .Field("helicopter", &Rope::helicopter)
        .Field("otherEnemy", &Rope::otherEnemy)
        .Field("objects", &Rope::objects)
        .Operation("SecondShoot", &Rope::SecondShoot)
        .Operation("DestroyMe", &Rope::DestroyMe)
        .Operation("DestroyAfterTime", &Rope::DestroyAfterTime)
        .Operation("FixFirstEnd", &Rope::FixFirstEnd)
        .Operation("FixSecondEnd", &Rope::FixSecondEnd);
    // `waveCount` here is registered apart from the one in WithRopeFields. `waveHeight` and
    // `hieght` are two separate fields, so the odd spelling has to stay distinct.
    registry.Register<RopeAnimation>("RopeAnimation")
        .Field("tip1", &RopeAnimation::tip1)
        .Field("tip2", &RopeAnimation::tip2)
        .Field("tip3", &RopeAnimation::tip3)
        .Field("quality", &RopeAnimation::quality)
        .Field("damper", &RopeAnimation::damper)
        .Field("strength", &RopeAnimation::strength)
        .Field("velocity", &RopeAnimation::velocity)
        .Field("waveCount", &RopeAnimation::waveCount)
        .Field("waveHeight", &RopeAnimation::waveHeight)
        .Field("effectCurve", &RopeAnimation::effectCurve)
        .Field("effectCurve2", &RopeAnimation::effectCurve2)
        .Field("second", &RopeAnimation::second)
        .Field("secondShoot", &RopeAnimation::secondShoot)
        .Field("hieght", &RopeAnimation::hieght)
        .Field("test1", &RopeAnimation::test1)
        .Field("test2", &RopeAnimation::test2)
        .Field("test3", &RopeAnimation::test3);
}

}  // namespace

void RegisterWebsComponents() {
    // Both this function and RegisterRopeBody fill this one registry, taken by reference so that
    // no copy is filled instead.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<WebBall>("WebBall")
        .Field("range", &WebBall::range)
        .Field("speed", &WebBall::speed)
        .Field("scaleSpeed", &WebBall::scaleSpeed)
        .Field("rotationSpeed", &WebBall::rotationSpeed)
        .Field("mask", &WebBall::mask)
        .Field("startColor", &WebBall::startColor)
        .Field("fullChargeColor", &WebBall::fullChargeColor)
        .Field("web", &WebBall::web)
        .Field("ball", &WebBall::ball);
    registry.Register<StopAnimation>("StopAnimation")
        .Field("enemy", &StopAnimation::enemy)
        .Operation("StopJumpAnimation", &StopAnimation::StopJumpAnimation);
    // The field `locked` and the operation `Locked` differ only in the case of one letter, so the
    // spelling matters when either is referred to.
    registry.Register<Web>("Web")
        .Field("point1", &Web::point1)
        .Field("point2", &Web::point2)
        .Field("webShape", &Web::webShape)
        .Field("quality", &Web::quality)
        .Field("locked", &Web::locked)
        .Field("mesh", &Web::mesh)
        .Field("webHide", &Web::webHide)
        .Field("webShow", &Web::webShow)
        .Field("view", &Web::view)
        .Field("time", &Web::time)
        .Field("lineMaterials", &Web::lineMaterials)
        .Field("meshMaterials", &Web::meshMaterials)
        .Field("webShop", &Web::webShop)
        .Operation("Locked", &Web::Locked);
    // Registered by name alone: it offers no fields or operations.
    registry.Register<WebEnemy>("WebEnemy");
    // _originalScale and init stay out because they are runtime state. OnStart overwrites the
    // first, and init has to begin false or the first update would skip ShowSkin.
    registry.Register<WebObject>("WebObject")
        .Field("scale", &WebObject::scale)
        .Field("change", &WebObject::change);
    // May be left unset: WebWall's update then leaves the position alone.
    registry.Register<WebWall>("WebWall").Field("parent", &WebWall::parent);
    registry.Register<GrappedObject>("GrappedObject")
        .Field("unparent", &GrappedObject::unparent)
        .Operation("Grapped", &GrappedObject::Grapped)
        .Operation("OnReached", &GrappedObject::OnReached);
    // The ends, the clock and the arrival event are not registered, since StartEmitting sets them
    // on each start. FadeOut destroys the rope once its line has shrunk.
    WithSplineRopeFields(registry.Register<WebRope>("WebRope"))
        .Operation("FadeOut", &WebRope::FadeOut);
    // Takes the same shared fields as WebRope, then adds its spring settings; unlike WebRope and
    // NullRope it registers no FadeOut operation.
    WithSplineRopeFields(registry.Register<HookRope>("HookRope"))
        .Field("hideLine", &HookRope::hideLine)
        .Field("springMassScale", &HookRope::springMassScale)
        .Field("springConnectedMassScale", &HookRope::springConnectedMassScale)
        .Operation("MaximaseSpring", &HookRope::MaximaseSpring)
        .Operation("LoweringSpring", &HookRope::LoweringSpring);
    // Uses neither helper, so none of the shared line and wave fields can be set on it by name.
    registry.Register<HeldRope>("HeldRope")
        .Field("knot", &HeldRope::knot)
        .Field("heldColor", &HeldRope::heldColor)
        .Field("pulseHertz", &HeldRope::pulseHertz)
        .Field("knotScreenSize", &HeldRope::knotScreenSize);
    // Takes the line and wave fields but not the spline pair, and brings its own distance and
    // speed fields for the travel. OrgEndWidth is a registered field here, whereas WebRope reads
    // its own from the line at each start.
    WithRopeFields(registry.Register<NullRope>("NullRope"))
        .Field("RopeTravellDistance", &NullRope::RopeTravellDistance)
        .Field("RopeTravellVelocitySpeed", &NullRope::RopeTravellVelocitySpeed)
        .Field("RopeTravellLinearSpeed", &NullRope::RopeTravellLinearSpeed)
        .Field("VelocityDamp", &NullRope::VelocityDamp)
        .Field("Target", &NullRope::Target)
        .Field("from", &NullRope::from)
        .Field("OrgEndWidth", &NullRope::OrgEndWidth)
        .Operation("FadeOut", &NullRope::FadeOut);
    // Adds Rope and RopeAnimation, which are registered only through this call.
    RegisterRopeBody(registry);
}

}  // namespace game
