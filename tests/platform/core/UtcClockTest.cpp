/*
 * Checks how UTC moments are read from text and written back, and how the engine's own UTC clock
 * moves once set. Parse returns a value that is false for refused text, so the accepting test
 * asserts it before dereferencing.
 */
#include <gtest/gtest.h>

#include "platform/core/UtcClock.h"
#include "support/EngineFixture.h"

namespace {

using engine::UtcClock;
using namespace std::chrono;

class UtcClockTest : public testing_support::EngineFixture {};

TEST_F(UtcClockTest, ReadsAndWritesTheUtcForm) {
    const auto moment = UtcClock::Parse("2027-01-03T12:00:00Z");
    ASSERT_TRUE(moment);
    EXPECT_EQ(*moment, sys_days(year(2027) / January / 3) + hours(12));
    EXPECT_EQ(UtcClock::Format(*moment), "2027-01-03T12:00:00.000Z");
    const auto leap = UtcClock::Parse("2028-02-29T23:59:59.250Z");
    ASSERT_TRUE(leap);
    EXPECT_EQ(UtcClock::Format(*leap), "2028-02-29T23:59:59.250Z");
    EXPECT_EQ(UtcClock::Parse(UtcClock::Format(*leap)), leap);
}

TEST_F(UtcClockTest, RefusesWhatIsNotAUtcMoment) {
    // A fraction of one digit is refused though .250 is accepted above, and 29 February fails in
    // 2027 but passes in the leap year 2028.
    for (const char* text :
         {"", "2027-01-03", "2027-01-03T12:00:00", "2027-01-03 12:00:00Z", "2027-02-29T12:00:00Z",
          "2027-13-01T12:00:00Z", "2027-01-03T24:00:00Z", "2027-01-03T12:60:00Z",
          "2027-01-03T12:00:00+01:00", "2027-01-03T12:00:00.5Z", "2O27-01-03T12:00:00Z",
          "2027-01-03T12:00:00Zjunk"}) {
        EXPECT_FALSE(UtcClock::Parse(text)) << text;
    }
}

// Once set, "now" starts at the moment and runs on with the frames, so a fixed clock repeats.
TEST_F(UtcClockTest, ASetMomentRunsOnWithTheFrames) {
    EXPECT_FALSE(engine.utc().isSet());
    const auto start = *UtcClock::Parse("2027-01-03T23:59:59Z");
    engine.utc().Set(start);
    EXPECT_EQ(engine.utc().Now(), start);
    engine.time().SetTimeScale(0.0f);  // a paused game still sees the day go by
    // 120 frames cover the two seconds from 23:59:59 to 00:00:01, 1/60 s each, so the date must
    // roll over too.
    engine.Run(120);
    EXPECT_EQ(UtcClock::Format(engine.utc().Now()), "2027-01-04T00:00:01.000Z");
}

}  // namespace
