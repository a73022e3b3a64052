/*
 * Runs the daily set from draw to payout and mirrors it on the panel. On creation it restores the
 * stored set if that is under 24 hours old and readable, and otherwise draws a new one from the
 * definitions, preferring those not drawn last time. Progress enters through Report, changes the
 * matching challenges, is stored and then shown; claims pass through Pay. The frame update
 * replaces an expired set, so the draw moment, the flags and the generation number must change
 * together with the challenges. Use counts and last positions must be loaded before any draw,
 * which reads both.
 */
#include "daily/DailyChallengesHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "remote/ABTestHandler.h"
#include "services/VexloMax.h"
#include "services/Wallet.h"

namespace game {

namespace {

constexpr auto kSetLifetime = std::chrono::hours(24);
// Limits the draw, is handed to the parser of the stored set, and is the denominator of the big
// reward's progress.
constexpr std::size_t kChallengeCount = 3;
constexpr int kCountWrapsAfter = 3;  // a definition's fifth draw starts its growth again
constexpr const char* kAdvertPlacement = "Claim Daily Challenge Reward";

// Writes the form LoadUsedIndexes splits again: positions 4, 0 and 7 become "4,0,7".
std::string JoinPositions(const std::vector<int>& positions) {
    std::string joined;
    for (int position : positions) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(position);
    }
    return joined;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A handle that yields no object is skipped, so a panel part may be left unassigned.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Gives null both for an index past the list and for a handle without an object, so a panel with
// fewer widgets than challenges still refreshes the ones it has.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void DailyChallengesHandler::Report(DailyChallengeType type, int amount) {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    DailyChallengesHandler* handler = Instance.Get();
    if (!switches || !switches->isDCVariantEnabled || !handler) return;
    handler->UpdateChallengeAndCheckForCompletion(type, amount);
}

void DailyChallengesHandler::OnCreate() {
    // Report finds the handler through this handle; until it is set, reported progress is dropped.
    Instance = this;
    engine::KeyValueStore& store = engine().store();
    isBigRewardClaimed = store.GetInt("IsBigRewardClaimed") == 1;
    LoadUseCounts();
    LoadUsedIndexes();

    // Stays empty when no moment is stored or the text can't be parsed; either way the code below
    // draws a new set.
    std::optional<engine::UtcClock::Moment> drawn;
    if (store.HasKey("DCSetTime")) {
        drawn = engine::UtcClock::Parse(store.GetString("DCSetTime"));
        if (!drawn)
            engine::Log::Error("Daily challenges: the stored draw moment \"{}\" is unreadable",
                               store.GetString("DCSetTime"));
    }
    // Must come before the SetTime() call below, which compares this field with the clock and may
    // move it. The conditions then run left to right, so the stored set is parsed only when it is
    // young enough: an age of 23:59:59 keeps it, exactly 24 hours replaces it.
    if (drawn) setTime_ = *drawn;
    if (drawn && engine().utc().Now() - SetTime() < kSetLifetime && LoadActiveChallenges()) {
        engine::Log::Info("Using existing DC data to setup DC");
        int completed = 0;
        for (const DailyChallenge& challenge : activeChallenges) {
            engine::Log::Info("DC- {} {} {} {}", DailyChallengeTypeName(challenge.type),
                              challenge.score, challenge.scoreToComplete,
                              TrueFalse(challenge.isCompleted));
            if (challenge.isCompleted) ++completed;
            if (challenge.isCompleted && !challenge.isClaimed) ShowBadge(true);
        }
        // The completed flag has no store key of its own, so it is worked out again from the
        // restored challenges.
        if (completed == static_cast<int>(activeChallenges.size())) {
            isDailyChallengesCompleted = true;
            engine::Log::Info("Display challenges completed panel");
        }
        // The big reward isn't stored either. Rewards of 100, 150 and 200 give 200 + 300 + 400 =
        // 900; the sum is formed in 64 bits and capped at the int maximum on each step, so large
        // rewards can't overflow.
        bigReward = 0;
        for (const DailyChallenge& challenge : activeChallenges)
            bigReward = std::min<long long>(std::numeric_limits<int>::max(),
                                            2LL * challenge.reward + bigReward);
        RefreshPanel();
    } else {
        engine::Log::Info("1 day for DC complete. Setting new DC");
        SetNewChallenges();
    }
    // Opens the panel by itself on a start after the first completed challenge. EnableDCPanel
    // writes DCFirstTimeDone, so this doesn't repeat once the panel has been opened in any way.
    if (!store.HasKey("DCFirstTimeDone") && store.HasKey("DCFirstCompleted"))
        Invoke("EnableDCPanel", 0.3f);
}

// Takes the stored counts as they are when they parse. Otherwise every definition starts at zero
// and that fresh map is written back at once, replacing a damaged text.
void DailyChallengesHandler::LoadUseCounts() {
    engine::KeyValueStore& store = engine().store();
    std::optional<std::map<int, int>> counts;
    if (store.HasKey("DCChallengesUsedMapJSON")) {
        counts = UseCountsFromJson(store.GetString("DCChallengesUsedMapJSON"));
        if (!counts) engine::Log::Error("Daily challenges: the stored use counts are damaged");
    }
    if (counts) {
        challengesUsedMap = std::move(*counts);
        return;
    }
    challengesUsedMap.clear();
    for (int position = 0; position < static_cast<int>(challengesDefinitionList.size()); ++position)
        challengesUsedMap[position] = 0;
    store.SetString("DCChallengesUsedMapJSON", UseCountsToJson(challengesUsedMap));
}

// Rebuilds the positions of the last draw from their comma-separated text, skipping unreadable
// pieces with a warning. SetNewChallenges only compares these numbers with definition positions
// and never indexes with them, so a number beyond the list, like the default, is harmless there.
void DailyChallengesHandler::LoadUsedIndexes() {
    usedChallengeListIndexes.clear();
    const std::string text = engine().store().GetString("DCUsedIndexes", "500");
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last piece has no comma, so find returns npos and min turns it into the text's
        // length. For "4,17" the pieces start at 0 and 2, then start becomes 5, past the length of
        // 4, and the loop ends.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        int position = 0;
        const auto [stop, error] =
            std::from_chars(piece.data(), piece.data() + piece.size(), position);
        // The whole piece must be consumed: "7x" is refused although from_chars reads a 7 from it.
        if (error == std::errc() && stop == piece.data() + piece.size())
            usedChallengeListIndexes.push_back(position);
        else
            engine::Log::Warning("Daily challenges: \"{}\" in the last draw is no position", piece);
        start = end + 1;
    }
}

// On failure activeChallenges is left untouched and the caller, OnCreate, falls through to a new
// draw.
bool DailyChallengesHandler::LoadActiveChallenges() {
    auto loaded = DailyChallengesFromJson(engine().store().GetString("DCJSON"), kChallengeCount);
    if (!loaded) {
        engine::Log::Error("Daily challenges: today's stored set is damaged; a new one is drawn");
        return false;
    }
    activeChallenges = std::move(*loaded);
    return true;
}

// Replaces the whole set and everything tied to it: flags, positions, use counts, draw moment and
// generation, in memory and in the store. Unclaimed rewards of the old set are lost. Runs at
// creation when no stored set can be used, and from OnUpdate when the day is over.
void DailyChallengesHandler::SetNewChallenges() {
    engine::Log::Info("Setting new DC");
    engine::KeyValueStore& store = engine().store();
    activeChallenges.clear();
    isDailyChallengesCompleted = false;
    isBigRewardClaimed = false;
    store.SetInt("IsBigRewardClaimed", 0);

    // Each definition position lands in exactly one of the two lists, so the second draw can't
    // repeat a position from the first.
    std::vector<int> fresh, yesterdays;
    for (int position = 0; position < static_cast<int>(challengesDefinitionList.size());
         ++position) {
        const bool drawnLastTime =
            std::find(usedChallengeListIndexes.begin(), usedChallengeListIndexes.end(), position) !=
            usedChallengeListIndexes.end();
        (drawnLastTime ? yesterdays : fresh).push_back(position);
    }
    std::vector<int> drawn;
    DrawFrom(std::move(fresh), drawn);
    // Yesterday's challenges come back only when the list holds too few others.
    DrawFrom(std::move(yesterdays), drawn);
    if (drawn.size() < kChallengeCount)
        engine::Log::Error(
            "Daily challenges: {} definitions of different types give only {} of {} challenges",
            challengesDefinitionList.size(), drawn.size(), kChallengeCount);

    for (int position : drawn) {
        // A reference into the map, so the update below changes the stored count; a position the
        // map lacks is added with 0. The challenge is built from the count before it is raised:
        // successive draws of one definition see 0, 1, 2, 3 and then 0 again.
        int& timesDrawn = challengesUsedMap[position];
        activeChallenges.push_back(
            DailyChallenge::From(challengesDefinitionList[position], timesDrawn));
        timesDrawn = timesDrawn >= kCountWrapsAfter ? 0 : timesDrawn + 1;
    }
    usedChallengeListIndexes = drawn;
    setTime_ = engine().utc().Now();
    // Makes adverts started for the old set mismatch when they answer, since their challenge index
    // would now point at a different challenge.
    ++drawGeneration_;
    store.SetString("DCUsedIndexes", JoinPositions(usedChallengeListIndexes));
    StoreChallenges();
    store.SetString("DCChallengesUsedMapJSON", UseCountsToJson(challengesUsedMap));
    store.SetString("DCSetTime", engine::UtcClock::Format(setTime_));

    engine::Log::Info("New DC set");
    bigReward = 0;
    for (const DailyChallenge& challenge : activeChallenges) {
        engine::Log::Info("DC- {} {}", DailyChallengeTypeName(challenge.type),
                          challenge.scoreToComplete);
        bigReward = std::min<long long>(std::numeric_limits<int>::max(),
                                        2LL * challenge.reward + bigReward);
    }
    ShowBadge(false);
    RefreshPanel();
}

// Picks at random and removes each pick from its own copy of the candidates, so the loop ends even
// when too few types exist. Since `drawn` carries over between the two calls, the type check also
// covers picks from the first list. If positions 0 and 1 are both Money and 0 is drawn, picking 1
// just discards it.
void DailyChallengesHandler::DrawFrom(std::vector<int> candidates, std::vector<int>& drawn) {
    while (drawn.size() < kChallengeCount && !candidates.empty()) {
        // The pick is used directly as an index, so this relies on Range leaving out its upper
        // bound.
        const int pick = engine().random().Range(0, static_cast<int>(candidates.size()));
        const int position = candidates[pick];
        candidates.erase(candidates.begin() + pick);
        const DailyChallengeType type = challengesDefinitionList[position].type;
        const bool typeTaken = std::any_of(drawn.begin(), drawn.end(), [&](int taken) {
            return challengesDefinitionList[taken].type == type;
        });
        if (!typeTaken) drawn.push_back(position);
    }
}

void DailyChallengesHandler::StoreChallenges() {
    engine().store().SetString("DCJSON", DailyChallengesToJson(activeChallenges));
}

// Every age calculation goes through here rather than reading setTime_ directly. With a draw at
// 10:00 and the clock now at 08:00, the moment becomes 08:00 and is stored, so a restart continues
// from the corrected value.
engine::UtcClock::Moment DailyChallengesHandler::SetTime() {
    const engine::UtcClock::Moment now = engine().utc().Now();
    if (setTime_ > now) {
        // The clock went back: today's set stays, and its day starts again from now rather than
        // lasting until the clock catches up with the old moment.
        engine::Log::Warning(
            "Daily challenges: the clock is behind the last draw; the set's day "
            "starts again now");
        setTime_ = now;
        engine().store().SetString("DCSetTime", engine::UtcClock::Format(setTime_));
    }
    return setTime_;
}

void DailyChallengesHandler::OnUpdate() {
    auto left = SetTime() + kSetLifetime - engine().utc().Now();
    // Checked on each update, so a set can expire while the game is running; the timer then starts
    // again at a full 24 hours.
    if (left <= decltype(left)::zero()) {
        SetNewChallenges();
        left = kSetLifetime;
    }
    ShowTimer(std::chrono::duration_cast<std::chrono::seconds>(left).count());

    const engine::GameObject* panel = dcPanel.Get();
    const engine::Animator* box = bigRewardQuestionBoxAnim.Get();
    // RefreshBigReward starts the box animation but leaves the button and coin alone; they appear
    // here once the animation is past 0.7 of its state and no transition is running. The panel
    // must be visible, so closing it hides them until it is opened again.
    if (isDailyChallengesCompleted && !isBigRewardClaimed && panel && panel->activeInHierarchy() &&
        box && box->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.7f &&
        !box->IsInTransition(0)) {
        SetActive(bigRewardBtn, true);
        SetActive(bigRewardCoin, true);
    }
}

// Rewrites the text only when the whole second changes; shownSeconds_ starts at -1, so the first
// call with time left writes. 3725 seconds become "01:02:05", and a full day shows as "24:00:00".
void DailyChallengesHandler::ShowTimer(long long secondsLeft) {
    engine::Text* text = timer.Get();
    if (!text || secondsLeft == shownSeconds_) return;
    shownSeconds_ = secondsLeft;
    // Reuses the text's own storage, so a running timer costs no allocation.
    timerText_.clear();
    fmt::format_to(std::back_inserter(timerText_), "{:02}:{:02}:{:02}", secondsLeft / 3600,
                   secondsLeft / 60 % 60, secondsLeft % 60);
    text->text.assign(timerText_);
}

// Adds the amount to every unfinished challenge of this type, then stores and redraws once for all
// of them. Completion only marks the challenge and lights the badge; nothing is paid until a
// claim.
void DailyChallengesHandler::UpdateChallengeAndCheckForCompletion(DailyChallengeType type,
                                                                  int scoreToAdd) {
    if (scoreToAdd <= 0) return;
    bool changed = false;
    for (DailyChallenge& challenge : activeChallenges) {
        if (challenge.type != type || challenge.isCompleted) continue;
        // The sum is formed in 64 bits and capped, so a huge amount can't wrap to a negative
        // score. It isn't cut to the target: 9 plus 5 against a target of 10 is kept as 14.
        challenge.score = static_cast<int>(std::min<long long>(
            std::numeric_limits<int>::max(), static_cast<long long>(challenge.score) + scoreToAdd));
        changed = true;
        if (challenge.score >= challenge.scoreToComplete) {
            challenge.isCompleted = true;
            ShowBadge(true);
            // Leaves the mark that lets OnCreate open the panel on a later start; not needed once
            // the panel has been opened.
            if (!engine().store().HasKey("DCFirstTimeDone"))
                engine().store().SetInt("DCFirstCompleted", 1);
        }
    }
    // A report no challenge takes would write the same text again: a fight brings many.
    if (!changed) return;
    StoreChallenges();
    if (AllCompleted()) isDailyChallengesCompleted = true;
    RefreshPanel();
}

void DailyChallengesHandler::ClaimOrClaimThroughAD(int challengeIndex) {
    if (challengeIndex < 0 || challengeIndex >= static_cast<int>(activeChallenges.size())) {
        engine::Log::Error("Daily challenges: there is no challenge {} to claim", challengeIndex);
        return;
    }
    if (activeChallenges[challengeIndex].isCompleted) {
        ClaimReward(challengeIndex);
        return;
    }
    // Remembered with the index, because the advert may answer after OnUpdate has replaced the
    // set. A matching generation means the index still names the same challenge.
    const int generation = drawGeneration_;
    VexloMax::ShowRewarded(
        engine(),
        [self = engine::Handle<DailyChallengesHandler>(this), challengeIndex, generation](
            const std::string& status, const std::string&, int) {
            DailyChallengesHandler* handler = self.Get();
            // An answer for a set that has been replaced since, or a handler gone, pays nothing.
            if (!handler || status != "succeeded" || handler->drawGeneration_ != generation) return;
            DailyChallenge& challenge = handler->activeChallenges[challengeIndex];
            // The score is raised to the target so that the panel shows full progress. ClaimReward
            // then stores and redraws, and its own check stops a second payment if the challenge
            // was finished and claimed while the advert ran.
            challenge.score = challenge.scoreToComplete;
            challenge.isCompleted = true;
            if (handler->AllCompleted()) handler->isDailyChallengesCompleted = true;
            handler->ClaimReward(challengeIndex);
        },
        kAdvertPlacement, 0);
}

void DailyChallengesHandler::ClaimReward(int challengeIndex) {
    if (challengeIndex < 0 || challengeIndex >= static_cast<int>(activeChallenges.size())) return;
    DailyChallenge& challenge = activeChallenges[challengeIndex];
    // Keeps each reward to one payment per set: a second press finds isClaimed set and returns
    // before Pay.
    if (!challenge.isCompleted || challenge.isClaimed) return;
    challenge.isClaimed = true;
    Pay(challenge.reward);
    StoreChallenges();
    RefreshPanel();
}

// Needs all challenges completed, not claimed, so it can be taken before the single rewards. The
// claimed flag has its own store key and is cleared by the next draw.
void DailyChallengesHandler::ClaimBigReward() {
    if (!AllCompleted() || isBigRewardClaimed) return;
    Pay(bigReward);
    isBigRewardClaimed = true;
    engine().store().SetInt("IsBigRewardClaimed", 1);
    RefreshPanel();
}

// Shared by both kinds of claim: the coins are credited first, then the event is raised, and
// HideCoin is scheduled by name for one second later.
void DailyChallengesHandler::Pay(int coins) {
    Wallet::CreditCoins(engine().store(), coins, Wallet::Counter::Shift);
    engine().State<RewardPaid>().Raise();
    Invoke("HideCoin", 1.0f);
}

void DailyChallengesHandler::EnableDCPanel() {
    engine().store().SetInt("DCFirstTimeDone", 1);
    SetActive(dcPanel, true);
    SetActive(dcBackPanel, true);
    ShowBadge(false);
}

void DailyChallengesHandler::DisableDCPanel() {
    SetActive(dcPanel, false);
    SetActive(bigRewardBtn, false);
    SetActive(bigRewardCoin, false);
    SetActive(dcBackPanel, false);
}

void DailyChallengesHandler::HideCoin() {
    SetActive(coinsAnimation, false);
}

bool DailyChallengesHandler::AllCompleted() const {
    // all_of is true for an empty list, so without this check an empty set would count as finished
    // and unlock the big reward.
    return !activeChallenges.empty() &&
           std::all_of(activeChallenges.begin(), activeChallenges.end(),
                       [](const DailyChallenge& challenge) { return challenge.isCompleted; });
}

void DailyChallengesHandler::ShowBadge(bool shown) {
    const engine::Button* button = openDCButton.Get();
    if (engine::GameObject* badge = button ? button->gameObject().child(0) : nullptr)
        badge->SetActive(shown);
}

void DailyChallengesHandler::RefreshPanel() {
    for (std::size_t index = 0; index < activeChallenges.size(); ++index) {
        const DailyChallenge& challenge = activeChallenges[index];
        RefreshClaimButton(index);
        if (engine::Text* name = At(challengeText, index)) name->text = challenge.challengeName;
        if (engine::Image* fill = At(challengeProgressFill, index))
            fill->fillAmount = std::min(1.0f, static_cast<float>(challenge.score) /
                                                  static_cast<float>(challenge.scoreToComplete));
        if (engine::Text* progress = At(challengeProgressText, index))
            progress->text = fmt::format("{:02}/{:02}", challenge.score, challenge.scoreToComplete);
        if (engine::Text* reward = At(challengeRewardtext, index))
            reward->text = std::to_string(challenge.reward);
    }
    RefreshBigReward();
}

void DailyChallengesHandler::RefreshClaimButton(std::size_t index) {
    engine::Button* button = At(challengeButton, index);
    if (!button) return;
    const DailyChallenge& challenge = activeChallenges[index];
    struct Look {
        bool pressable;
        const char* label;
        float size;
        glm::vec2 position;
        bool advertIcon;
    };
    // An unfinished challenge offers the advert, a completed one the claim, and a claimed one is
    // shown as done and can't be pressed. Sizes and offsets are in label units: with the default
    // labelUnit of 2.4, size 13 becomes 31.2.
    const Look look = !challenge.isCompleted && !challenge.isClaimed
                          ? Look{true, "免费！", 13.0f, {6.0f, 1.3f}, true}
                      : !challenge.isClaimed ? Look{true, "领取", 13.0f, {-1.1f, 1.3f}, false}
                                             : Look{false, "完成   ", 10.0f, {-1.1f, 1.3f}, false};
    button->interactable = look.pressable;
    engine::GameObject& object = button->gameObject();
    if (engine::GameObject* labelObject = object.child(0)) {
        if (auto* label = labelObject->GetComponent<engine::Text>()) {
            label->text = look.label;
            label->fontSize = look.size * labelUnit;
        }
        if (auto* rect = labelObject->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = look.position * labelUnit;
    }
    if (engine::GameObject* advertIcon = object.child(1)) advertIcon->SetActive(look.advertIcon);
}

// Shows one of three states: claimed, ready to claim, or still locked. Each branch sets the shared
// objects both on and off, since any state may have been shown before. With two of three completed
// the bar stands at about 0.67 and the text reads "02/03".
void DailyChallengesHandler::RefreshBigReward() {
    const int completed = static_cast<int>(
        std::count_if(activeChallenges.begin(), activeChallenges.end(),
                      [](const DailyChallenge& challenge) { return challenge.isCompleted; }));
    if (engine::Image* fill = bigRewardProgressFill.Get())
        fill->fillAmount = static_cast<float>(completed) / static_cast<float>(kChallengeCount);
    if (engine::Text* text = bigRewardProgressText.Get())
        text->text = fmt::format("{:02}/{:02}", completed, kChallengeCount);

    engine::Animator* boxAnimation = bigRewardQuestionBoxAnim.Get();
    auto showAnimation = [&](bool shown) {
        if (boxAnimation) boxAnimation->gameObject().SetActive(shown);
    };
    if (AllCompleted() && isBigRewardClaimed) {
        SetActive(bigRewardQuestionBox, false);
        showAnimation(false);
        SetActive(bigRewardCoin, false);
        SetActive(bigRewardBtn, false);
        SetActive(bigRewardCompletedText, true);
        SetActive(bigRewardTitleText, false);
        SetActive(missionToUnlockText, false);
        SetActive(bigRewardProgress, false);
    } else if (AllCompleted()) {
        // The button and coin are deliberately not touched in this branch; OnUpdate reveals them
        // when the box animation has run far enough.
        SetActive(bigRewardQuestionBox, false);
        showAnimation(true);
        if (boxAnimation) boxAnimation->Play("RewardBox");
        if (engine::Text* text = bigRewardText.Get()) text->text = std::to_string(bigReward);
        SetActive(bigRewardTitleText, true);
        SetActive(bigRewardCompletedText, false);
        SetActive(missionToUnlockText, false);
        SetActive(bigRewardProgress, false);
    } else {
        SetActive(bigRewardQuestionBox, true);
        showAnimation(false);
        SetActive(bigRewardCoin, false);
        SetActive(bigRewardBtn, false);
        SetActive(bigRewardCompletedText, false);
        SetActive(bigRewardTitleText, true);
        SetActive(missionToUnlockText, true);
        SetActive(bigRewardProgress, true);
    }
}

}  // namespace game
