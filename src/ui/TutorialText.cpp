/*
 * Decides once, at start, whether this element stays, from its two flags and the level; without a
 * manager the level counts as 0.
 */
#include "ui/TutorialText.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace game {

void TutorialText::OnStart() {
    const GameManager* manager = GameManager::Instance.Get();
    const int level = manager ? manager->level : 0;
    const bool firstLevel = manager && manager->world == 1 && level == 1;
    // Tested first, so a slider goes in level 5 of any world, even with text set.
    if (slider && level == 5) {
        gameObject().SetActive(false);
        return;
    }
    if (text) {
        if (firstLevel) {
            engine().Destroy(gameObject());
        } else if (engine::Text* label = GetComponent<engine::Text>()) {
            label->SetEnabled(true);
        }
    } else if (firstLevel) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
