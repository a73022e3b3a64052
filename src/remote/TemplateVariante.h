#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"

namespace game {

// The colour templates an AirTemplate chooses from: each maps a group name to the colours of
// that group's images, in order. Template 0 is the authored look and is never applied by colour.
// Authored as {"templates": [{"StartPanel": [colour, ...]}, ...]}.
struct TemplateVariante {
    using Template = std::map<std::string, std::vector<engine::Color>>;
    std::vector<Template> templates{Template{{"StartPanel", {engine::Color{}}}}};
};

}  // namespace game

template <>
struct engine::FieldCodec<game::TemplateVariante> {
    static bool Read(const Json& in, game::TemplateVariante& out, FieldContext& context);
    static void Write(Json& out, const game::TemplateVariante& value, FieldContext& context);
};
