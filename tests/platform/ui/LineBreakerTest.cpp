/*
 * Checks where text breaks into lines when it is measured in pixels with a real font. Each case
 * sizes a text element's rect to hold one given piece of the text, lays the canvas out again and
 * breaks the text at the resulting width. The lines must match the expected ones exactly and,
 * unless the case opts out, fit the rect.
 */
#include "platform/ui/LineBreaker.h"

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UiLayout.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"

namespace {

struct WrapCase {
    std::string name;
    std::string text;
    // The rect holds this piece and a tenth of a line height more.
    std::string fitting;
    // Spaces at the end of a text stay in its last line, but the space or newline at a break
    // belongs to neither line: "Tap to shoot a web" gives "Tap to shoot" and "a web".
    std::vector<std::string> lines;
    // Whether every line fits; a closing mark may hang past the edge.
    bool inside = true;
};

// A text element on the canvas, laid out as the drawer lays it out, its lines measured with the
// UI's own font.
class LineBreakerTest : public testing_support::UiFixture,
                        public testing::WithParamInterface<WrapCase> {
  protected:
    LineBreakerTest() : font(atlas) {}

    // Declared before the font, whose constructor takes it: members are initialised in declaration
    // order.
    ImFontAtlas atlas;
    engine::UiFont font;
};

TEST_P(LineBreakerTest, BreaksInsideItsRect) {
    const WrapCase& c = GetParam();
    ASSERT_TRUE(font.hasChineseGlyphs()) << "install fonts-wqy-microhei";
    font.Want(c.text);
    font.Rebuild();

    engine::GameObject& object = Element("Guide Text", nullptr, AtCorner({20, 600}, {100, 200}));
    auto& text = object.AddComponent<engine::Text>();
    text.text = c.text;
    text.fontSize = 40;
    engine::UiLayout layout;
    layout.Build(engine);
    const float scale = layout.Find(object)->space.scale.y;
    const float size = text.fontSize * scale;
    const auto width = [&](std::string_view piece) { return font.Width(piece, size); };
    // Widths are measured in pixels but sizeDelta is in canvas units, hence the division. At scale
    // 2 the 40-unit font is 80 px, so the slack is 8 px, or 4 units: room for rounding, not for
    // another full-width character.
    object.GetComponent<engine::RectTransform>()->sizeDelta.x =
        (width(c.fitting) + 0.1f * size) / scale;
    layout.Build(engine);
    const engine::Rect rect = layout.Find(object)->screenRect;

    std::vector<std::string_view> lines;
    engine::LineBreaker::Break(text.text, rect.width(), width, lines);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
    // Trailing spaces show nothing.
    for (std::string_view line : lines) {
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        if (c.inside) {
            EXPECT_LE(width(line), rect.width()) << line;
        }
    }
}

// In the second case six characters fit, but the comma would then start line two, so 次 moves down
// with it and line one keeps five.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakerTest,
    testing::Values(
        WrapCase{"ChineseBreaksBetweenAnyTwoCharacters",
                 "以任何你想要的方式淘汰所有的敌人",
                 "以任何你想",
                 {"以任何你想", "要的方式淘", "汰所有的敌", "人"}},
        WrapCase{"ACommaTakesTheCharacterBeforeItToTheNextLine",
                 "现在再试一次，以任何你想要的方式淘汰所有的敌人",
                 "现在再试一次",
                 {"现在再试一", "次，以任何你", "想要的方式淘", "汰所有的敌人"}},
        WrapCase{"AnOpeningMarkGoesDownWithWhatItOpens",
                 "一二《三四》",
                 "一二《",
                 {"一二", "《三", "四》"}},
        WrapCase{"AnExclamationMarkStaysWithItsWord", "完美! ", "完美", {"完", "美! "}},
        WrapCase{"AClosingMarkHangsWhenNothingElseFits", "完美!", "完", {"完", "美!"}, false},
        WrapCase{"TrailingSpacesDoNotWrap", "点击射网     ", "点击射网", {"点击射网     "}},
        WrapCase{"TextThatFitsStaysOnOneLine",
                 "把两个敌人连在一起  ",
                 "把两个敌人连在一起",
                 {"把两个敌人连在一起  "}},
        WrapCase{"EnglishBreaksBetweenWords",
                 "Tap to shoot a web",
                 "Tap to shoot",
                 {"Tap to shoot", "a web"}},
        WrapCase{"AWordBesideChineseMovesWhole", "点击web射网", "点击we", {"点击", "web射", "网"}},
        WrapCase{"AWordWiderThanTheLineIsCut", "AWESOME!", "AWESO", {"AWESO", "ME!"}},
        WrapCase{"LineBreaksAreKept", "知道了\n以后再说", "以后再说", {"知道了", "以后再说"}}),
    testing_support::CaseName{});

}  // namespace
