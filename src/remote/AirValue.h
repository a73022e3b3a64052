#pragma once

#include <functional>

#include "services/RemoteValue.h"

namespace game {

// One registered remote value: its default until a fetch, then the fetched value.
struct AirValue {
    RemoteValue value;
    std::function<void(const RemoteValue&)> fetchedCallback;
};

}  // namespace game
