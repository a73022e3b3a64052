#pragma once

#include <map>
#include <string>
#include <vector>

#include "daily/DailyChallenge.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/UtcClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Three challenges a day, drawn from the authored definitions, advanced by play, paid when
// claimed (an unfinished one through a rewarded advert), and a big reward of twice the three once
// all are done. A set lives 24 hours from the moment it was drawn, in UTC.
class DailyChallengesHandler : public engine::Component {
  public:
    static inline engine::Handle<DailyChallengesHandler> Instance;

    // Raised in the engine's state when a reward is paid, so the HUD's coins fly to the counter
    // (CoinAnimation subscribes).
    struct RewardPaid : engine::Event<> {};

    // How every part of the game reports progress: nothing happens unless the feature is
    // switched on and a handler lives.
    static void Report(DailyChallengeType type, int amount);

    std::vector<DailyChallenge> activeChallenges;
    std::map<int, int> challengesUsedMap;  // definition position -> times drawn (0 … 3)
    std::vector<DailyChallengeDefinition> challengesDefinitionList;
    std::vector<int> usedChallengeListIndexes;  // the positions drawn last time
    bool isDailyChallengesCompleted = false;
    int bigReward = 0;
    bool isBigRewardClaimed = false;

    engine::Handle<engine::GameObject> dcPanel;
    engine::Handle<engine::GameObject> dcBackPanel;
    engine::Handle<engine::Button> openDCButton;  // its first child is the badge
    engine::Handle<engine::Text> timer;
    std::vector<engine::Handle<engine::Text>> challengeText;
    std::vector<engine::Handle<engine::Text>> challengeRewardtext;
    std::vector<engine::Handle<engine::Text>> challengeProgressText;
    // Claim buttons: child 0 the label, child 1 the advert icon.
    std::vector<engine::Handle<engine::Button>> challengeButton;
    std::vector<engine::Handle<engine::Image>> challengeProgressFill;
    engine::Handle<engine::Image> bigRewardProgressFill;
    engine::Handle<engine::Text> bigRewardProgressText;
    engine::Handle<engine::Text> bigRewardText;
    engine::Handle<engine::GameObject> bigRewardTitleText;
    engine::Handle<engine::GameObject> bigRewardBtn;
    engine::Handle<engine::GameObject> bigRewardQuestionBox;
    engine::Handle<engine::Animator> bigRewardQuestionBoxAnim;
    engine::Handle<engine::GameObject> bigRewardCoin;
    engine::Handle<engine::GameObject> bigRewardCompletedText;
    engine::Handle<engine::GameObject> missionToUnlockText;
    engine::Handle<engine::GameObject> bigRewardProgress;
    // The HUD's flying coins, hidden a second after a claim.
    engine::Handle<engine::GameObject> coinsAnimation;
    // Canvas pixels per unit of the claim labels' sizes and offsets below.
    float labelUnit = 2.4f;

    void UpdateChallengeAndCheckForCompletion(DailyChallengeType type, int scoreToAdd);
    // A claim button: pays a completed challenge, or offers an advert that completes it.
    void ClaimOrClaimThroughAD(int challengeIndex);
    void ClaimReward(int challengeIndex);
    void ClaimBigReward();
    void EnableDCPanel();
    void DisableDCPanel();
    void HideCoin();

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void LoadUseCounts();
    void LoadUsedIndexes();
    // Today's set from the store, or nothing when it is damaged.
    bool LoadActiveChallenges();
    void SetNewChallenges();
    // Draws up to three positions of different types among `candidates`, without repeats.
    void DrawFrom(std::vector<int> candidates, std::vector<int>& drawn);
    void StoreChallenges();
    // Credits a claim and flies coins to the HUD's counter.
    void Pay(int coins);
    void RefreshPanel();
    void RefreshClaimButton(std::size_t index);
    void RefreshBigReward();
    void ShowBadge(bool shown);
    bool AllCompleted() const;
    // The draw moment in force, moved back to now when the clock has gone back past it.
    engine::UtcClock::Moment SetTime();
    void ShowTimer(long long secondsLeft);

    engine::UtcClock::Moment setTime_{};
    int drawGeneration_ = 0;  // tells an advert's late answer that the set was replaced
    long long shownSeconds_ = -1;
    std::string timerText_;
};

}  // namespace game
