#include <imgui.h>

#include "platform/ui/UiFont.h"
#include "support/EngineFixture.h"

namespace {

class UiFontTest : public testing_support::EngineFixture {};

// Glyphs come in as texts ask for them, not the whole Chinese range at once.
TEST_F(UiFontTest, RasterisesOnlyTheCharactersOfTextsSeen) {
    ImFontAtlas atlas;
    engine::UiFont font(atlas);
    ASSERT_TRUE(font.hasChineseGlyphs()) << "install fonts-wqy-microhei";
    EXPECT_NE(font.font()->FindGlyphNoFallback('A'), nullptr);
    EXPECT_EQ(font.font()->FindGlyphNoFallback(u'开'), nullptr);

    EXPECT_TRUE(font.Want("开始 3"));
    EXPECT_FALSE(font.Want("始开"));  // nothing new
    font.Rebuild();
    EXPECT_NE(font.font()->FindGlyphNoFallback(u'开'), nullptr);
    EXPECT_NE(font.font()->FindGlyphNoFallback(u'始'), nullptr);
    EXPECT_EQ(font.font()->FindGlyphNoFallback(u'戏'), nullptr);
    // Broken UTF-8 is read as the replacement character, without harm.
    font.Want(std::string_view("\xE5\xBC", 2));
    font.Rebuild();
    EXPECT_NE(font.font()->FindGlyphNoFallback(u'始'), nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
