/*
 * Reads and writes the colour list as an object with a single "colors" key, leaving the array
 * itself to the vector codec. An input without that key is reported and leaves the output
 * untouched.
 */
#include "remote/ColorsVariante.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<game::ColorsVariante>::Read(const Json& in, game::ColorsVariante& out,
                                            FieldContext& context) {
    if (!in.is_object() || !in.contains("colors")) {
        context.Error("expected {\"colors\": [...]}");
        return false;
    }
    return FieldCodec<std::vector<Color>>::Read(in["colors"], out.colors, context);
}

void FieldCodec<game::ColorsVariante>::Write(Json& out, const game::ColorsVariante& value,
                                             FieldContext& context) {
    out = Json::object();
    FieldCodec<std::vector<Color>>::Write(out["colors"], value.colors, context);
}

}  // namespace engine
