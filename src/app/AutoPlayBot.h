#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {
class GameManager;
class Player;
class UI;
}  // namespace game

namespace app {

// Plays the game through the same pointer a person uses: it taps the play button, webs the
// heads of the current stop's enemies, the swing anchors of a jump and the helicopter, and the
// end panels' buttons; in a bonus level it catches the civilians, the keys and the chest and ties
// the kettlebell to the glass box. It prints a line per level played and quits once it has won
// `levels` levels, or when it loses a level (or cannot finish it in `levelSeconds` of game time)
// more than `retries` times in a row; before that a lost level is played again with the game over
// panel's restart button.
class AutoPlayBot : public engine::EngineSystem {
  public:
    struct Result {
        int world = 0, level = 0;
        bool won = false;
        long frames = 0;
        int shots = 0;
    };

    // With `takeBossOffer` it takes the special-world offer after a won boss level, as a player
    // who watches the advert does.
    AutoPlayBot(engine::Engine& engine, int levels, int retries = 0, bool takeBossOffer = false)
        : engine_(engine), levels_(levels), retries_(retries), takeBossOffer_(takeBossOffer) {}

    void BeginFrame() override;

    const std::vector<Result>& results() const { return results_; }
    // Every level asked for was won (some perhaps after losses within the retries).
    bool wonAll() const;

    // What the bot sees now, for a page's tests to tap as a person would: the start panel's
    // button, the head it would web first (screen pixels, origin bottom left; none when not on
    // screen), and the enemies of the current stop still in the fight.
    std::optional<glm::vec2> StartButton() const;
    // The consent panel's first button (同意), while a first start asks for consent.
    std::optional<glm::vec2> ConsentButton() const;
    // The button that closes a popup over the game (the clip's or a guidance panel, the rating
    // prompt, the daily challenges, the login calendar) as most players close it, while one
    // shows.
    std::optional<glm::vec2> PopupCloseButton() const;
    std::optional<glm::vec2> NextEnemyHead() const;
    int EnemiesStanding() const;
    // The start scene is still up, its loading bar over the world.
    bool Loading() const;

    static constexpr float levelSeconds = 120.0f;
    static constexpr float tapSpacing = 0.2f;  // seconds between two taps

  private:
    // What to tap this frame, if anything.
    std::optional<glm::vec2> Choose(const game::GameManager& manager, const game::Player& player,
                                    bool steady);
    // After a won boss level: turns the coin reward down, then takes the special-world offer
    // (or goes on, when none comes).
    std::optional<glm::vec2> BossOffer(const game::UI& ui) const;
    std::optional<glm::vec2> ButtonIn(const engine::Handle<engine::GameObject>& panel,
                                      const char* name = nullptr) const;
    std::optional<glm::vec2> OnScreen(const glm::vec3& world) const;
    // The camera has all but stopped turning, so a point aimed at now is still there when the
    // shot is cast.
    bool CameraSteady();
    std::optional<glm::vec2> EnemyHead(const game::Player& player) const;
    // Where a point lies on screen, if the hero's shots reach it.
    std::optional<glm::vec2> InReach(const game::Player& player, const glm::vec3& world) const;
    // In a bonus level: a kettlebell on the web tied to the glass box, a civilian that can be
    // caught, a key or chest in the open, the kettlebell.
    std::optional<glm::vec2> BonusTarget(const game::Player& player);
    // A tap of the win panel's chest or cards while they show: a box per key or the free card,
    // then their way on.
    bool BonusGameShown() const;
    std::optional<glm::vec2> BonusGame() const;
    // The skin's or the doubled coins' no-thanks, while one shows.
    std::optional<glm::vec2> DeclineRewards() const;
    // Long enough since the win for every offer to have come.
    bool OfferWaitedFor() const;
    // A bomb, bullet, box or arrow flying at the hero, to web out of the air.
    std::optional<glm::vec2> IncomingProjectile(const game::Player& player) const;
    // The guidance panels and the rating prompt, which freeze the game; the menu's daily
    // popups.
    std::optional<glm::vec2> GuideCloseButton() const;
    std::optional<glm::vec2> MenuPopupCloseButton() const;
    void Tap(glm::vec2 at);
    void Finish(bool won);

    engine::Engine& engine_;
    int levels_, retries_;
    int wins_ = 0, lossesInARow_ = 0;
    bool takeBossOffer_;
    std::vector<Result> results_;
    engine::Handle<game::GameManager> level_;  // the level being played
    Result current_;
    long levelStartFrame_ = 0;
    float lastTap_ = -1.0f;
    glm::vec3 lastForward_{0.0f}, lastPosition_{0.0f};  // the camera's, a frame ago
    bool finished_ = false;                             // the current level's result is in
    bool kettlebellTied_ = false;                       // to the glass box, in this level
    long winFrame_ = 0;                                 // when the win panel showed
    static constexpr float kOfferWaitSeconds = 8.0f;
};

}  // namespace app
