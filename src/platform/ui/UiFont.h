#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The UI's font in an ImGui atlas: a face with Chinese glyphs found on the system at run time
// (ImGui's built-in font, with a warning, when there is none). Only the glyphs of texts seen so
// far are rasterised, besides Latin; a text with new characters asks for a rebuild.
class UiFont {
  public:
    // Pixel height the glyphs are rasterised at; texts are scaled from it.
    static constexpr float kRasterSize = 64.0f;
    // The widest outline drawn, in atlas texels; wider ones are drawn this wide, so a thin
    // text's heavy outline cannot spread the atlas without bound.
    static constexpr float kMaxOutlineTexels = 8.0f;

    // The atlas texels an outline of `outlineWidth` round a text of `fontSize` spans (both in the
    // same units), within kMaxOutlineTexels.
    static float OutlineTexels(float outlineWidth, float fontSize);

    explicit UiFont(ImFontAtlas& atlas);

    // Notes the characters of a UTF-8 text; true when some are not in the atlas yet.
    bool Want(std::string_view text);
    // Notes an outline `texels` wide round some text; true when the glyphs need more room round
    // them than the atlas has.
    bool WantOutline(float texels);
    // Rasterises the atlas again with every character wanted so far. The caller uploads it.
    void Rebuild();

    ImFont* font() const { return font_; }
    // The drawn width of one line of text `size` pixels high.
    float Width(std::string_view text, float size) const;
    bool hasChineseGlyphs() const { return !fontData_.empty(); }
    const std::string& path() const { return path_; }

    // A font file with Chinese glyphs: fontconfig's choice for Chinese, else a known path of
    // Debian's CJK font packages. Sets the face index inside a collection (.ttc).
    static std::string FindChineseFontFile(int& faceIndex);

  private:
    ImFontAtlas& atlas_;
    ImFont* font_ = nullptr;
    std::string path_;
    int faceIndex_ = 0;
    // Transparent texels between glyphs: an outlined glyph is sampled up to twice its outline
    // beyond its edge (its quad grows by the outline, the ring reaches as far again), plus one
    // for filtering.
    int padding_ = 1;
    std::vector<unsigned char> fontData_;
    std::vector<bool> wanted_;
    std::vector<unsigned short> ranges_;
};

}  // namespace engine
