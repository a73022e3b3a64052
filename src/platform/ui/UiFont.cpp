/*
 * Keeps an ImGui atlas filled with the characters and outline room the UI's texts have asked for
 * so far. The constructor finds a font file, reads it into memory and builds once; after that
 * callers note needs through Want and WantOutline, and call Rebuild when either answers true.
 * Needs only grow: a character or padding once noted stays for later builds. The atlas holds
 * pointers into the file bytes and the glyph ranges, so both must stay alive as long as it may
 * build.
 */
#include "platform/ui/UiFont.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {

// ranges_ holds unsigned shorts and is passed where ImGui expects ImWchar, so a build with 32-bit
// characters must fail here.
static_assert(sizeof(ImWchar) == sizeof(unsigned short), "the atlas keeps 16-bit glyph ranges");

namespace {

#ifdef __EMSCRIPTEN__

// A page carries its font at the first of the known paths below: there is no font configuration
// to ask.
std::string FontconfigChoice(int&) {
    return {};
}

#else

// 中: a face that has it is taken to cover the UI's Chinese texts.
constexpr FcChar32 kChineseProbe = 0x4E2D;

// A private configuration, destroyed after the one question, so nothing of fontconfig's stays.
std::string FontconfigChoice(int& faceIndex) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    // FcFontMatch expects a pattern that has been through both substitutions, which apply the
    // configured aliases and fill in defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* charset = nullptr;
        int index = 0;
        // Fontconfig answers with its nearest face even when none covers Chinese, so the match
        // itself is checked for the probe character.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, kChineseProbe)) {
            // The path belongs to the match, so it is copied before the match is destroyed.
            found = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

#endif

// An unreadable file gives no bytes, which the constructor treats like a missing font.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> bytes = ReadRegularFile(path, error);
    if (!bytes) return {};
    return {bytes->begin(), bytes->end()};
}

}  // namespace

std::string UiFont::FindChineseFontFile(int& faceIndex) {
    faceIndex = 0;
    if (std::string chosen = FontconfigChoice(faceIndex); !chosen.empty()) return chosen;
    static const char* const kKnownPaths[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/arphic/uming.ttc",
    };
    for (const char* path : kKnownPaths) {
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}

// One flag for each 16-bit code point. The build at the end sets font_, so Width can be used
// straight after construction.
UiFont::UiFont(ImFontAtlas& atlas) : atlas_(atlas), wanted_(0x10000, false) {
    path_ = FindChineseFontFile(faceIndex_);
    if (!path_.empty()) fontData_ = ReadFile(path_);
    if (fontData_.empty())
        Log::Warning("UI font: no font with Chinese glyphs found ({}); texts use ImGui's font",
                     path_.empty() ? "install fonts-wqy-microhei" : "cannot read " + path_);
    else
        Log::Info("UI font: {}", path_);
    Rebuild();
}

// A character counts as new only once: asking again returns false even if Rebuild has not run, so
// a true answer must not be dropped.
bool UiFont::Want(std::string_view text) {
    bool added = false;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        unsigned int codepoint = 0;
        const int length = ImTextCharFromUtf8(&codepoint, cursor, end);
        if (length <= 0) break;
        cursor += length;
        // The atlas holds the basic plane only (ImWchar is 16 bits).
        if (codepoint < wanted_.size() && !wanted_[codepoint]) {
            wanted_[codepoint] = true;
            added = true;
        }
    }
    return added;
}

float UiFont::Width(std::string_view text, float size) const {
    return font_->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

float UiFont::OutlineTexels(float outlineWidth, float fontSize) {
    if (outlineWidth <= 0.0f || fontSize <= 0.0f) return 0.0f;
    // A width of 2 on a size of 32 gives 4 texels; 8 on 32 would give 16 and is held at 8.
    return std::min(outlineWidth / fontSize * kRasterSize, kMaxOutlineTexels);
}

bool UiFont::WantOutline(float texels) {
    if (texels <= 0.0f) return false;
    // 4 texels ask for a padding of 10, and the widest outline, 8, for 18.
    const int padding = static_cast<int>(std::ceil(2.0f * texels)) + 2;
    if (padding <= padding_) return false;
    padding_ = padding;
    return true;
}

void UiFont::Rebuild() {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(atlas_.GetGlyphRangesDefault());
    // Zero is left out because it ends a glyph range list.
    for (unsigned int codepoint = 1; codepoint < wanted_.size(); ++codepoint) {
        if (wanted_[codepoint]) builder.AddChar(static_cast<ImWchar>(codepoint));
    }
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    // The atlas reads the ranges while building, so they live as long as it does.
    ranges_.assign(ranges.begin(), ranges.end());

    // Clear drops the old fonts, so ImFont pointers taken earlier become invalid and must be
    // fetched again through font().
    atlas_.Clear();
    atlas_.TexGlyphPadding = padding_;
    atlas_.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    if (fontData_.empty()) {
        ImFontConfig config;
        config.SizePixels = kRasterSize;
        font_ = atlas_.AddFontDefault(&config);
    } else {
        ImFontConfig config;
        // The bytes stay with fontData_; otherwise the atlas would free the vector's memory when
        // cleared.
        config.FontDataOwnedByAtlas = false;
        config.FontNo = faceIndex_;
        font_ = atlas_.AddFontFromMemoryTTF(fontData_.data(), static_cast<int>(fontData_.size()),
                                            kRasterSize, &config, ranges_.data());
    }
    atlas_.Build();
}

}  // namespace engine
