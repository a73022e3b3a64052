/*
 * Turns a challenge type into two kinds of text: a fixed English name for logs, looked up by the
 * type's number, and the wording for players, chosen by a switch that mixes in the target where
 * the phrase has room for it. Neither function keeps state, and both return a fallback text for a
 * number outside the enumeration.
 */
#include "daily/DailyChallengeType.h"

#include <array>

namespace game {

namespace {

// Indexed by the enumerator's number, so the order here must match the enum: KillEnemies is 6 and
// finds the seventh name. A name too many fails to compile, but a missing one leaves an empty
// entry at the end.
constexpr std::array<std::string_view, kDailyChallengeTypeCount> kNames = {
    "Level",
    "Money",
    "Skin",
    "RareSkin",
    "LegendarySkin",
    "Key",
    "KillEnemies",
    "EnemiesStuckTogether",
    "EnemyStuckObject",
    "BossKill",
    "EnemiesStuckWallCeiling",
    "FinishWithoutMissing",
    "FinishWith3Stars",
    "ThrowSpiderWebs",
    "FlipCard",
    "OpenChests",
    "SpendGoldInShop",
    "Defeat3EnemiesInOneWeb",
    "RefightBoss",
};

}  // namespace

std::string_view DailyChallengeTypeName(DailyChallengeType type) {
    const int index = static_cast<int>(type);
    // Both bounds matter because a cast can yield any number: -1 and 19 give "Unknown" instead of
    // reading outside the table.
    return index >= 0 && index < kDailyChallengeTypeCount ? kNames[index] : "Unknown";
}

// Cases that don't use `n` return the same words for every target.
std::string DailyChallengeText(DailyChallengeType type, int target) {
    const std::string n = std::to_string(target);
    switch (type) {
        case DailyChallengeType::Level:
            return "完成 3 关卡";
        case DailyChallengeType::Money:
            return "赚得 " + n + "金币";
        case DailyChallengeType::Skin:
            return "解锁一个皮肤";
        case DailyChallengeType::RareSkin:
            return "解锁稀有皮肤";
        case DailyChallengeType::LegendarySkin:
            return "解锁传奇皮肤     ";
        case DailyChallengeType::Key:
            return "收集 3 把钥匙";
        case DailyChallengeType::KillEnemies:
            return "淘汰 " + n + " 敌人";
        case DailyChallengeType::EnemiesStuckTogether:
            return "网住2个敌人在一起" + n + " 次";
        case DailyChallengeType::EnemyStuckObject:
            return "淘汰 " + n + "带有装饰元素的敌人";
        case DailyChallengeType::BossKill:
            return "淘汰一个首领";
        case DailyChallengeType::EnemiesStuckWallCeiling:
            return "淘汰 " + n + "把敌人贴在墙上或天花板上";
        case DailyChallengeType::FinishWithoutMissing:
            return "完成一个关卡，不遗漏任何网";
        case DailyChallengeType::FinishWith3Stars:
            return "完成   " + n + "获得3颗星       ";
        case DailyChallengeType::ThrowSpiderWebs:
            return "投   " + n + " 蜘蛛网  ";
        case DailyChallengeType::FlipCard:
            return "翻转一张卡片";
        case DailyChallengeType::OpenChests:
            return "打开 3 箱子";
        case DailyChallengeType::SpendGoldInShop:
            return "SPEND SOME GOLD IN SHOP";
        case DailyChallengeType::Defeat3EnemiesInOneWeb:
            return "用一张网击败3名敌人";
        case DailyChallengeType::RefightBoss:
            return "再战一个首领";
    }
    // Reached only by a value that matches no case, such as 19 cast to the type.
    return "DEFAULT CHALLENGE NAME";
}

}  // namespace game
