#include "webs/WebsComponents.h"

#include "enemies/Enemy.h"
#include "platform/core/ComponentRegistry.h"
#include "webs/GrappedObject.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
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
    return builder.Field("FadeRopeDuration", &T::FadeRopeDuration)
        .Field("WaveLenght", &T::WaveLenght)
        .Field("wobbleCount", &T::wobbleCount)
        .Field("waveCount", &T::waveCount)
        .Field("WobblingManupulationCurve", &T::WobblingManupulationCurve)
        .Field("WaveTravelManupulationCurve", &T::WaveTravelManupulationCurve)
        .Field("LenghtManupulationCurve", &T::LenghtManupulationCurve)
        .Field("lineRenderer", &T::lineRenderer);
}

template <class T>
engine::ComponentTypeBuilder<T> WithSplineRopeFields(engine::ComponentTypeBuilder<T> builder) {
    return WithRopeFields(std::move(builder))
        .Field("RopeTravellDuration", &T::RopeTravellDuration)
        .Field("LinearCurve", &T::LinearCurve);
}

}  // namespace

void RegisterWebsComponents() {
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
    registry.Register<Web>("Web")
        .Field("point1", &Web::point1)
        .Field("point2", &Web::point2)
        .Field("webShape", &Web::webShape)
        .Field("quality", &Web::quality)
        .Field("locked", &Web::locked)
        .Field("mesh", &Web::mesh)
        .Field("webHide", &Web::webHide)
        .Field("webShow", &Web::webShow)
        .Field("time", &Web::time)
        .Field("lineMaterials", &Web::lineMaterials)
        .Field("meshMaterials", &Web::meshMaterials)
        .Field("webShop", &Web::webShop)
        .Operation("Locked", &Web::Locked);
    registry.Register<WebEnemy>("WebEnemy");
    registry.Register<WebObject>("WebObject")
        .Field("scale", &WebObject::scale)
        .Field("change", &WebObject::change);
    registry.Register<WebWall>("WebWall").Field("parent", &WebWall::parent);
    registry.Register<GrappedObject>("GrappedObject")
        .Field("unparent", &GrappedObject::unparent)
        .Operation("Grapped", &GrappedObject::Grapped)
        .Operation("OnReached", &GrappedObject::OnReached);
    WithSplineRopeFields(registry.Register<WebRope>("WebRope"))
        .Operation("FadeOut", &WebRope::FadeOut);
    WithSplineRopeFields(registry.Register<HookRope>("HookRope"))
        .Field("hideLine", &HookRope::hideLine)
        .Field("springMassScale", &HookRope::springMassScale)
        .Field("springConnectedMassScale", &HookRope::springConnectedMassScale)
        .Operation("MaximaseSpring", &HookRope::MaximaseSpring)
        .Operation("LoweringSpring", &HookRope::LoweringSpring);
    WithRopeFields(registry.Register<NullRope>("NullRope"))
        .Field("RopeTravellDistance", &NullRope::RopeTravellDistance)
        .Field("RopeTravellVelocitySpeed", &NullRope::RopeTravellVelocitySpeed)
        .Field("RopeTravellLinearSpeed", &NullRope::RopeTravellLinearSpeed)
        .Field("VelocityDamp", &NullRope::VelocityDamp)
        .Field("Target", &NullRope::Target)
        .Field("from", &NullRope::from)
        .Field("OrgEndWidth", &NullRope::OrgEndWidth)
        .Operation("FadeOut", &NullRope::FadeOut);
}

}  // namespace game
