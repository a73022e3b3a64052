#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"

namespace game {

// The colours an AirColor chooses from; authored as {"colors": [...]}.
struct ColorsVariante {
    std::vector<engine::Color> colors{engine::Color{}};
};

}  // namespace game

template <>
struct engine::FieldCodec<game::ColorsVariante> {
    static bool Read(const Json& in, game::ColorsVariante& out, FieldContext& context);
    static void Write(Json& out, const game::ColorsVariante& value, FieldContext& context);
};
