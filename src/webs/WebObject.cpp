#include "webs/WebObject.h"

#include <glm/common.hpp>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "webs/WebSkin.h"

namespace game {

namespace {

constexpr float kGrowth = 5.0f;  // scale per second
// A long frame grows the web at most one 60 fps step past `scale`.
constexpr float kMostPastScale = kGrowth / 60.0f;
// The web shown when the skin's own is missing, or when the visual is told to change.
constexpr int kFallbackChild = 5;

}  // namespace

void WebObject::OnStart() {
    _originalScale = transform().localScale();
    transform().SetLocalScale(glm::vec3(0.0f));
}

void WebObject::OnUpdate() {
    if (!init) {
        init = true;
        ShowSkin();
    }
    const glm::vec3 size = transform().localScale();
    if (size.x > scale) return;
    const float step = kGrowth * engine().time().deltaTime();
    transform().SetLocalScale(glm::min(size + step, glm::vec3(scale + kMostPastScale)));
}

void WebObject::ShowSkin() {
    int skin = WebSkinIndex(engine());
    if (skin < 0) {
        engine::Log::Warning("WebObject \"{}\": skin {} read as skin 0", gameObject().name(), skin);
        skin = 0;
    }
    if (!change && ShowSkinChild(gameObject(), skin)) return;
    // Skin 4's web is child 5.
    const bool shown = ShowSkinChild(gameObject(), kFallbackChild - 1);
    if (!change || !shown)
        engine::Log::Warning("WebObject \"{}\": no web for skin {} among its {} children; {}",
                             gameObject().name(), change ? kFallbackChild - 1 : skin,
                             gameObject().childCount(),
                             shown ? "child 5 is shown" : "left as it is");
}

}  // namespace game
