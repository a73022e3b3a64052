#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"
#include "remote/AirValue.h"
#include "remote/ColorsVariante.h"

namespace game {

// Raises a colour event with the colour of `colorTempleteVariante` a remote whole number picks
// (clamped into the list; 0 is the first colour), or `defaultColor` when the list is empty.
class AirColor : public engine::Component {
  public:
    std::string ValueName;
    ColorsVariante colorTempleteVariante;
    engine::UiEvent<engine::Color> airColorEvent;
    engine::Color defaultColor;
    AirValue airValue;

    void onFetchedComplete(const RemoteValue& value);
    void TestVariable(int index);
    void ReturnToDefault() { airColorEvent.Invoke(defaultColor); }

  protected:
    void OnCreate() override;
};

}  // namespace game
