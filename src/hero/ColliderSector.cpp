/*
 * Converts a sector between JSON and its four authored fields: Tag, EvaluateTime, BoxSize and
 * enabled. The event and the detection state stay out of the data in both directions.
 */
#include "hero/ColliderSector.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<game::ColliderSector>::Read(const Json& in, game::ColliderSector& out,
                                            FieldContext& context) {
    if (!in.is_object()) {
        context.Error("a sector is an object with Tag, EvaluateTime, BoxSize and enabled");
        return false;
    }
    // Reading into a temporary leaves out untouched on failure. A missing key takes the default,
    // so a sector without BoxSize gets 2 by 2 by 2.
    game::ColliderSector sector;
    // The &= does not short-circuit, so later fields are still read after one fails.
    bool ok = true;
    if (const auto tag = in.find("Tag"); tag != in.end())
        ok &= FieldCodec<std::string>::Read(*tag, sector.Tag, context);
    if (const auto time = in.find("EvaluateTime"); time != in.end())
        ok &= FieldCodec<float>::Read(*time, sector.EvaluateTime, context);
    if (const auto size = in.find("BoxSize"); size != in.end())
        ok &= FieldCodec<glm::vec3>::Read(*size, sector.BoxSize, context);
    if (const auto enabled = in.find("enabled"); enabled != in.end())
        ok &= FieldCodec<bool>::Read(*enabled, sector.enabled, context);
    if (!ok) return false;
    // Copying field by field preserves the subscribers and detection state that out already holds.
    out.Tag = std::move(sector.Tag);
    out.EvaluateTime = sector.EvaluateTime;
    out.BoxSize = sector.BoxSize;
    out.enabled = sector.enabled;
    return true;
}

void FieldCodec<game::ColliderSector>::Write(Json& out, const game::ColliderSector& value,
                                             FieldContext& context) {
    out = Json::object();
    FieldCodec<std::string>::Write(out["Tag"], value.Tag, context);
    FieldCodec<float>::Write(out["EvaluateTime"], value.EvaluateTime, context);
    FieldCodec<glm::vec3>::Write(out["BoxSize"], value.BoxSize, context);
    FieldCodec<bool>::Write(out["enabled"], value.enabled, context);
}

}  // namespace engine
