#include "app/AutoPlayBot.h"

#include <iostream>

#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "flow/GameManager.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "meta/BoxPanel.h"
#include "meta/Card.h"
#include "meta/DailyConnectionRewardsHandler.h"
#include "meta/KeyFirstTimeManager.h"
#include "meta/Skin.h"
#include "meta/SkinPanel.h"
#include "people/GirlPoint.h"
#include "people/PeopleFall.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "props/CageHandler.h"
#include "services/PhysicsLayers.h"
#include "services/VexloGdpr.h"
#include "ui/RatePopupHandler.h"
#include "ui/TutorialVedios.h"
#include "ui/UI.h"
#include "weapons/Bomb.h"
#include "weapons/BowArrow.h"
#include "weapons/Cannon.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebRope.h"

namespace app {

namespace {

bool Shown(const engine::Handle<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

// A bomb is marked hit as soon as a shot is fired at it, but that rope may be undone before it
// arrives: only a rope still flying to a projectile deals with it.
bool RopeOnItsWayTo(const game::Player& player, const engine::GameObject& projectile) {
    const game::HookRope* rope = player._hookRope.Get();
    return rope && rope->HittedObject_FirstShoot.Get() == &projectile;
}

}  // namespace

bool AutoPlayBot::wonAll() const {
    return wins_ >= levels_;
}

void AutoPlayBot::BeginFrame() {
    const bool steady = CameraSteady();
    const game::GameManager* manager = game::GameManager::Instance.Get();
    const game::Player* player = game::Player::Instance.Get();
    if (!manager || !player || manager->startScene || Loading()) return;
    if (level_ != manager) {
        level_ = game::GameManager::Instance;
        current_ = {manager->world, manager->level};
        levelStartFrame_ = engine_.time().frameCount();
        finished_ = false;
        kettlebellTied_ = false;
    }
    // Real time: a panel that freezes the game is tapped away all the same.
    const float now = engine_.time().unscaledTime();
    if (now - lastTap_ < tapSpacing) return;
    if (const auto at = Choose(*manager, *player, steady)) Tap(*at);
}

std::optional<glm::vec2> AutoPlayBot::StartButton() const {
    const game::UI* ui = game::UI::Instance.Get();
    return ui && Shown(ui->startPanel) ? ButtonIn(ui->startPanel) : std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::ConsentButton() const {
    const game::VexloGdpr* consent = game::VexloGdpr::Instance.Get();
    return consent && Shown(consent->panel) ? ButtonIn(consent->panel) : std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::GuideCloseButton() const {
    // The clip's panel is closed, as most players do; first, as it draws over the HUD's panels:
    // the rating prompt of a second start can open beneath it, out of a tap's reach.
    if (const game::TutorialVedios* guide = game::TutorialVedios::Instance.Get();
        guide && Shown(guide->videoPanel))
        return ButtonIn(guide->videoPanel);
    // The first key's guidance freezes the game until it is closed.
    if (const game::KeyFirstTimeManager* guidance = game::KeyFirstTimeManager::Instance.Get();
        guidance && Shown(guidance->panel))
        return ButtonIn(guidance->panel);
    // The rating prompt is turned down, as most players do.
    if (const game::RatePopupHandler* prompt = game::RatePopupHandler::Instance.Get();
        prompt && Shown(prompt->popup))
        return ButtonIn(prompt->popup, "Cancel Button");
    return std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::MenuPopupCloseButton() const {
    // The daily challenges open by themselves once after a first completion: closed.
    if (const game::DailyChallengesHandler* challenges =
            game::DailyChallengesHandler::Instance.Get();
        challenges && Shown(challenges->dcPanel))
        return ButtonIn(challenges->dcPanel, "Card/Close Button");
    // The login calendar opens over the start menu: closed unclaimed.
    if (const game::DailyConnectionRewardsHandler* calendar =
            game::DailyConnectionRewardsHandler::Instance.Get();
        calendar && Shown(calendar->popup))
        return ButtonIn(calendar->popup, "Card/Close Button");
    return std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::PopupCloseButton() const {
    if (const auto guide = GuideCloseButton()) return guide;
    return MenuPopupCloseButton();
}

std::optional<glm::vec2> AutoPlayBot::NextEnemyHead() const {
    const game::Player* player = game::Player::Instance.Get();
    return player ? EnemyHead(*player) : std::nullopt;
}

int AutoPlayBot::EnemiesStanding() const {
    const game::Player* player = game::Player::Instance.Get();
    if (!player) return 0;
    const int stop = player->enemyNumber;
    if (stop < 0 || stop >= static_cast<int>(player->enemies.size()) || !player->enemies[stop])
        return 0;
    int standing = 0;
    for (const game::Enemy* enemy : player->enemies[stop]->GetComponentsInChildren<game::Enemy>())
        standing += enemy->killed ? 0 : 1;
    return standing;
}

bool AutoPlayBot::Loading() const {
    for (const game::GameManager* controller : engine_.FindObjectsOfType<game::GameManager>())
        if (controller->startScene) return true;
    return false;
}

bool AutoPlayBot::CameraSteady() {
    const engine::Camera* camera = engine::Camera::Main(engine_);
    if (!camera) return false;
    const glm::vec3 forward = camera->transform().forward();
    const glm::vec3 position = camera->transform().position();
    // Under a degree and a half and five centimetres since the frame before: a point aimed at
    // now is then off by less than the aim's forgiving radius when the shot is cast.
    const bool steady = glm::dot(forward, lastForward_) > 0.99966f &&
                        glm::distance(position, lastPosition_) < 0.05f;
    lastForward_ = forward;
    lastPosition_ = position;
    return steady;
}

std::optional<glm::vec2> AutoPlayBot::Choose(const game::GameManager& manager,
                                             const game::Player& player, bool steady) {
    const game::UI* ui = game::UI::Instance.Get();
    if (!ui) return std::nullopt;
    // A first start asks for consent over the world: the bot agrees, as most players do.
    if (const auto consent = ConsentButton()) return consent;
    if (const auto guide = GuideCloseButton()) return guide;
    if (Shown(ui->winPanel)) {
        if (!finished_) {
            Finish(true);
            winFrame_ = engine_.time().frameCount();
        }
        // The next level loads from the continue button (or the special-world offer), unless
        // the run is over.
        if (wins_ >= levels_) return std::nullopt;
        if (takeBossOffer_ && manager.level == 4 && !manager.IsInSpecialWorld)
            return BossOffer(*ui);
        // The chest or the cards, once they show, are played to their own way on; turning the
        // doubled coins down brings them.
        if (BonusGameShown()) return BonusGame();
        if (const auto declined = DeclineRewards()) return declined;
        return OfferWaitedFor() ? ButtonIn(ui->winPanel) : std::nullopt;
    }
    const long frames = engine_.time().frameCount() - levelStartFrame_;
    const bool outOfTime = frames > static_cast<long>(levelSeconds * 60.0f);
    if (Shown(ui->gameOverPanel) || player.die || outOfTime) {
        if (!finished_) {
            Finish(false);
            // A level out of time has no panel to restart it from: the run ends.
            if (outOfTime) engine_.Quit();
        }
        // Played again from the restart button while retries are left.
        const bool again = lossesInARow_ <= retries_ && Shown(ui->gameOverPanel);
        return again ? ButtonIn(ui->gameOverPanel, "Restart Button") : std::nullopt;
    }
    if (const auto menu = MenuPopupCloseButton()) return menu;
    if (Shown(ui->startPanel)) return ButtonIn(ui->startPanel);
    // A hook rope holding its first target is not in the way: the next tap ties it to the next
    // target. One still flying is.
    const bool ropeFlying = player._hookRope && !player.isHolding;
    if (!manager.start || player._nullRope || ropeFlying || player._dontShoot) return std::nullopt;

    if (player.win) {
        // Webbing the helicopter ends the level.
        if (player._winInTheGame || player._webRope || !player._helicopter) return std::nullopt;
        return OnScreen(player._helicopter->transform().position());
    }
    if (player.jump) {
        if (player._webRope) return std::nullopt;
        const int jump = player._whatCrane, anchor = player._whatChild;
        if (jump < 0 || jump >= static_cast<int>(player.webTargets.size())) return std::nullopt;
        const engine::GameObject* anchors = player.webTargets[jump].Get();
        if (!anchors || anchor >= anchors->childCount()) return std::nullopt;
        // An anchor beyond the web's reach would take a missed strand: it is waited for.
        return InReach(player, anchors->child(anchor)->transform().position());
    }
    if (manager.bonus) return steady ? BonusTarget(player) : std::nullopt;
    // A head is small: it is aimed at only while the hero stands and the camera holds still.
    const bool walking = player._path && player._path->stope;
    if (walking) return std::nullopt;
    if (const auto projectile = IncomingProjectile(player)) return projectile;
    return steady ? EnemyHead(player) : std::nullopt;
}

bool AutoPlayBot::BonusGameShown() const {
    const game::Card* cards = game::Card::Instance.Get();
    if (cards && cards->gameObject().activeInHierarchy()) return true;
    for (const game::BoxPanel* chest : engine_.FindObjectsOfType<game::BoxPanel>())
        if (chest->gameObject().activeInHierarchy()) return true;
    return false;
}

std::optional<glm::vec2> AutoPlayBot::BonusGame() const {
    if (const game::Card* cards = game::Card::Instance.Get();
        cards && cards->gameObject().activeInHierarchy()) {
        // The free card, then on.
        if (!cards->_oneCard && !cards->cards.empty() && cards->cards[0])
            return ButtonIn(cards->cards[0]);
        // The cards' coins are looked at a while before going on.
        if (!OfferWaitedFor()) return std::nullopt;
        if (cards->continueButton) return ButtonIn(&cards->continueButton->gameObject());
        return std::nullopt;
    }
    for (const game::BoxPanel* chest : engine_.FindObjectsOfType<game::BoxPanel>()) {
        if (!chest->gameObject().activeInHierarchy()) continue;
        if (chest->closeButton && chest->closeButton->gameObject().activeInHierarchy())
            return ButtonIn(&chest->closeButton->gameObject());
        // A box per key, once the boxes show; then the close button comes.
        for (std::size_t box = 0; box < chest->boxs.size(); ++box) {
            const engine::Button* button = chest->boxs[box].Get();
            if (chest->_keyWeHave > 0 && button && button->enabled() &&
                button->gameObject().activeInHierarchy() && box < chest->_boxOpen.size() &&
                !chest->_boxOpen[box])
                return ButtonIn(&button->gameObject());
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::InReach(const game::Player& player,
                                              const glm::vec3& world) const {
    if (glm::distance(world, player.transform().position()) > player.maxDistance)
        return std::nullopt;
    return OnScreen(world);
}

std::optional<glm::vec2> AutoPlayBot::BonusTarget(const game::Player& player) {
    // A kettlebell on the web is tied to the glass box.
    const game::HookRope* rope = player._hookRope.Get();
    const engine::GameObject* held = rope ? rope->HittedObject_FirstShoot.Get() : nullptr;
    const auto tagged = [this](const char* tag) {
        const engine::GameObject* found = engine_.FindWithTag(tag);
        return found && found->activeInHierarchy() ? found : nullptr;
    };
    const engine::GameObject* box = tagged("GlassBox");
    if (held && held->CompareTag("Kettlebell") && box) {
        kettlebellTied_ = true;
        return InReach(player, box->transform().position());
    }
    // A civilian on its way down (or up), once a web can catch it.
    bool waiting = false;  // a civilian has yet to fall
    for (const game::PeopleFall* civilian : engine_.FindObjectsOfType<game::PeopleFall>()) {
        waiting = waiting || !civilian->hold;
        if (!civilian->getHit || civilian->saved) continue;
        const game::GirlPoint* point =
            civilian->gameObject().GetComponentInChildren<game::GirlPoint>();
        if (!point || point->_oneTime) continue;
        if (const auto aim = InReach(player, point->transform().position())) return aim;
    }
    // A key out in the open (not one still caged); the chest, which ends the level, once every
    // civilian has fallen.
    for (const game::Skin* pickup : engine_.FindObjectsOfType<game::Skin>()) {
        const engine::GameObject* holder = pickup->gameObject().parent();
        const game::CageHandler* cage =
            holder ? holder->GetComponent<game::CageHandler>() : nullptr;
        if (pickup->taken() || (cage && !cage->flag) || (pickup->chest && waiting)) continue;
        if (const auto aim = InReach(player, pickup->transform().position())) return aim;
    }
    const engine::GameObject* kettlebell = tagged("Kettlebell");
    if (kettlebell && box && !kettlebellTied_)
        return InReach(player, kettlebell->transform().position());
    return std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::BossOffer(const game::UI& ui) const {
    if (Shown(ui.newsPanel)) return ButtonIn(ui.newsPanel);
    // The skin reveal's and the coin reward's no-thanks lead on to the offer.
    if (const auto declined = DeclineRewards()) return declined;
    return OfferWaitedFor() ? ButtonIn(ui.winPanel) : std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::DeclineRewards() const {
    if (const game::SkinPanel* rewards = game::SkinPanel::Instance.Get();
        rewards && rewards->closeButton && rewards->closeButton->gameObject().activeInHierarchy())
        return ButtonIn(engine::Handle<engine::GameObject>(&rewards->closeButton->gameObject()));
    const game::UI* ui = game::UI::Instance.Get();
    if (ui && Shown(ui->noButton)) return ButtonIn(ui->noButton);
    return std::nullopt;
}

bool AutoPlayBot::OfferWaitedFor() const {
    const long sinceWin = engine_.time().frameCount() - winFrame_;
    return sinceWin >= static_cast<long>(kOfferWaitSeconds * 60.0f);
}

std::optional<glm::vec2> AutoPlayBot::IncomingProjectile(const game::Player& player) const {
    const glm::vec3 hero = player.transform().position();
    std::optional<glm::vec2> aim;
    float nearest = player.maxDistance;
    // A projectile in flight that no shot is on its way to yet, the nearest one first.
    const auto consider = [&](const engine::GameObject& projectile) {
        if (RopeOnItsWayTo(player, projectile)) return;
        const float distance = glm::distance(projectile.transform().position(), hero);
        if (distance > nearest) return;
        if (const auto onScreen = OnScreen(projectile.transform().position())) {
            aim = onScreen;
            nearest = distance;
        }
    };
    for (const game::Bomb* bomb : engine_.FindObjectsOfType<game::Bomb>()) {
        if (bomb->b_inHand && !bomb->_oneExplosion &&
            bomb->gameObject().layer() == game::layers::kFlyingBomb)
            consider(bomb->gameObject());
    }
    for (const game::BowArrow* arrow : engine_.FindObjectsOfType<game::BowArrow>()) {
        if (arrow->gameObject().layer() == game::layers::kFlyingArc) consider(arrow->gameObject());
    }
    return aim;
}

std::optional<glm::vec2> AutoPlayBot::EnemyHead(const game::Player& player) const {
    const int stop = player.enemyNumber;
    if (stop < 0 || stop >= static_cast<int>(player.enemies.size()) || !player.enemies[stop])
        return std::nullopt;
    const glm::vec3 hero = player.transform().position();
    std::optional<glm::vec2> aim;
    float nearest = player.maxDistance;
    // A firing cannon stops only when the enemy working it falls: that head comes first.
    bool aimsAtGunner = false;
    // The head part as it stands in the enemy's animation, the nearest one in reach.
    for (const game::EnemyPart* part :
         player.enemies[stop]->GetComponentsInChildren<game::EnemyPart>()) {
        const game::Enemy* enemy = part->parent.Get();
        const game::Boss* boss = part->boss.Get();
        // A jump-in reinforcement cannot be hit while it hides, nor a decoy that has vanished
        // in its smoke.
        const bool hidden = enemy && (enemy->jump || (enemy->mesh && !enemy->mesh->enabled()));
        const bool enemyHead =
            enemy && part->part == game::bodyParts::kHead && !enemy->killed && !hidden;
        const bool bossHead = boss && part->part == game::bodyParts::kBossHead && !boss->killed;
        if (!enemyHead && !bossHead) continue;
        const game::Cannon* cannon = enemyHead ? enemy->cannon.Get() : nullptr;
        const bool gunner = cannon && cannon->_shoot && !cannon->_die;
        if (aimsAtGunner && !gunner) continue;
        const glm::vec3 head = part->transform().position();
        const float distance = glm::distance(head, hero);
        if (distance > (gunner && !aimsAtGunner ? player.maxDistance : nearest)) continue;
        if (const auto onScreen = OnScreen(head)) {
            aim = onScreen;
            nearest = distance;
            aimsAtGunner = gunner;
        }
    }
    if (aim) return aim;
    // A boss hiding among its decoys shows again once they are all shot.
    const game::Boss* boss = player.enemies[stop]->GetComponentInChildren<game::Boss>();
    if (!boss || !boss->clones) return std::nullopt;
    for (const auto& decoy : boss->clones->children()) {
        if (!decoy->activeSelf() || decoy->layer() != game::layers::kShootableDecoy) continue;
        if (const auto onScreen = OnScreen(decoy->transform().position())) return onScreen;
    }
    return std::nullopt;
}

std::optional<glm::vec2> AutoPlayBot::ButtonIn(const engine::Handle<engine::GameObject>& panel,
                                               const char* name) const {
    const engine::GameObject* holder = name ? panel->Find(name) : panel.Get();
    const engine::Button* button =
        holder ? holder->GetComponentInChildren<engine::Button>() : nullptr;
    const engine::RectTransform* rect =
        button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->screenRect().center();
}

std::optional<glm::vec2> AutoPlayBot::OnScreen(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::Main(engine_);
    if (!camera) return std::nullopt;
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Screen& size = engine_.screen();
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.y < 0.0f || screen.x > size.width ||
        screen.y > size.height)
        return std::nullopt;
    // A tap in the top-left corner works the pause button and never shoots: a target behind it
    // is tapped at the corner's nearest edge, where the forgiving aim still finds it.
    const float left = size.width / 3.0f, top = size.height * 5.0f / 6.0f;
    if (screen.x < left && screen.y > top) {
        if (left - screen.x < screen.y - top) {
            screen.x = left + 1.0f;
        } else {
            screen.y = top - 1.0f;
        }
    }
    return glm::vec2(screen.x, screen.y);
}

void AutoPlayBot::Tap(glm::vec2 at) {
    // Pressed and released within the frame: a tap, aimed with the camera as it stands.
    engine_.pointer().Press(at);
    engine_.pointer().Release(at);
    lastTap_ = engine_.time().unscaledTime();
    const game::UI* ui = game::UI::Instance.Get();
    if (ui && !Shown(ui->startPanel) && !Shown(ui->winPanel)) ++current_.shots;
}

void AutoPlayBot::Finish(bool won) {
    finished_ = true;
    current_.won = won;
    current_.frames = engine_.time().frameCount() - levelStartFrame_;
    results_.push_back(current_);
    std::cout << "bot: world " << current_.world << " level " << current_.level << " "
              << (won ? "won" : "lost") << " frames " << current_.frames << " shots "
              << current_.shots << std::endl;
    wins_ += won ? 1 : 0;
    lossesInARow_ = won ? 0 : lossesInARow_ + 1;
    if (wins_ >= levels_ || lossesInARow_ > retries_) engine_.Quit();
}

}  // namespace app
