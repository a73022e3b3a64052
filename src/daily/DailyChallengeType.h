#pragma once

#include <string>
#include <string_view>

namespace game {

// What a daily challenge counts. The values are stored (as numbers) in the saved challenges, so
// their order never changes.
enum class DailyChallengeType {
    Level,
    Money,
    Skin,
    RareSkin,
    LegendarySkin,
    Key,
    KillEnemies,
    EnemiesStuckTogether,
    EnemyStuckObject,
    BossKill,
    EnemiesStuckWallCeiling,
    FinishWithoutMissing,
    FinishWith3Stars,
    ThrowSpiderWebs,
    FlipCard,
    OpenChests,
    SpendGoldInShop,
    Defeat3EnemiesInOneWeb,
    RefightBoss,
};

inline constexpr int kDailyChallengeTypeCount = 19;

// The type's name as the log writes it ("KillEnemies"); "Unknown" outside the enumeration.
std::string_view DailyChallengeTypeName(DailyChallengeType type);

// The challenge as the panel words it, with `target` where the words take a number.
std::string DailyChallengeText(DailyChallengeType type, int target);

}  // namespace game
