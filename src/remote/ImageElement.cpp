/*
 * Converts image elements and their groups to and from JSON. A group has no object of its own: it
 * is a bare array of elements, each read by the ImageElement codec.
 */
#include "remote/ImageElement.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<game::ImageElement>::Read(const Json& in, game::ImageElement& out,
                                          FieldContext& context) {
    if (!in.is_object() || !in.contains("target")) {
        context.Error("expected {\"target\": path, \"defaultColor\": colour}");
        return false;
    }
    // The target has to be read before the colour, since a missing colour is taken from the
    // target.
    if (!FieldCodec<Handle<Image>>::Read(in["target"], out.target, context)) return false;
    if (!in.contains("defaultColor")) {
        // If the target handle is empty, `defaultColor` keeps the value it had.
        out.onTargetChanged();
        return true;
    }
    return FieldCodec<Color>::Read(in["defaultColor"], out.defaultColor, context);
}

void FieldCodec<game::ImageElement>::Write(Json& out, const game::ImageElement& value,
                                           FieldContext& context) {
    out = Json::object();
    FieldCodec<Handle<Image>>::Write(out["target"], value.target, context);
    // The colour is written even if it was originally taken from the target. Read back, it counts
    // as authored and no longer follows the image's own colour.
    FieldCodec<Color>::Write(out["defaultColor"], value.defaultColor, context);
}

bool FieldCodec<game::UITemplate>::Read(const Json& in, game::UITemplate& out,
                                        FieldContext& context) {
    return FieldCodec<std::vector<game::ImageElement>>::Read(in, out.imageElements, context);
}

void FieldCodec<game::UITemplate>::Write(Json& out, const game::UITemplate& value,
                                         FieldContext& context) {
    FieldCodec<std::vector<game::ImageElement>>::Write(out, value.imageElements, context);
}

}  // namespace engine
