#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class Text;
}

namespace game {

// Opens the web page of the link clicked in a text. Links are marked in the text as
// <link="host/path">label</link>; the one clicked is the first on the line under the pointer.
class LinkTMP : public engine::Component, public engine::IPointerClickHandler {
  public:
    engine::Handle<engine::Text> textMessage;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The identifier of the first link on line `line` (from 0) of `text`, if any.
    static std::optional<std::string> LinkOnLine(std::string_view text, int line);

  protected:
    void OnCreate() override;
};

}  // namespace game
