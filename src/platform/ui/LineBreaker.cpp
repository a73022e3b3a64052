#include "platform/ui/LineBreaker.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// The byte length of the UTF-8 character starting `text` (1 for a broken one) and its code
// point, U+FFFD when broken.
struct Character {
    char32_t code;
    size_t length;
};

Character Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || length > text.size()) return {U'\uFFFD', 1};
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {U'\uFFFD', 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

// Scripts written without spaces, and the full-width forms: a line may break on either side.
bool BreaksFreely(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFE30 && code <= 0xFE4F) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

// Marks that close what comes before them: never the first of a line.
bool ClosesPhrase(char32_t code) {
    static constexpr std::u32string_view kClosing = U"，。！？、；：”’）》」』】〉〕…·,.!?;:)]}%";
    return kClosing.find(code) != std::u32string_view::npos;
}

// Marks that open what follows them: never the last of a line.
bool OpensPhrase(char32_t code) {
    static constexpr std::u32string_view kOpening = U"“‘（《「『【〈〔([{";
    return kOpening.find(code) != std::u32string_view::npos;
}

std::string_view TrimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

// Splits one paragraph (no '\n') into lines no wider than `width` where it can.
void Wrap(std::string_view paragraph, float width, const LineBreaker::Measure& measure,
          std::vector<std::string_view>& lines) {
    while (true) {
        if (measure(TrimEnd(paragraph)) <= width) {
            lines.push_back(paragraph);
            return;
        }
        // The last place the line may break that still fits, else the last character that fits.
        size_t breakAt = 0;
        size_t fitsTo = 0;
        char32_t previous = 0;
        char32_t lastVisible = 0;
        for (size_t at = 0; at < paragraph.size();) {
            const Character next = Decode(paragraph.substr(at));
            if (at > 0) {
                const bool allowed =
                    !IsSpace(next.code) && !ClosesPhrase(next.code) && lastVisible != 0 &&
                    !OpensPhrase(lastVisible) &&
                    (IsSpace(previous) || BreaksFreely(previous) || BreaksFreely(next.code));
                if (measure(TrimEnd(paragraph.substr(0, at))) > width) break;
                fitsTo = at;
                if (allowed) breakAt = at;
            }
            previous = next.code;
            if (!IsSpace(next.code)) lastVisible = next.code;
            at += next.length;
        }
        size_t cut = breakAt;
        if (cut == 0) {
            // Nowhere to break: cut the word, letting closing marks hang past the edge.
            cut = std::max<size_t>(fitsTo, Decode(paragraph).length);
            while (cut < paragraph.size() && ClosesPhrase(Decode(paragraph.substr(cut)).code))
                cut += Decode(paragraph.substr(cut)).length;
        }
        lines.push_back(TrimEnd(paragraph.substr(0, cut)));
        paragraph.remove_prefix(cut);
        while (!paragraph.empty() && (paragraph.front() == ' ' || paragraph.front() == '\t'))
            paragraph.remove_prefix(1);
        if (paragraph.empty()) return;
    }
}

}  // namespace

void LineBreaker::Break(std::string_view text, float wrapWidth, const Measure& measure,
                        std::vector<std::string_view>& lines) {
    lines.clear();
    size_t start = 0;
    while (true) {
        const size_t stop = std::min(text.find('\n', start), text.size());
        const std::string_view paragraph = text.substr(start, stop - start);
        if (wrapWidth > 0.0f && !paragraph.empty())
            Wrap(paragraph, wrapWidth, measure, lines);
        else
            lines.push_back(paragraph);
        if (stop == text.size()) return;
        start = stop + 1;
    }
}

}  // namespace engine
