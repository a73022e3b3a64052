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

    explicit UiFont(ImFontAtlas& atlas);

    // Notes the characters of a UTF-8 text; true when some are not in the atlas yet.
    bool Want(std::string_view text);
    // Rasterises the atlas again with every character wanted so far. The caller uploads it.
    void Rebuild();

    ImFont* font() const { return font_; }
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
    std::vector<unsigned char> fontData_;
    std::vector<bool> wanted_;
    std::vector<unsigned short> ranges_;
};

}  // namespace engine
