/*
 * Paints a picture onto an image and its label, and turns pictures into JSON and back.
 */
#include "meta/Picture.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Text.h"

namespace game {

void Picture::ShowOn(engine::Image& image) const {
    image.color = color;
    for (const auto& child : image.gameObject().children()) {
        if (auto* text = child->GetComponent<engine::Text>()) {
            // The shop calls this every frame for its buttons, hence the comparison before the
            // string is copied.
            if (text->text != label) text->text = label;
            return;
        }
    }
}

}  // namespace game

bool engine::FieldCodec<game::Picture>::Read(const Json& in, game::Picture& out,
                                             FieldContext& context) {
    if (!in.is_object()) {
        context.Error("expected a picture { \"color\", \"label\" }");
        return false;
    }
    // Reading starts from the present value, so a key left out keeps what `out` held. Only a full
    // success is moved back: a good colour followed by a bad label changes nothing.
    game::Picture picture = out;
    if (auto color = in.find("color"); color != in.end()) {
        if (!FieldCodec<Color>::Read(*color, picture.color, context)) return false;
    }
    if (auto label = in.find("label"); label != in.end()) {
        if (!FieldCodec<std::string>::Read(*label, picture.label, context)) return false;
    }
    out = std::move(picture);
    return true;
}

void engine::FieldCodec<game::Picture>::Write(Json& out, const game::Picture& value,
                                              FieldContext& context) {
    out = Json::object();
    FieldCodec<Color>::Write(out["color"], value.color, context);
    out["label"] = value.label;
}
