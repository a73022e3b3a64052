/*
 * Flies copies of a picture from the pointer out to random nearby points and then on to one HUD
 * icon. The icon's screen point is read once, at creation; StartBurst records a burst in screen
 * pixels, and OnUpdate moves each visible copy frame by frame until it stands on the icon and is
 * hidden. A finished burst stays in coinsEffect, its hidden copies skipped.
 */
#include "meta/FlyToCounter.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// `from` moved towards `to` by at most `step`, never past it.
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float step) {
    const glm::vec2 offset = to - from;
    const float distance = glm::length(offset);
    // Returns `to` itself on the last step, so OnUpdate can test arrival with ==. From (0, 0) to
    // (30, 40) the distance is 50: a step of 10 gives (6, 8), a step of 50 or more gives (30, 40).
    return distance <= step || distance == 0.0f ? to : from + offset / distance * step;
}

}  // namespace

void FlyToCounter::OnCreate() {
    const engine::GameObject* icon = engine().FindWithTag(look_.iconTag);
    const auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log::Error("{}: no UI element is tagged \"{}\"; bursts fly to the corner",
                           gameObject().name(), look_.iconTag);
        return;
    }
    _coinPoint = rect->screenRect().center();
}

void FlyToCounter::StartBurst() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !coin) return;
    CounterBurst burst;
    const glm::vec2 touch = engine().pointer().position();
    const float screenHeight = static_cast<float>(engine().screen().height);
    for (int i = 0; i < coinCount; ++i) {
        engine::GameObject* copy = scenes->Instantiate(coin, &gameObject());
        // Skipping before the lists grow keeps all four the same length.
        if (!copy) continue;
        copy->transform().SetLocalScale(glm::vec3(look_.scale));
        copy->SetActive(true);
        Place(*copy, touch);
        // A random point inside the unit circle: by rejection, so every point is as likely.
        glm::vec2 u;
        do {
            u = {engine().random().Range(-1.0f, 1.0f), engine().random().Range(-1.0f, 1.0f)};
        } while (glm::dot(u, u) > 1.0f);
        const glm::vec2 scatter = touch + u * 0.1f * screenHeight;
        burst.coins.emplace_back(copy);
        burst.setTarget.push_back(false);
        burst.targets.emplace_back(scatter, 0.0f);
        burst.positions.push_back(touch);
    }
    burst.start = true;
    coinsEffect.push_back(std::move(burst));
}

void FlyToCounter::OnUpdate() {
    // Pixels covered this frame at one screen height per second: 0.02 s at 1000 px gives 20, so a
    // scattering copy with b = 2 moves at most 2 px.
    const float frame = engine().time().deltaTime() * static_cast<float>(engine().screen().height);
    engine::Random& random = engine().random();
    for (CounterBurst& burst : coinsEffect) {
        if (!burst.start) continue;
        for (std::size_t i = 0; i < burst.coins.size(); ++i) {
            engine::GameObject* copy = burst.coins[i].Get();
            if (!copy || !copy->activeSelf()) continue;
            glm::vec2& at = burst.positions[i];
            if (at == _coinPoint) {
                copy->SetActive(false);
                continue;
            }
            const glm::vec2 scatter(burst.targets[i]);
            // A latch: once set, the copy heads for the icon and never turns back to its scatter
            // point.
            if (glm::distance(at, scatter) <= 0.01f) burst.setTarget[i] = true;
            const int b = random.Range(1, 5), c = random.Range(1, 5);
            at = burst.setTarget[i]
                     ? MoveTowards(at, _coinPoint,
                                   frame * static_cast<float>(c) * look_.counterSpeed)
                     : MoveTowards(at, scatter, frame * static_cast<float>(b) * 0.05f);
            Place(*copy, at);
        }
    }
}

void FlyToCounter::Place(engine::GameObject& copy, glm::vec2 screenPoint) const {
    auto* rect = copy.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::UiSpace parent = engine::LayoutSpaceOf(gameObject());
    // Anchors at 0 measure anchoredPosition from the parent rect's min corner, hence the
    // subtraction.
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->anchoredPosition = parent.ToLocal(screenPoint) - parent.rect.min;
}

}  // namespace game
