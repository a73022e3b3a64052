#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/TemplateRenderFixture.h"

namespace {

using testing_support::Silhouette;

// The hero's hands as the game's camera sees them, in each of their still poses.
class HandsRenderTest : public testing_support::TemplateRenderFixture {
  protected:
    HandsRenderTest() : TemplateRenderFixture(270, 480) {
        hero = Instantiate("Hero", {0, 1.6f, 3.5f});
        hands = hero ? hero->Find("Hands") : nullptr;
        // Still poses: the hands' controller does not play over them.
        if (auto* animator = hands ? hands->GetComponent<engine::Animator>() : nullptr)
            animator->SetEnabled(false);
        AddCamera({0, 1.6f, 3.5f}, {0, 1.6f, 13.5f}).fieldOfView = 55;
    }

    // Sets the joints as the pose's clip holds them (its paths start below the hands' object,
    // which the hero carries on its camera).
    void Pose(const std::string& pose) {
        const auto clip = engine::AnimationClip::LoadFromFile(
            std::string(CONTENT_DIR) + "/animation/clips/Hands " + pose + ".json");
        ASSERT_TRUE(clip);
        for (const engine::TransformTrack& track : clip->tracks) {
            engine::GameObject* joint = hands->Find(track.path);
            ASSERT_NE(joint, nullptr) << track.path;
            joint->transform().SetLocalRotation(engine::AnimationClip::Sample(track.rotation, 0));
        }
    }

    engine::GameObject* hero = nullptr;
    engine::GameObject* hands = nullptr;
};

// Each hand is a palm with its wrist, four fingers of two joints and a thumb, a cuff and a sleeve,
// every one a renderer of its own whose material a skin can replace.
TEST_F(HandsRenderTest, EachHandHasItsPartsAsRenderers) {
    ASSERT_NE(hero, nullptr);
    for (const char* hand : {"Hands/Right Hand", "Hands/Left Hand"}) {
        SCOPED_TRACE(hand);
        for (const char* part :
             {"Palm", "Palm/Index", "Palm/Index/Index Tip", "Palm/Middle", "Palm/Middle/Middle Tip",
              "Palm/Ring", "Palm/Ring/Ring Tip", "Palm/Little", "Palm/Little/Little Tip",
              "Palm/Thumb", "Palm/Thumb/Thumb Tip", "Palm/Cuff", "Palm/Sleeve"}) {
            engine::GameObject* object = hero->Find(std::string(hand) + "/" + part);
            ASSERT_NE(object, nullptr) << part;
            const auto* renderer = object->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << part;
            EXPECT_TRUE(renderer->mesh) << part;
            EXPECT_EQ(renderer->sharedMaterials().size(), 1u) << part;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The four poses read apart on screen: the fist, its fingers curled away, is smaller than the
// open and the holding hand, and no two poses cover the same pixels.
TEST_F(HandsRenderTest, ThePosesHaveSilhouettesOfTheirOwn) {
    ASSERT_NE(hands, nullptr);
    std::map<std::string, Silhouette> shapes;
    Sheet sheet("hands", 480 / 2);
    for (const char* pose : {"Open", "Shoot", "Fist", "Hold"}) {
        ASSERT_NO_FATAL_FAILURE(Pose(pose));
        const engine::Texture picture = Shoot();
        shapes[pose] = Measure(picture);
        sheet.Add(picture);
        const Silhouette& shape = shapes[pose];
        SCOPED_TRACE(pose);
        // Both hands in the lower part of the picture, clear of its middle where enemies stand.
        EXPECT_GT(shape.area, 270 * 480 / 40);
        EXPECT_GT(shape.bottom, 480 / 2);
    }
    EXPECT_LT(shapes["Fist"].area, shapes["Hold"].area);
    EXPECT_LT(shapes["Fist"].area, shapes["Open"].area);
    for (const auto& [a, first] : shapes) {
        for (const auto& [b, second] : shapes) {
            if (a < b) {
                EXPECT_GT(Difference(first, second), 0.05) << a << " and " << b;
            }
        }
    }
}

}  // namespace
