#pragma once

#include <string>

namespace game {

// Marks a registered component field as a remote value (`.Attribute(AirValueAttribute())` after
// its `.Field`): the registry's scan registers it with its current value as default and writes
// the fetched value back. Its key is the field's name, or `valueName` when one is given.
struct AirValueAttribute {
    bool customeName = false;
    std::string valueName;

    AirValueAttribute() = default;
    explicit AirValueAttribute(std::string name) : customeName(true), valueName(std::move(name)) {}
};

}  // namespace game
