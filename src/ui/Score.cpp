/*
 * Turns a headshot share into visible stars and a stored star count for the world.
 */
#include "ui/Score.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace game {

void Score::GetResult(float score) {
    auto star = [this](size_t index) -> engine::GameObject* {
        // A panel with fewer stars gives null here, so the missing ones are skipped while the
        // count is still stored.
        return index < starts.size() ? starts[index].Get() : nullptr;
    };
    for (size_t index : {size_t{1}, size_t{2}})
        if (engine::GameObject* hidden = star(index)) hidden->SetActive(false);
    const GameManager* manager = GameManager::Instance.Get();
    // World 1 is stored under "Score0", as is a result without a manager.
    const std::string key = "Score" + std::to_string((manager ? manager->world : 1) - 1);
    // A level without enemies gives 0/0, which earns nothing: the comparisons fail for it.
    if (score >= 0.3f) {
        if (engine::GameObject* second = star(1)) second->SetActive(true);
        engine().store().SetInt(key, 2);
    }
    // A score of 0.7 passes both checks, so 2 is written first and then replaced by 3.
    if (score >= 0.6f) {
        if (engine::GameObject* third = star(2)) third->SetActive(true);
        engine().store().SetInt(key, 3);
    }
}

}  // namespace game
