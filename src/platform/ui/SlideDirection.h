#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Which way a slider's or scrollbar's value grows across its track.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline int AxisOf(SlideDirection direction) {
    return direction == SlideDirection::BottomToTop || direction == SlideDirection::TopToBottom ? 1
                                                                                                : 0;
}

inline bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// The rect of a control part's parent (a slider's fill area, a scrollbar's sliding area).
inline const RectTransform* ParentRectOf(const Handle<RectTransform>& part) {
    const RectTransform* rect = part.Get();
    const GameObject* parent = rect ? rect->gameObject().parent() : nullptr;
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace engine
