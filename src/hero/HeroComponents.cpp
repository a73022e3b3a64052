/*
 * Publishes the hero, its hands and its path and camera helpers to the global component registry
 * by pairing text names with pointers to their members. Fields expose data to set from outside,
 * while operations expose methods reachable by name, as with the timed StartLayer2 call that
 * begins the hero's set-up. Run-time state such as Player's `die` and `hold` stays out and is
 * managed by the components themselves. Registration has to come before anything that looks these
 * names up.
 */
#include "hero/HeroComponents.h"

#include "enemies/Enemy.h"
#include "hero/AimCue.h"
#include "hero/Billboard.h"
#include "hero/CameraRotation.h"
#include "hero/Circle.h"
#include "hero/GameFeel.h"
#include "hero/HandAnimationManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/PathColliderSystem.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "meta/HandLook.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

// The compiler checks the member pointers but not the strings, so a misspelt name still builds. A
// member can be renamed in C++ as long as its string stays, while changing the string cuts off
// scene files that use the old one. Because this is a free function, the members it lists have to
// stay accessible from outside their classes.
void RegisterHeroComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The strings repeat the members' own spelling, `castRaduis` and `heath` included. The listed
    // operations take no arguments and return nothing; callbacks that need data, such as
    // OnFirstShootReachedDst with its hit point, are not listed. `StartLayer2` must stay under
    // exactly this string, because Player::OnStart passes it to Invoke: if the set-up did not run,
    // `gameStarted` would stay false and OnUpdate would return early each frame.
    registry.Register<Player>("Player")
        .Field("fallEffect", &Player::fallEffect)
        .Field("nullPlayerActionDelay", &Player::nullPlayerActionDelay)
        .Field("castRaduis", &Player::castRaduis)
        .Field("maxDistanceCast", &Player::maxDistanceCast)
        .Field("handAnimationManager", &Player::handAnimationManager)
        .Field("handsDynamicMovement", &Player::handsDynamicMovement)
        .Field("heath", &Player::heath)
        .Field("handMesh", &Player::handMesh)
        .Field("_firstJump", &Player::_firstJump)
        .Field("hands", &Player::hands)
        .Field("ignore", &Player::ignore)
        .Field("key", &Player::key)
        .Field("ignoreInBonus", &Player::ignoreInBonus)
        .Field("enemyLayer", &Player::enemyLayer)
        .Field("webBall", &Player::webBall)
        .Field("nullRope", &Player::nullRope)
        .Field("craneRope", &Player::craneRope)
        .Field("hookRope", &Player::hookRope)
        .Field("webTip", &Player::webTip)
        .Field("handPoint", &Player::handPoint)
        .Field("maxDistance", &Player::maxDistance)
        .Field("middleHandRight", &Player::middleHandRight)
        .Field("middleHandRight_2", &Player::middleHandRight_2)
        .Field("middleHandLeft", &Player::middleHandLeft)
        .Field("leftHand_2", &Player::leftHand_2)
        .Field("holdPoint", &Player::holdPoint)
        .Field("fallAnimation", &Player::fallAnimation)
        .Field("anim", &Player::anim)
        .Field("rightHand", &Player::rightHand)
        .Field("leftHand", &Player::leftHand)
        .Field("shootEffect", &Player::shootEffect)
        .Field("ballRightPoint", &Player::ballRightPoint)
        .Field("ballLeftPoint", &Player::ballLeftPoint)
        .Field("chargeFx", &Player::chargeFx)
        .Field("myEnemy", &Player::myEnemy)
        .Field("objectSpeed", &Player::objectSpeed)
        .Field("cameraTarget", &Player::cameraTarget)
        .Field("handOrigin", &Player::handOrigin)
        .Field("handPoints", &Player::handPoints)
        .Field("cameraSpeed", &Player::cameraSpeed)
        .Field("acceleration", &Player::acceleration)
        .Field("circle", &Player::circle)
        .Field("vfx", &Player::vfx)
        .Field("vfxPoint", &Player::vfxPoint)
        .Field("fullChargeVibTimer", &Player::fullChargeVibTimer)
        .Field("normalChargeVibTimer", &Player::normalChargeVibTimer)
        .Operation("StartLayer2", &Player::StartLayer2)
        .Operation("StartCharge", &Player::StartCharge)
        .Operation("ShootAnimation", &Player::ShootAnimation)
        .Operation("IdleAnimation", &Player::IdleAnimation)
        .Operation("RemoveReward", &Player::RemoveReward)
        .Operation("RemoveShoot", &Player::RemoveShoot)
        .Operation("Drop", &Player::Drop)
        .Operation("FirstShoot", &Player::FirstShoot)
        .Operation("SecondShoot", &Player::SecondShoot)
        .Operation("AutoShoot", &Player::AutoShoot)
        .Operation("OnNullRopeReachedDst", &Player::OnNullRopeReachedDst)
        .Operation("StartJumping", &Player::StartJumping)
        .Operation("StartJumping2", &Player::StartJumping2)
        .Operation("StopJump", &Player::StopJump)
        .Operation("ForceStop", &Player::ForceStop)
        .Operation("Fast", &Player::Fast)
        .Operation("GameOver", &Player::GameOver)
        .Operation("RemoveRevive", &Player::RemoveRevive)
        .Operation("EndGame", &Player::EndGame)
        .Operation("RealWin", &Player::RealWin)
        .Operation("Revive", &Player::Revive)
        .Operation("SetChangeActive", &Player::SetChangeActive)
        .Operation("SetChangeDeactive", &Player::SetChangeDeactive);
    // Holds the animator and one transition speed per pose. The matching flags Idle, RightShoot,
    // LeftShoot and Hold are switched by Player during play, so they are not listed.
    registry.Register<HandAnimationManager>("HandAnimationManager")
        .Field("_animator", &HandAnimationManager::_animator)
        .Field("Idle_AnimationTransitionSpeed",
               &HandAnimationManager::Idle_AnimationTransitionSpeed)
        .Field("RightShoot_AnimationTransitionSpeed",
               &HandAnimationManager::RightShoot_AnimationTransitionSpeed)
        .Field("LeftShoot_AnimationTransitionSpeed",
               &HandAnimationManager::LeftShoot_AnimationTransitionSpeed)
        .Field("Hold_AnimationTransitionSpeed",
               &HandAnimationManager::Hold_AnimationTransitionSpeed);
    // Player reaches this component through its own registered `handsDynamicMovement` field, and
    // its OnUpdate skips the revive call when that handle is empty.
    registry.Register<HandsDynamicMovement>("HandsDynamicMovement")
        .Field("HandRotationSpeed", &HandsDynamicMovement::HandRotationSpeed)
        .Field("HandRotationSpeedOnSwinning", &HandsDynamicMovement::HandRotationSpeedOnSwinning)
        .Field("WindVolume", &HandsDynamicMovement::WindVolume)
        .Field("WindMaxVelocity", &HandsDynamicMovement::WindMaxVelocity)
        .Field("WindMinVelocity", &HandsDynamicMovement::WindMinVelocity)
        .Field("GroundCheckMask", &HandsDynamicMovement::GroundCheckMask)
        .Field("VelocityMax", &HandsDynamicMovement::VelocityMax)
        .Field("VelocityDamp", &HandsDynamicMovement::VelocityDamp)
        .Field("VelocityRunThreshold", &HandsDynamicMovement::VelocityRunThreshold)
        .Field("checkRate", &HandsDynamicMovement::checkRate)
        .Field("checkRaduis", &HandsDynamicMovement::checkRaduis)
        .Field("checkHeight", &HandsDynamicMovement::checkHeight)
        .Field("StepSoundRates", &HandsDynamicMovement::StepSoundRates)
        .Field("IsOnSwinning", &HandsDynamicMovement::IsOnSwinning);
    registry.Register<GameFeel>("GameFeel")
        .Field("hitStopSeconds", &GameFeel::hitStopSeconds)
        .Field("hitStopScale", &GameFeel::hitStopScale)
        .Field("slowMotionSeconds", &GameFeel::slowMotionSeconds)
        .Field("slowMotionScale", &GameFeel::slowMotionScale)
        .Field("flashSeconds", &GameFeel::flashSeconds)
        .Field("flashColor", &GameFeel::flashColor);
    registry.Register<AimCue>("AimCue")
        .Field("marker", &AimCue::marker)
        .Field("screenSize", &AimCue::screenSize)
        .Field("hoverSeconds", &AimCue::hoverSeconds);
    // Gives the enum's values text names for the `endOfPathInstruction` field registered next. A
    // value added to the enum needs a row here too, or it has no name to be chosen by.
    registry.Enum<engine::EndOfPathInstruction>({{"Loop", engine::EndOfPathInstruction::Loop},
                                                 {"Reverse", engine::EndOfPathInstruction::Reverse},
                                                 {"Stop", engine::EndOfPathInstruction::Stop}});
    // A `speed` set here lasts only until PathFollower::LateStart, which overwrites it with 5 or
    // 10. `pathCreator` may be left empty, as LateStart then searches for one. Setting `stope` to
    // true lets the carrier move, provided a path is known and the hero's `move` is false.
    registry.Register<PathFollower>("PathFollower")
        .Field("pathCreator", &PathFollower::pathCreator)
        .Field("endOfPathInstruction", &PathFollower::endOfPathInstruction)
        .Field("speed", &PathFollower::speed)
        .Field("stope", &PathFollower::stope);
    registry.Register<Circle>("Circle").Field("_cam", &Circle::_cam);
    registry.Register<CameraRotation>("CameraRotation")
        .Field("rotateCame", &CameraRotation::rotateCame)
        .Field("dpi", &CameraRotation::dpi)
        .Operation("StartMoving", &CameraRotation::StartMoving);
    registry.Register<Billboard>("Billboard").Field("billboard", &Billboard::billboard);
    // The detection interval is not tunable from here: it is a compile-time constant of 0.06 s.
    // The collider buffer and the lists of entered sectors are working state and are not listed
    // either.
    registry.Register<PathColliderSystem>("PathColliderSystem")
        .Field("path", &PathColliderSystem::path)
        .Field("detectMask", &PathColliderSystem::detectMask)
        .Field("colliderSectors", &PathColliderSystem::colliderSectors);
}

}  // namespace game
