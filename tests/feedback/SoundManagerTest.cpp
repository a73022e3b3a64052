/*
 * Checks which clip the effects source starts for each sound id, how the pool counters move, and
 * what happens to pitch and music volume. Tests open a world, push ids to the SoundManager
 * singleton, then read back the source's last clip and the counters. A parameterised test covers
 * the pooled ids from a table of rotations, while the rest handle single clips, empty pools and
 * the pitch reset. The last two drive real enemies and the hero and look for the resulting sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "feedback/SoundManager.h"
#include "hero/PathFollower.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"

namespace {

using game::SoundManager;
using Pool = SoundManager::Pool;
using game::clip;

// A world of the game's content with its sound player, before the play button.
class SoundManagerTest : public testing_support::PlayedWorldFixture {
  protected:
    // Seeds go into the store as the world opens, so a stored volume is already there when the
    // sound player sets itself up.
    SoundManager& OpenWorld(std::vector<std::string> storeSeeds = {}) {
        Open("World2V1", std::move(storeSeeds), {}, false);
        return *SoundManager::Instance;
    }
    engine::AudioSource& Effects() { return *SoundManager::Instance->MainAudioSource_; }
    // The position in `pool` of the clip the effects source started last; -1 when none of it.
    int LastPlayedIn(const Pool& pool) {
        // The search stops at the first match, so a clip listed twice in a pool reports its lower
        // position.
        const auto at = std::find(pool.begin(), pool.end(), Effects().lastPlayedClip());
        return at == pool.end() ? -1 : static_cast<int>(at - pool.begin());
    }
};

// How each pooled id moves its rotation: the counter's growth per play and whether the clip is
// picked before or after the growth.
struct Rotation {
    std::string name;
    clip id;
    Pool SoundManager::*pool;
    int (*counter)(const SoundManager&);
    // Bounds of the growth in one play, both inclusive; 0 and 0 mean a counter that stays put and
    // a clip that repeats.
    int leastStep, mostStep;
    bool growsBeforePick;
};

class PooledSoundTest : public SoundManagerTest, public testing::WithParamInterface<Rotation> {};

TEST_P(PooledSoundTest, EachPlayPicksTheClipAtItsCounterAndAdvancesTheRotation) {
    const Rotation& rotation = GetParam();
    SoundManager& sound = OpenWorld();
    const Pool& pool = sound.*rotation.pool;
    ASSERT_GE(pool.size(), 3u) << "the content gives the id a pool that varies";
    const int n = static_cast<int>(pool.size());
    std::vector<int> steps;
    for (int play = 0; play < 24; ++play) {
        // The counter is read on both sides of the play because the growth may be random: only the
        // difference tells how far it moved.
        const int before = rotation.counter(sound);
        sound.PushAudioToPlay(rotation.id, 0);
        const int after = rotation.counter(sound);
        steps.push_back(after - before);
        // Counters run on past the pool size and wrap only at the pick. With 4 clips, a counter of
        // 5 growing by 2 plays clip 5 % 4 = 1 when picked before the growth, or 7 % 4 = 3 when
        // picked after it.
        EXPECT_EQ(LastPlayedIn(pool), (rotation.growsBeforePick ? after : before) % n)
            << "play " << play;
    }
    // Both ends must match exactly: a step outside the range fails, and so does an end of the
    // range that never turns up in the 24 plays.
    const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
    EXPECT_EQ(*least, rotation.leastStep);
    EXPECT_EQ(*most, rotation.mostStep) << "every step of the range is drawn in 24 plays";
}

// Some counters are fields and others are methods, so these small functions give the table one
// pointer type for both.
int StepsIndex(const SoundManager& s) {
    return s.StepsIndex;
}
int ScreamsIndex(const SoundManager& s) {
    return s.ScreamsIndex;
}
int ShoutIndex(const SoundManager& s) {
    return s.ShoutIndex;
}
int BossShoutIndex(const SoundManager& s) {
    return s.BossShoutIndex;
}
int BossScreamsIndex(const SoundManager& s) {
    return s.BossScreamsIndex;
}
int EnemeiesHitIndex(const SoundManager& s) {
    return s.EnemeiesHitIndex();
}
int EnemeiesShoutIndex(const SoundManager& s) {
    return s.EnemeiesShoutIndex();
}
int BoosLaughtIndex(const SoundManager& s) {
    return s.BoosLaughtIndex();
}

// Each row ties an id to its pool, counter and step range. The enemy shout is the one row that
// grows before the pick, and its step may be 0, so the same clip can come twice running.
INSTANTIATE_TEST_SUITE_P(
    , PooledSoundTest,
    testing::Values(Rotation{"EnemyHit", clip::EnemeiesHit, &SoundManager::EnemeiesHit,
                             EnemeiesHitIndex, 1, 2, false},
                    Rotation{"EnemyShout", clip::EnemeiesShout, &SoundManager::EnemeiesShout,
                             EnemeiesShoutIndex, 0, 3, true},
                    Rotation{"Steps", clip::Steps, &SoundManager::Steps, StepsIndex, 1, 1, false},
                    Rotation{"Screams", clip::Screams, &SoundManager::Screams, ScreamsIndex, 1, 2,
                             false},
                    Rotation{"BossScreams", clip::BossScreams, &SoundManager::BossScreams,
                             BossScreamsIndex, 0, 0, false},
                    Rotation{"BossLaugh", clip::BossLaught, &SoundManager::BossLaught,
                             BoosLaughtIndex, 1, 1, false},
                    Rotation{"Shout", clip::Shout, &SoundManager::Shout, ShoutIndex, 1, 2, false},
                    Rotation{"BossShout", clip::BossShout, &SoundManager::BossShout, BossShoutIndex,
                             1, 2, false}),
    testing_support::CaseName());

TEST_F(SoundManagerTest, TenStepsOverFourClipsGoRoundInOrderAndResetStartsAgain) {
    SoundManager& sound = OpenWorld();
    ASSERT_EQ(sound.Steps.size(), 4u);
    std::vector<int> played;
    for (int step = 0; step < 10; ++step) {
        sound.PushAudioToPlay(clip::Steps, 0);
        played.push_back(LastPlayedIn(sound.Steps));
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
    // After ten plays the counter stands at 10, and 10 % 4 would pick clip 2 next; clip 0
    // therefore shows that the reset took effect.
    sound.ResetStepsIndex();
    sound.PushAudioToPlay(clip::Steps, 0);
    EXPECT_EQ(LastPlayedIn(sound.Steps), 0);
}

TEST_F(SoundManagerTest, TheJumpAndTheGlassPlayTheirOneClipWithoutMovingAnyRotation) {
    SoundManager& sound = OpenWorld();
    // The jump comes twice with the glass between, so each play has to change the last clip for
    // the check to hold.
    for (clip id : {clip::jump, clip::galssBreak, clip::jump}) {
        sound.PushAudioToPlay(id, 0);
        EXPECT_EQ(Effects().lastPlayedClip(),
                  id == clip::jump ? sound.JumpSound : sound.galssBreak);
        // Without this, a clip missing from the content would match a source that had played
        // nothing.
        EXPECT_NE(Effects().lastPlayedClip(), nullptr);
    }
    EXPECT_EQ(sound.StepsIndex + sound.ScreamsIndex + sound.ShoutIndex + sound.BossShoutIndex +
                  sound.EnemeiesHitIndex() + sound.EnemeiesShoutIndex() + sound.BoosLaughtIndex(),
              0);
}

TEST_F(SoundManagerTest, AnEmptyPoolOrAMissingClipPlaysNothingAndMovesNoCounter) {
    SoundManager& sound = OpenWorld();
    sound.Screams.clear();
    // This pool is not empty, but both its entries are null, a separate case from the cleared one
    // above.
    sound.Shout = {nullptr, nullptr};
    sound.JumpSound = nullptr;
    for (clip id : {clip::Screams, clip::Shout, clip::jump, static_cast<clip>(42)})
        sound.PushAudioToPlay(id, 0);
    // The source has played nothing in this fresh world, so a null last clip covers all four calls
    // at once.
    EXPECT_EQ(Effects().lastPlayedClip(), nullptr);
    EXPECT_EQ(sound.ScreamsIndex, 0);
    EXPECT_EQ(sound.ShoutIndex, 0);
}

// The voices of enemies and the boss's screams and laugh start at the source's own pitch; steps
// and the boss's shouts keep whatever pitch it was left at.
TEST_F(SoundManagerTest, VoicesRestoreTheSourcesPitchAndStepsKeepIt) {
    SoundManager& sound = OpenWorld();
    const float own = sound.orgPitch;
    for (clip id : {clip::EnemeiesHit, clip::EnemeiesShout, clip::Screams, clip::BossScreams,
                    clip::BossLaught, clip::Shout}) {
        // Set again before each play, since the previous id has just put the pitch back and would
        // hide one that does not.
        Effects().pitch = 1.7f;
        sound.PushAudioToPlay(id, 0);
        EXPECT_FLOAT_EQ(Effects().pitch, own) << static_cast<int>(id);
    }
    for (clip id : {clip::Steps, clip::BossShout, clip::jump, clip::galssBreak}) {
        Effects().pitch = 1.7f;
        sound.PushAudioToPlay(id, 0);
        EXPECT_FLOAT_EQ(Effects().pitch, 1.7f) << static_cast<int>(id);
    }
}

TEST_F(SoundManagerTest, ThePitchResetWaitsItsTimeThenRestoresThePitchAndMovesTheScreams) {
    SoundManager& sound = OpenWorld();
    Effects().pitch = 1.3f;
    sound.StartRoutine(sound.pitchChangeCouretine());
    // Stops 0.1 s short of the wait; the 0.2 s below then carries it 0.1 s past.
    StepSeconds(sound.pitchChangeMaxTime - 0.1f);
    EXPECT_FLOAT_EQ(Effects().pitch, 1.3f);
    EXPECT_EQ(sound.ScreamsIndex, 0);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Effects().pitch, sound.orgPitch);
    EXPECT_EQ(sound.ScreamsIndex, 1);
}

TEST_F(SoundManagerTest, TheMusicLoopsFromTheStartUnderTheStoredMusicVolume) {
    // The stored 0.5 scales the authored 0.35 down to 0.175.
    OpenWorld({"Music=0.5"});
    const engine::AudioSource& music = *SoundManager::Instance->musicAudioSource;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(music.volume, 0.35f * 0.5f) << "half its authored level";
}

// The enemies' own moments are heard: a strike on the hero once per enemy, a web's hit once
// per enemy, and every death.
TEST_F(SoundManagerTest, AnEnemyIsHeardStrikingBeingHitAndDying) {
    OpenWorld();
    SoundManager& sound = *SoundManager::Instance;
    std::vector<game::Enemy*> enemies = engine.FindObjectsOfType<game::Enemy>();
    ASSERT_GE(enemies.size(), 2u);
    game::Enemy& striker = *enemies[0];
    striker.gun = false;
    striker.KillPlayer();
    EXPECT_GE(LastPlayedIn(sound.EnemeiesHit), 0);
    // Read after the first strike. A hit sound moves this counter by at least 1, so an unchanged
    // value proves the second strike was silent.
    const int hits = sound.EnemeiesHitIndex();
    striker.KillPlayer();
    EXPECT_EQ(sound.EnemeiesHitIndex(), hits) << "once per enemy";

    game::Enemy& webbed = *enemies[1];
    webbed.GetHit("leg");
    EXPECT_GE(LastPlayedIn(sound.Shout), 0);
    // The same reasoning as for the strike: a shout adds 1 or 2, so a second one would show here.
    const int shouts = sound.ShoutIndex;
    webbed.GetHit("leg");
    EXPECT_EQ(sound.ShoutIndex, shouts) << "once per enemy";
    webbed.KillMe();
    EXPECT_GE(LastPlayedIn(sound.Screams), 0);
}

TEST_F(SoundManagerTest, TheHeroIsHeardWalkingToTheNextStopAndLeavingTheGround) {
    game::Player& player = Open("World2V1");
    SoundManager& sound = *SoundManager::Instance;
    // With the group cleared the hero sets off for the next stop, which is what produces the steps
    // counted below.
    ASSERT_TRUE(ClearGroup());
    const int before = sound.StepsIndex;
    StepSeconds(1.0f);
    EXPECT_GE(sound.StepsIndex - before, 2) << "steps at the walking speed";

    // Off the path, lifted clear of the street: the hands leave the ground.
    player._path->SetEnabled(false);
    player.transform().Translate({0.0f, 6.0f, 0.0f});
    StepSeconds(0.5f);
    // Looks at the last clip only, so no step may sound after the jump within this half second.
    EXPECT_EQ(Effects().lastPlayedClip(), sound.JumpSound);
}

}  // namespace
