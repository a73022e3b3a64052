/*
 * Tells the global component registry which UI component types exist and which of their members
 * data can name. Enum spellings go in first, then each type with its chain of fields and
 * properties. Two helpers add the members that several types inherit from Graphic or Selectable
 * and hand the builder back, so the chain goes on with the type's own members. The strings are the
 * names used in data and are independent of the C++ names: a member can be renamed freely, but
 * changing its string stops existing data from matching.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// The fields every drawn element has.
template <class G>
ComponentTypeBuilder<G> WithGraphicFields(ComponentTypeBuilder<G> type) {
    // The members belong to the base, so G must derive from Graphic. The builder comes back typed
    // for G, which lets the caller chain fields that only G has.
    return type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

// The fields every pressable control has.
template <class S>
ComponentTypeBuilder<S> WithSelectableFields(ComponentTypeBuilder<S> type) {
    // Works like WithGraphicFields, for types derived from Selectable. A field added here appears
    // in each control that is registered through it.
    return type.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

// C++ keeps no enumerator names at run time, so each spelling is paired with its value by hand; a
// new enumerator needs its own entry here to have a name in data.
void RegisterEnumNames(ComponentRegistry& registry) {
    registry.Enum<Image::Type>({{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}});
    registry.Enum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                      {"Vertical", Image::FillMethod::Vertical},
                                      {"Radial360", Image::FillMethod::Radial360}});
    registry.Enum<Text::Anchor>({{"UpperLeft", Text::Anchor::UpperLeft},
                                 {"UpperCenter", Text::Anchor::UpperCenter},
                                 {"UpperRight", Text::Anchor::UpperRight},
                                 {"MiddleLeft", Text::Anchor::MiddleLeft},
                                 {"MiddleCenter", Text::Anchor::MiddleCenter},
                                 {"MiddleRight", Text::Anchor::MiddleRight},
                                 {"LowerLeft", Text::Anchor::LowerLeft},
                                 {"LowerCenter", Text::Anchor::LowerCenter},
                                 {"LowerRight", Text::Anchor::LowerRight}});
    registry.Enum<Text::Overflow>(
        {{"Wrap", Text::Overflow::Wrap}, {"Overflow", Text::Overflow::Overflow}});
    registry.Enum<SlideDirection>({{"LeftToRight", SlideDirection::LeftToRight},
                                   {"RightToLeft", SlideDirection::RightToLeft},
                                   {"BottomToTop", SlideDirection::BottomToTop},
                                   {"TopToBottom", SlideDirection::TopToBottom}});
}

}  // namespace

// Each statement registers one type and chains its members onto the builder that Register returns.
// A member left out of its chain has no name in the registry, so data cannot set it.
void RegisterUiComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    RegisterEnumNames(registry);
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
    // These feed the values a UiNode carries. Alpha multiplies down the tree, so a group at 0.5
    // inside another at 0.5 draws its content at 0.25.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    // Registered without fields: the name alone lets data put the component on an object.
    registry.Register<RectMask2D>("RectMask2D");
    WithGraphicFields(registry.Register<Image>("Image"))
        .Field("sprite", &Image::sprite)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount);
    WithGraphicFields(registry.Register<RawImage>("RawImage")).Field("texture", &RawImage::texture);
    // The font size and outline width share one unit, since the atlas outline comes from their
    // ratio: a width of 2 takes 4 texels at size 32 but 2 at size 64.
    WithGraphicFields(registry.Register<Text>("Text"))
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth);
    WithSelectableFields(registry.Register<Button>("Button")).Field("onClick", &Button::onClick);
    // The value is a property, read and set through a pair of methods, while the limits around it
    // are plain fields written directly.
    WithSelectableFields(registry.Register<Slider>("Slider"))
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("onValueChanged", &Slider::onValueChanged);
    // The state is private to Toggle, so it goes through accessors. SetIsOn would raise
    // onValueChanged, so the setter without notification is bound instead, and applying data is
    // not reported as a change. For the event itself, data holds only the persistent calls;
    // listeners added by code are not written.
    WithSelectableFields(registry.Register<Toggle>("Toggle"))
        .Field("graphic", &Toggle::graphic)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged);
    // As with the slider, the value goes through its accessor pair, while the size is a plain
    // field.
    WithSelectableFields(registry.Register<Scrollbar>("Scrollbar"))
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("size", &Scrollbar::size)
        .Property("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
    // Registered without the Selectable helper, so data has no interactable flag or state colours
    // for it.
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("snap", &ScrollRect::snap)
        .Field("snapSpeed", &ScrollRect::snapSpeed)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
    registry.Register<EventSystem>("EventSystem")
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
