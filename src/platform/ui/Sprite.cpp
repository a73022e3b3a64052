/*
 * Converts sprites to and from JSON, using the shortest form that holds the value: null, a bare
 * path, or an object when only part of the image is shown.
 */
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<Sprite>::Read(const Json& in, Sprite& out, FieldContext& context) {
    if (in.is_null() || in.is_string()) {
        out = Sprite{in.is_string() ? in.get<std::string>() : std::string()};
        return true;
    }
    // The lookup runs only on objects; other types take the end iterator and fail the check below.
    const auto texture = in.is_object() ? in.find("texture") : in.end();
    if (!in.is_object() || texture == in.end() || !texture->is_string()) {
        context.Error("expected an image path, { \"texture\", \"uv\" } or null");
        return false;
    }
    // Built aside, so a bad uv leaves the caller's sprite untouched.
    Sprite sprite{texture->get<std::string>()};
    if (auto uv = in.find("uv"); uv != in.end()) {
        glm::vec4 corners;
        if (!FieldCodec<glm::vec4>::Read(*uv, corners, context)) return false;
        sprite.uv = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    out = std::move(sprite);
    return true;
}

void FieldCodec<Sprite>::Write(Json& out, const Sprite& value, FieldContext& context) {
    if (value.empty()) {
        out = nullptr;
    } else if (value.uv == Sprite{}.uv) {
        // The default uv is dropped, and Read restores it from Sprite's initialiser.
        out = value.texture;
    } else {
        out = {{"texture", value.texture}};
        FieldCodec<glm::vec4>::Write(
            out["uv"], {value.uv.min.x, value.uv.min.y, value.uv.max.x, value.uv.max.y}, context);
    }
}

}  // namespace engine
