/*
 * Switches between alternative objects by a fetched index. OnCreate registers `defaultIndex` as
 * the value's default, a fetch leads through onFetchedComplete to TestVariable, and Show sets the
 * active state of the objects.
 */
#include "remote/AirVariante.h"

#include <algorithm>

#include "remote/Variants.h"

namespace game {

void AirVariante::OnCreate() {
    if (ValueName.empty()) return;
    const engine::Handle<AirVariante> self = this;
    airValue = {defaultIndex, [self](const RemoteValue& value) {
                    if (self) self->onFetchedComplete(value);
                }};
    RegisterVariant(ValueName, airValue);
}

void AirVariante::onFetchedComplete(const RemoteValue& value) {
    if (const auto index = RemoteIndex(value, "AirVariante", ValueName)) TestVariable(*index);
}

void AirVariante::TestVariable(int index) {
    const int count = static_cast<int>(varitantes.size());
    // With three alternatives, 5 becomes 2. An empty list gives -1, which ends in a Show that has
    // nothing to walk.
    if (index >= count) index = count - 1;
    // 0 is the authored choice, not the first alternative.
    Show(index <= 0 ? defaultIndex : index);
}

void AirVariante::Show(int index) {
    for (int i = 0; i < static_cast<int>(varitantes.size()); ++i) {
        // An empty entry keeps its position, so the indices of the others do not shift.
        if (engine::GameObject* alternative = varitantes[i].Get())
            alternative->SetActive(i == index);
    }
}

}  // namespace game
