/*
 * Checks where a text block's lower-left corner lands in its rect for six of the alignments.
 */
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

namespace {

using Anchor = engine::Text::Anchor;

class TextTest : public testing_support::UiFixture {};

TEST_F(TextTest, AlignmentPlacesTheBlockInItsRect) {
    auto& text = Create("Label").AddComponent<engine::Text>();
    const engine::Rect rect{{0, 0}, {100, 50}};
    struct Case {
        Anchor alignment;
        glm::vec2 corner;
    };
    // The corner follows from the space left over, 100 - 40 = 60 across and 50 - 10 = 40 up: none,
    // half or all of it.
    const Case cases[] = {
        {Anchor::UpperLeft, {0, 40}},     {Anchor::UpperRight, {60, 40}},
        {Anchor::MiddleCenter, {30, 20}}, {Anchor::MiddleLeft, {0, 20}},
        {Anchor::LowerCenter, {30, 0}},   {Anchor::LowerRight, {60, 0}},
    };
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        EXPECT_EQ(text.AlignedCorner(rect, {40, 10}), c.corner) << static_cast<int>(c.alignment);
    }
}

}  // namespace
