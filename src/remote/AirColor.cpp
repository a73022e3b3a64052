/*
 * Turns a fetched number into a colour and hands it to the listeners of `airColorEvent`. OnCreate
 * registers the value under `ValueName`, the fetch calls back into onFetchedComplete, and
 * TestVariable picks the colour.
 */
#include "remote/AirColor.h"

#include <algorithm>

#include "remote/Variants.h"

namespace game {

void AirColor::OnCreate() {
    if (ValueName.empty()) return;
    const engine::Handle<AirColor> self = this;
    // No default value: until a value is fetched the authored colour stays.
    airValue = {{}, [self](const RemoteValue& value) {
                    if (self) self->onFetchedComplete(value);
                }};
    RegisterVariant(ValueName, airValue);
}

void AirColor::onFetchedComplete(const RemoteValue& value) {
    // Without a usable index no event is raised, so listeners keep their colour.
    if (const auto index = RemoteIndex(value, "AirColor", ValueName)) TestVariable(*index);
}

void AirColor::TestVariable(int index) {
    const std::vector<engine::Color>& colors = colorTempleteVariante.colors;
    if (colors.empty()) {
        ReturnToDefault();
        return;
    }
    // With three colours, 5 gives the last one and -1 the first. The empty list was handled above,
    // so the upper bound is at least 0.
    airColorEvent.Invoke(colors[std::clamp(index, 0, static_cast<int>(colors.size()) - 1)]);
}

}  // namespace game
