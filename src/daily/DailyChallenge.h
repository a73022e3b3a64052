#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daily/DailyChallengeType.h"
#include "platform/core/FieldCodec.h"

namespace game {

// One challenge of the authored list: its target and reward, and how much each grows every time
// the challenge is drawn again.
struct DailyChallengeDefinition {
    DailyChallengeType type = DailyChallengeType::Level;
    int baseScoreToComplete = 1;
    int baseReward = 0;
    int additionalScoreToComplete = 0;
    int additionalReward = 0;
};

// One of today's challenges, as the panel shows it and the store keeps it.
struct DailyChallenge {
    std::string challengeName;
    DailyChallengeType type = DailyChallengeType::Level;
    int scoreToComplete = 1;
    int reward = 0;
    int score = 0;
    bool isClaimed = false;
    bool isCompleted = false;

    // The challenge a definition makes after it has been drawn `timesDrawn` times before.
    static DailyChallenge From(const DailyChallengeDefinition& definition, int timesDrawn);

    bool operator==(const DailyChallenge&) const = default;
};

// The saved challenges: a JSON array of objects with their members in declaration order, the
// type as a number and the flags as true/false.
std::string DailyChallengesToJson(const std::vector<DailyChallenge>& challenges);
// Nothing unless the text holds exactly `count` well-formed challenges.
std::optional<std::vector<DailyChallenge>> DailyChallengesFromJson(std::string_view text,
                                                                   std::size_t count);

// How often each definition (by its position in the list) has been drawn: a JSON object of
// decimal positions to counts. Entries that are not a position and a count are left out.
std::string UseCountsToJson(const std::map<int, int>& counts);
std::optional<std::map<int, int>> UseCountsFromJson(std::string_view text);

}  // namespace game

namespace engine {

// A definition as authored: {"type": "Money", "baseScoreToComplete": 100, "baseReward": 50,
// "additionalScoreToComplete": 50, "additionalReward": 25}.
template <>
struct FieldCodec<game::DailyChallengeDefinition> {
    static bool Read(const Json& in, game::DailyChallengeDefinition& out, FieldContext& context);
    static void Write(Json& out, const game::DailyChallengeDefinition& value,
                      FieldContext& context);
};

}  // namespace engine
