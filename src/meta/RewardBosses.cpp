/*
 * Offers a special world of boss fights in exchange for a rewarded advert, or closes the offer.
 * The advert's answer comes through a callback: when it succeeds, the world and level to return to
 * are stored first, and then the game manager opens the special scene. A failed showing is only
 * reported to analytics, and progress stays as it was.
 */
#include "meta/RewardBosses.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "remote/AirGameVersionManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/VexloMax.h"
#include "ui/UI.h"

namespace game {

void RewardBosses::PlaySpecialWorld(const std::string& playSceneName) {
    const engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !scenes->FindBuildScene(playSceneName)) {
        engine::Log::Error("RewardBosses: the build has no scene \"{}\"; no special world opens",
                           playSceneName);
        return;
    }
    VexloMax::ShowRewarded(
        engine(),
        [self = engine::Handle<RewardBosses>(this), playSceneName](const std::string& status,
                                                                   const std::string&, int) {
            // The later "success" of a watched advert finds this scene gone: nothing to do.
            RewardBosses* offer = self.Get();
            GameManager* manager = GameManager::Instance.Get();
            // The callback holds a handle, not a bare pointer, since the offer may be gone by the
            // time the advert answers.
            if (!offer || !manager || (status != "succeeded" && status != "fail")) return;
            GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get();
            if (status == "fail") {
                if (analytics)
                    analytics->PushAdEvent(AdAction::FailedToShow, AdType::RewardedVideo);
                return;
            }
            engine::KeyValueStore& store = offer->engine().store();
            // The visit returns to the next world, except from the last, which has none after it.
            const int worlds =
                AirGameVersionManager::currentGameVersionScenesCount(offer->engine());
            // With 5 worlds, a win in world 3 stores 4, since 3 < 4; a win in world 4 stores 4
            // again, since 4 < 4 fails.
            store.SetInt("My World",
                         manager->world < worlds - 1 ? manager->world + 1 : manager->world);
            store.SetInt("Level", 1);
            if (analytics) analytics->PushAdEvent(AdAction::Shown, AdType::RewardedVideo);
            manager->PlaySpecialWorld(playSceneName);
        },
        "PlayingBossLevels:" + playSceneName, 0);
}

void RewardBosses::Continue() {
    gameObject().SetActive(false);
    const GameManager* manager = GameManager::Instance.Get();
    // The UI is given the world counted from 0, so world 1 passes 0.
    if (UI* ui = UI::Instance.Get(); ui && manager) ui->BossKilled(manager->world - 1);
}

}  // namespace game
