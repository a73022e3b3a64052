#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Where the lines of a UTF-8 text break inside a width. Chinese (and other full-width) text may
// break between any two characters, other text between words only; a line never starts with a
// closing mark (，。！？、；：”）》 and the like) nor ends with an opening one (“（《), so the
// character beside it moves to the next line with it. A word wider than the whole line is cut
// between characters.
class LineBreaker {
  public:
    // The drawn width of a piece of one line, in the units of the wrap width.
    using Measure = std::function<float(std::string_view)>;

    // Fills `lines` with the lines of `text`: one per '\n', each split where it would pass
    // `wrapWidth` (0 or less: never). Spaces where a line wraps are dropped; spaces closing the
    // text stay, though they may pass the width, as they show nothing.
    static void Break(std::string_view text, float wrapWidth, const Measure& measure,
                      std::vector<std::string_view>& lines);
};

}  // namespace engine
