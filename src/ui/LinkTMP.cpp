/*
 * Turns a click into a line number from the pointer's height in the text, looks for a link tag on
 * that line and opens its address over https. The horizontal position plays no part.
 */
#include "ui/LinkTMP.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Links.h"

namespace game {

namespace {

constexpr std::string_view kOpen = "<link=\"";

// Lines are split at '\n' alone. Asking past the last line gives an empty view, and the last line
// needs no closing newline.
std::string_view Line(std::string_view text, int line) {
    for (int i = 0; i < line; ++i) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find('\n'));
}

}  // namespace

void LinkTMP::OnCreate() {
    if (!textMessage) textMessage = GetComponent<engine::Text>();
}

std::optional<std::string> LinkTMP::LinkOnLine(std::string_view text, int line) {
    if (line < 0) return std::nullopt;
    const std::string_view shown = Line(text, line);
    const size_t start = shown.find(kOpen);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view rest = shown.substr(start + kOpen.size());
    const size_t end = rest.find("\">");
    // An unclosed tag or an empty identifier counts as no link.
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(rest.substr(0, end));
}

void LinkTMP::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Text* text = textMessage.Get();
    const engine::RectTransform* rect =
        text ? text->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || text->fontSize <= 0.0f) return;
    // Lines run down from the top of the text's rect, a font size apart.
    const glm::vec2 local = rect->ScreenPointToLocalPoint(eventData.position);
    const int line = static_cast<int>(std::floor((rect->rect().max.y - local.y) / text->fontSize));
    const std::optional<std::string> link = LinkOnLine(text->text, line);
    if (!link || link->empty()) return;
    engine::Log::Info("Open link {}", *link);
    engine::OpenLink("https://" + *link);
}

}  // namespace game
