#pragma once

#include <memory>
#include <string_view>

namespace engine {

// Widths of text in the UI's font, with no window: what tools and tests lay texts out by, the
// same the drawer draws them with.
class FontMetrics {
  public:
    FontMetrics();
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // The drawn width of one line of text `size` pixels high.
    float Width(std::string_view text, float size);
    bool hasChineseGlyphs() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
