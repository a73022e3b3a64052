/*
 * Starts a scene, switches on every object that has a RectTransform, and measures its texts in
 * four passes: two languages by two text scales. Language and scale are set on the engine's own
 * TextTable, which Overflowing works from, so they must be set before each call. The grown counter
 * runs the other way: the test zeroes it, Overflowing adds to it, and the large passes check it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFitter.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiLayout.h"
#include "support/PlayedWorld.h"
#include "ui/AccessibilityPanel.h"

namespace text_layout_test {

using engine::TextTable;

// Recurses to the root before adding its own name, so a Title under Panel under Canvas reads
// Canvas/Panel/Title.
std::string PathOf(const engine::GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// Every panel of a scene, shown at once, laid out at both text sizes in both languages: each
// text, drawn as the drawer draws it, stays inside its rect.
class TextLayoutTest : public testing_support::PlayedWorldFixture,
                       public testing::WithParamInterface<std::string> {
  protected:
    // The texts drawn past their rects, one line each.
    std::vector<std::string> Overflowing(TextTable& table, engine::FontMetrics& font) {
        engine::UiLayout layout;
        layout.Build(engine);
        std::vector<std::string> overflowing;
        std::vector<std::string_view> lines;
        // Shown is handed this buffer and returns a view, so each view is used only within its own
        // turn of the loop and the report copies it.
        std::string buffer;
        const engine::TextFitter::Measure measure = [&font](std::string_view piece, float size) {
            return font.Width(piece, size);
        };
        for (const engine::UiNode& node : layout.nodes()) {
            const auto* text = node.object->GetComponent<engine::Text>();
            if (!text || !text->isActiveAndEnabled()) continue;
            const std::string_view shown = table.Shown(text->text, buffer);
            // Fit returns the size it settles on and fills lines; Fits then judges those same
            // lines at that size.
            const float size = engine::TextFitter::Fit(
                *text, shown, node.screenRect, node.space.scale.y, table.textScale, measure, lines);
            const glm::vec2 box = node.screenRect.size();
            // The authored size in screen units, plus half a unit of slack: a 20 font at scale 1.5
            // counts as grown only above 30.5.
            if (size > text->fontSize * node.space.scale.y + 0.5f) ++grown;
            if (!engine::TextFitter::Fits(lines, box, size, measure))
                overflowing.push_back(PathOf(*node.object) + ": \"" + std::string(shown) + "\"");
        }
        return overflowing;
    }
    int grown = 0;  // texts drawn larger than authored
};

TEST_P(TextLayoutTest, NoTextLeavesItsRectAtEitherSizeInEitherLanguage) {
    StartUp(GetParam());
    StepSeconds(1.0f);
    for (engine::RectTransform* element : engine.FindObjectsOfType<engine::RectTransform>(true))
        element->gameObject().SetActive(true);
    TextTable& table = *engine.GetSystem<TextTable>();
    engine::FontMetrics font;
    ASSERT_TRUE(font.hasChineseGlyphs()) << "install fonts-wqy-microhei";
    for (const TextTable::Language language :
         {TextTable::Language::Chinese, TextTable::Language::English}) {
        for (const float scale : {1.0f, game::AccessibilityPanel::kLargeTextScale}) {
            table.language = language;
            table.textScale = scale;
            grown = 0;
            const std::vector<std::string> overflowing = Overflowing(table, font);
            std::string list;
            for (const std::string& line : overflowing)
                list += "\n  " + line;
            EXPECT_TRUE(overflowing.empty())
                << (language == TextTable::Language::English ? "English" : "Chinese") << " at "
                << scale << ":" << list;
            // An empty overflow list would also pass if the scale had no effect, so more than 100
            // texts must really have grown.
            if (scale > 1.0f) {
                EXPECT_GT(grown, 100) << "large text draws most texts larger";
            }
        }
    }
}

// The scene name becomes the test's suffix, where Google Test accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, TextLayoutTest,
                         testing::Values("Start", "World1V1", "BossRushDocks"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace text_layout_test
