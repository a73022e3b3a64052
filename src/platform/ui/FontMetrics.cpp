/*
 * Measures text without a window by owning a private ImGui atlas; Width rebuilds the font first
 * whenever Want asks for it.
 */
#include "platform/ui/FontMetrics.h"

#include <imgui.h>

#include "platform/ui/UiFont.h"

namespace engine {

struct FontMetrics::Impl {
    // Declared before font, whose constructor takes a reference to it.
    ImFontAtlas atlas;
    UiFont font{atlas};
};

FontMetrics::FontMetrics() : impl_(std::make_unique<Impl>()) {}

FontMetrics::~FontMetrics() = default;

float FontMetrics::Width(std::string_view text, float size) {
    if (impl_->font.Want(text)) impl_->font.Rebuild();
    return impl_->font.Width(text, size);
}

bool FontMetrics::hasChineseGlyphs() const {
    return impl_->font.hasChineseGlyphs();
}

}  // namespace engine
