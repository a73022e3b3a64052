/*
 * Makes the daily challenge types known to the engine's global component registry. It pairs each
 * challenge type with its name, and gives the handler a component name, named fields and named
 * operations. Names are plain strings beside member pointers, so renaming a member in the class
 * doesn't change the name it is registered under.
 */
#include "daily/DailyComponents.h"

#include "daily/DailyChallengesHandler.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterDailyComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // All nineteen values are listed with the same spellings that DailyChallengeTypeName returns.
    // The pairs are written out by hand, so a new enumerator has to be added here as well as in
    // the enum, its count, the name table and the wording switch.
    registry.Enum<DailyChallengeType>({
        {"Level", DailyChallengeType::Level},
        {"Money", DailyChallengeType::Money},
        {"Skin", DailyChallengeType::Skin},
        {"RareSkin", DailyChallengeType::RareSkin},
        {"LegendarySkin", DailyChallengeType::LegendarySkin},
        {"Key", DailyChallengeType::Key},
        {"KillEnemies", DailyChallengeType::KillEnemies},
        {"EnemiesStuckTogether", DailyChallengeType::EnemiesStuckTogether},
        {"EnemyStuckObject", DailyChallengeType::EnemyStuckObject},
        {"BossKill", DailyChallengeType::BossKill},
        {"EnemiesStuckWallCeiling", DailyChallengeType::EnemiesStuckWallCeiling},
        {"FinishWithoutMissing", DailyChallengeType::FinishWithoutMissing},
        {"FinishWith3Stars", DailyChallengeType::FinishWith3Stars},
        {"ThrowSpiderWebs", DailyChallengeType::ThrowSpiderWebs},
        {"FlipCard", DailyChallengeType::FlipCard},
        {"OpenChests", DailyChallengeType::OpenChests},
        {"SpendGoldInShop", DailyChallengeType::SpendGoldInShop},
        {"Defeat3EnemiesInOneWeb", DailyChallengeType::Defeat3EnemiesInOneWeb},
        {"RefightBoss", DailyChallengeType::RefightBoss},
    });
    // The fields are the definitions, the panel's objects and the label scale. Running state such
    // as activeChallenges, the use counts and the claimed flag is left out, because the handler
    // fills it from the store or a new draw. EnableDCPanel and HideCoin are also the names the
    // handler passes to Invoke, so those strings must stay the same in both places. Progress
    // reports aren't registered as an operation; other code makes them through the static Report.
    registry.Register<DailyChallengesHandler>("DailyChallengesHandler")
        .Field("challengesDefinitionList", &DailyChallengesHandler::challengesDefinitionList)
        .Field("dcPanel", &DailyChallengesHandler::dcPanel)
        .Field("dcBackPanel", &DailyChallengesHandler::dcBackPanel)
        .Field("openDCButton", &DailyChallengesHandler::openDCButton)
        .Field("timer", &DailyChallengesHandler::timer)
        .Field("challengeText", &DailyChallengesHandler::challengeText)
        .Field("challengeRewardtext", &DailyChallengesHandler::challengeRewardtext)
        .Field("challengeProgressText", &DailyChallengesHandler::challengeProgressText)
        .Field("challengeButton", &DailyChallengesHandler::challengeButton)
        .Field("challengeProgressFill", &DailyChallengesHandler::challengeProgressFill)
        .Field("bigRewardProgressFill", &DailyChallengesHandler::bigRewardProgressFill)
        .Field("bigRewardProgressText", &DailyChallengesHandler::bigRewardProgressText)
        .Field("bigRewardText", &DailyChallengesHandler::bigRewardText)
        .Field("bigRewardTitleText", &DailyChallengesHandler::bigRewardTitleText)
        .Field("bigRewardBtn", &DailyChallengesHandler::bigRewardBtn)
        .Field("bigRewardQuestionBox", &DailyChallengesHandler::bigRewardQuestionBox)
        .Field("bigRewardQuestionBoxAnim", &DailyChallengesHandler::bigRewardQuestionBoxAnim)
        .Field("bigRewardCoin", &DailyChallengesHandler::bigRewardCoin)
        .Field("bigRewardCompletedText", &DailyChallengesHandler::bigRewardCompletedText)
        .Field("missionToUnlockText", &DailyChallengesHandler::missionToUnlockText)
        .Field("bigRewardProgress", &DailyChallengesHandler::bigRewardProgress)
        .Field("coinsAnimation", &DailyChallengesHandler::coinsAnimation)
        .Field("labelUnit", &DailyChallengesHandler::labelUnit)
        .Operation("ClaimOrClaimThroughAD", &DailyChallengesHandler::ClaimOrClaimThroughAD)
        .Operation("ClaimReward", &DailyChallengesHandler::ClaimReward)
        .Operation("ClaimBigReward", &DailyChallengesHandler::ClaimBigReward)
        .Operation("EnableDCPanel", &DailyChallengesHandler::EnableDCPanel)
        .Operation("DisableDCPanel", &DailyChallengesHandler::DisableDCPanel)
        .Operation("HideCoin", &DailyChallengesHandler::HideCoin);
}

}  // namespace game
