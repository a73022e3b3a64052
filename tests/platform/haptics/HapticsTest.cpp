/*
 * Checks that haptics created without a device count the impacts they could not play, separately
 * for each preset, and that a preset nobody requested stays at zero.
 */
#include "platform/haptics/Haptics.h"

#include <gtest/gtest.h>

namespace {

using engine::HapticImpact;

TEST(HapticsTest, WithoutADeviceRequestsAreCountedByPreset) {
    engine::Haptics haptics(false);
    EXPECT_FALSE(haptics.hasDevice());
    haptics.Play(HapticImpact::Light);
    haptics.Play(HapticImpact::Heavy);
    haptics.Play(HapticImpact::Heavy);
    EXPECT_EQ(haptics.unplayed(HapticImpact::Light), 1);
    EXPECT_EQ(haptics.unplayed(HapticImpact::Medium), 0);
    EXPECT_EQ(haptics.unplayed(HapticImpact::Heavy), 2);
}

}  // namespace
