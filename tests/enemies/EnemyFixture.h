#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/GameStart.h"
#include "enemies/Armor.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyLayers.h"
#include "enemies/EnemyPart.h"
#include "enemies/IronArm.h"
#include "flow/GameManager.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"
#include "support/WorldScenes.h"
#include "ui/UI.h"

namespace enemies_test {

// A stop of a level built from the game's own enemy templates: the start-up sequencer, a
// running level controller, the HUD's headshot counter, the hero 10 units in front of the
// group and a street to stand on. Every hit the enemies deal the hero is counted.
class EnemyFixture : public testing_support::EngineFixture {
  protected:
    EnemyFixture() {
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        infoListener_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~EnemyFixture() override { engine::Log::RemoveListener(infoListener_); }

    // The stop with `members` (template, position) in its group, set up and its first frame run.
    void Build(const std::vector<std::pair<std::string, glm::vec3>>& members,
               glm::vec3 heroAt = {0.0f, 1.0f, -10.0f}) {
        {
            engine::Engine::CreationBatch batch(engine);
            Create("Sequencer").AddComponent<game::ScriptsSequenceOrder>();
            // A start-scene controller picks no level; its loading screen is not wanted here.
            manager_ = &Create("GameManager").AddComponent<game::GameManager>();
            manager_->startScene = true;
            game::UI& hud = Create("HUD").AddComponent<game::UI>();
            for (const std::string& effect : hudDeathEffects)
                hud.deathEffect.push_back(Template(effect));
            engine::GameObject& hero = Create("Hero");
            hero.transform().SetPosition(heroAt);
            hero.AddComponent<game::Player>();
            engine::GameObject& street = Create("Street");
            street.transform().SetPosition({0.0f, -0.5f, 0.0f});
            street.AddComponent<engine::BoxCollider>().size = {60.0f, 1.0f, 60.0f};
            groupObject = &Create("Enemies");
            group = &groupObject->AddComponent<game::EnemiesParent>();
            for (const auto& [name, position] : members) {
                const engine::TemplateRef source = Template(name);
                ASSERT_TRUE(source) << name;
                engine::GameObject* enemy = scenes.Instantiate(
                    source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), groupObject);
                ASSERT_NE(enemy, nullptr);
                enemyObjects.emplace_back(enemy);
            }
        }
        engine.Step();
        manager_->IsFirstInitiateLoaded = false;
        game::GameManager::Instance = manager_;
        engine.Step();
        for (const auto& object : enemyObjects) {
            game::Enemy* enemy = object->GetComponent<game::Enemy>();
            if (!enemy) continue;  // a boss
            enemy->onPlayerHit.Subscribe([this] { ++hits; });
            enemies.push_back(enemy);
        }
    }
    // The level runs and the hero has reached the group.
    void Start() {
        game::GameManager::Instance->start = true;
        group->StarRunning();
    }
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            engine.Step();
    }
    // The body part named `part` ("head", "hips", "leg", "arm") of `enemy`.
    static game::EnemyPart& Part(const game::Enemy& enemy, std::string_view part) {
        for (game::EnemyPart* found :
             enemy.gameObject().GetComponentsInChildren<game::EnemyPart>(true)) {
            if (found->part == part) return *found;
        }
        ADD_FAILURE() << "no part " << part;
        return *enemy.gameObject().GetComponentInChildren<game::EnemyPart>(true);
    }
    // A first shot's web reaching `part`; answers whether protection took it.
    static bool Web(const game::Enemy& enemy, std::string_view part) {
        bool isArmor = false;
        Part(enemy, part).Stuck(isArmor, true, false, false);
        return isArmor;
    }
    engine::TemplateRef Template(const std::string& name) {
        std::string error;
        return engine::TemplateRef(name, scenes.content().Template(name, error));
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    engine::SceneManager& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    engine::GameObject* groupObject = nullptr;
    game::EnemiesParent* group = nullptr;
    std::vector<engine::Handle<engine::GameObject>> enemyObjects;
    std::vector<game::Enemy*> enemies;
    int hits = 0;
    std::vector<std::string> hudDeathEffects;  // the HUD's list of death effects, by template
    std::vector<std::string> lines;

  private:
    game::GameManager* manager_ = nullptr;
    int infoListener_ = 0;
};

}  // namespace enemies_test
