#pragma once

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace game {

// One image of a template group, with the colour it was authored in. Authored as
// {"target": path, "defaultColor": colour}; without a colour the target's own is taken.
struct ImageElement {
    engine::Handle<engine::Image> target;
    engine::Color defaultColor;

    // The target's current colour becomes the default.
    void onTargetChanged() {
        if (target) defaultColor = target->color;
    }
    void ToDefault() { ChangeElementColor(defaultColor); }
    void ChangeElementColor(const engine::Color& color) {
        if (target) target->color = color;
    }
};

// The images of one group of widgets that a template recolours together.
struct UITemplate {
    std::vector<ImageElement> imageElements;

    void ResetToDefault() {
        for (ImageElement& element : imageElements)
            element.ToDefault();
    }
};

}  // namespace game

template <>
struct engine::FieldCodec<game::ImageElement> {
    static bool Read(const Json& in, game::ImageElement& out, FieldContext& context);
    static void Write(Json& out, const game::ImageElement& value, FieldContext& context);
};

template <>
struct engine::FieldCodec<game::UITemplate> {
    static bool Read(const Json& in, game::UITemplate& out, FieldContext& context);
    static void Write(Json& out, const game::UITemplate& value, FieldContext& context);
};
