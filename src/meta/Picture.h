#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace game {

// A small picture of the menus: a colour and a short label ("已装备", "广告"), drawn by an
// image and the text child it may have.
struct Picture {
    engine::Color color{1, 1, 1, 1};
    std::string label;

    // Colours `image` and writes the label into its first text child, when it has one; a
    // label already there is not written again.
    void ShowOn(engine::Image& image) const;
};

// Shows or hides an object that may be gone.
inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace game

// {"color": colour, "label": text}; either may be left out.
template <>
struct engine::FieldCodec<game::Picture> {
    static bool Read(const Json& in, game::Picture& out, FieldContext& context);
    static void Write(Json& out, const game::Picture& value, FieldContext& context);
};
