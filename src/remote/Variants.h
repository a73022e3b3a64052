#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "remote/AirValue.h"
#include "services/RemoteValue.h"

namespace game {

// A fetched value read as the index a variant component wants; one that is no whole number is
// logged, naming the component type and its key, and answers nothing.
inline std::optional<int> RemoteIndex(const RemoteValue& value, std::string_view type,
                                      std::string_view key) {
    const std::optional<int> index = value.ToInt();
    if (!index)
        engine::Log::Error("{} {}: \"{}\" is no whole number; nothing changes", type, key,
                           value.ToString());
    return index;
}

// Registers a variant component's key with the scene's registry; none there is logged.
void RegisterVariant(const std::string& key, const AirValue& airValue);

}  // namespace game
