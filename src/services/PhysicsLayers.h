#pragma once

#include "platform/core/LayerMask.h"

namespace game {

// The physics layers with a fixed meaning in the game. Scene files author layers and masks by
// number, so these numbers are part of the content: change one here and in content/ together.
namespace layers {
constexpr int kDefault = 0;      // scenery that ropes and balls stick to
constexpr int kHiddenEnemy = 0;  // a jump-in enemy waiting out of sight, not targetable
constexpr int kStopTrigger = 2;  // the trigger of a stop on the path (tag "JustStop")
constexpr int kHero = 3;         // the hero's body, found by the path's collider sectors
constexpr int kSpentDecoy = 6;   // a boss's decoys once shot: no shot finds them
constexpr int kGrabbable = 8;    // loose objects the hero grabs and throws
constexpr int kSpentProjectile = 9;
constexpr int kReward = 15;         // reward pickups
constexpr int kLiveEnemyPart = 16;  // live enemy and boss body parts, what the hero aims at
// Scenery only a missed shot hits (the sky): a web ball does not stay on it, and it stops a
// boss.
constexpr int kMissOnly = 17;
constexpr int kShootableDecoy = 18;  // a boss's decoys still to be shot
constexpr int kDeadEnemy = 19;       // the bodies of a dead enemy
constexpr int kBossStopLine = 20;    // the line a charging boss is stopped at
constexpr int kFlyingBomb = 21;      // bombs in flight
constexpr int kFlyingArc = 22;       // arrows and thrown boxes in flight
constexpr int kCivilian = 23;        // the civilians to save
constexpr int kDeadDecoyEnemy = 24;  // the bodies of a dead enemy that split into decoys; a tie to
                                     // one is cancelled
constexpr int kLeverPartner = 26;    // a lever's partner: a tie to it pulls the lever
}  // namespace layers

// The layer masks the game's code queries with; the masks of the hero's shots are authored.
namespace layerMasks {
constexpr engine::LayerMask kFlyingBombs = engine::LayerMask::Of(layers::kFlyingBomb);
// Layers 26 to 28: spring ends that a tie to the default layer pulls tight.
constexpr engine::LayerMask kTightEnds = {engine::LayerMask::Of(26).value |
                                          engine::LayerMask::Of(27).value |
                                          engine::LayerMask::Of(28).value};
}  // namespace layerMasks

}  // namespace game
