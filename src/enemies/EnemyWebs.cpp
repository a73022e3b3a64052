// An enemy: webs, decoys, shields and replacement, armour and arms.
#include "enemies/Enemy.h"

#include "enemies/Armor.h"
#include "enemies/Direction.h"
#include "enemies/Effects.h"
#include "enemies/EnemyPart.h"
#include "enemies/IronArm.h"
#include "enemies/Shield.h"
#include "feedback/HapticFeedback.h"
#include "feedback/SoundManager.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/scene/SceneManager.h"
#include "services/PhysicsLayers.h"

namespace game {

// A shield that is off, or sits under an inactive parent, lets the hit through. The guard gets no
// web, so Shield::GetHit leaves the player's shot alone and EndHeroShot ends it here.
bool Enemy::ShieldTakes() {
    if (!shield || !shield->activeInHierarchy()) return false;
    if (Shield* guard = shield->GetComponent<Shield>())
        guard->GetHit(nullptr, transform().position());
    EndHeroShot();
    return true;
}

// The order matters: decoys answer first, then the shield, and only then does the body take the
// web. The returned function is for the rope to run later; it is empty when a decoy or shield took
// the hit, and for wall crawlers.
std::function<void()> Enemy::GetHit(const std::string& bodyPart) {
    HapticFeedback::PlayImproved(HapticType::MediumImpact);
    if (GameFeel* feel = GameFeel::Instance.Get()) {
        for (const auto& body : ragDoll) {
            if (body && body->gameObject().name() == bodyPart) feel->Flash(body->gameObject());
        }
    }
    if (clones > 0) {
        CloneGetHit(nullptr);
        return {};
    }
    if (ShieldTakes()) return {};
    if (wallCrawler) {
        ShowWeb(legWeb, true);
    } else if (bodyPart == bodyParts::kHead) {
        ShowWeb(headWeb, true);
    } else if (bodyPart == bodyParts::kHips) {
        ShowWeb(hipsWeb, true);
    } else if (bodyPart == bodyParts::kLeg) {
        ShowWeb(legWeb, true);
    }
    // Webs from earlier hits still count while they are shown: a hips web followed by a leg web
    // makes onBody true on the second hit, and a head web rules it out.
    const bool onHead = WebShown(headWeb);
    const bool onBody = WebShown(legWeb) && WebShown(hipsWeb) && !onHead;
    if (boss) {
        if (onHead && getHitHead > 0) {
            KillMe();
        } else {
            ++getHitHead;
        }
        if (onBody) {
            // Counting from 0, two such hits only raise the count to 1 and 2, and the third kills.
            // Free does not reset it.
            if (getHitBody < 2) {
                ++getHitBody;
            } else {
                KillMe();
            }
        }
    } else if (onHead || onBody) {
        KillMe();
    }
    // Clearing the drag and turning gravity down lets the crawler drop. A repeat hit at zero drag
    // does not end the hero's shot here again.
    if (wallCrawler && rb) {
        if (rb->drag != 0.0f) EndHeroShot();
        rb->drag = 0.0f;
        gravityDirection = gravity::down;
    }
    stuck = true;
    _beFree += meleeWeapons ? 1.5f : timeToBeStuck;
    if (wallCrawler) {
        SetAnimatorBool("Stuck", true);
        return {};
    }
    if (meleeWeapons) SetAnimatorBool("Cut", true);
    if (WebShown(legWeb)) SetAnimatorBool("Leg", true);
    if (WebShown(hipsWeb)) SetAnimatorBool("Hips", true);
    if (onHead) {
        SetAnimatorBool("Head", true);
        // Doubles the whole sum, not just this hit's share: with 1 left over and timeToBeStuck at
        // 3, (1 + 3) * 2 gives 8.
        if (!meleeWeapons) _beFree *= 2.0f;
    }
    if (!_oneSound && !_die) {
        PlaySound(clip::Shout);
        _oneSound = true;
    }
    // Holds a handle, as the enemy may be destroyed before the rope calls back.
    return [self = engine::Handle<Enemy>(this)] {
        if (self) self->ActivateGravity();
    };
}

void Enemy::Free() {
    if (!shoot) CancelInvoke();
    ShowWeb(headWeb, false);
    ShowWeb(hipsWeb, false);
    ShowWeb(legWeb, false);
    stuck = false;
    far = false;
    if (wallCrawler) {
        SetAnimatorBool("Stuck", false);
    } else {
        for (const char* name : {"Head", "Hips", "Leg", "Cut"})
            SetAnimatorBool(name, false);
    }
    if (meleeWeapons) SetAnimatorBool("Punsh", false);
    // myRope is destroyed directly only when no player is set; dropping myPlayer keeps a second
    // Free from calling RemoveShoot on it again.
    if (Player* player = myPlayer.Get()) {
        player->RemoveShoot();
        myPlayer = nullptr;
    } else if (myRope) {
        engine().Destroy(*myRope);
    }
}

// ---- decoys, shields, replacement --------------------------------------------------------------

void Enemy::CloneGetHit(engine::GameObject* web) {
    // The figure is made of the ragdoll's parts: all of it vanishes with the body mesh.
    SetRenderersEnabled(false);
    Smoke(transform().position());
    EndHeroShot();
    // A decoy is used up by one hit. The original only schedules ShowClone and stays active but
    // invisible until then.
    if (clone) {
        KillMe();
        gameObject().SetActive(false);
    } else {
        MakeClone();
    }
    if (web) engine().Destroy(*web);
}

// The flag keeps a second hit during the 0.3 s wait from scheduling another set of decoys.
void Enemy::MakeClone() {
    if (_oneClone) return;
    _oneClone = true;
    Invoke("ShowClone", 0.3f);
}

void Enemy::ShowClone() {
    // Killed meanwhile (a thrown object, a fall): decoys would keep a group that has no one left.
    if (clone || killed) return;
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) return;
    engine::GameObject* group = gameObject().parent();
    const engine::Transform& self = transform();
    for (int i = 0; i < clones; ++i) {
        // With two decoys, index 0 stands half a unit to the right and index 1 half a unit to the
        // left.
        const glm::vec3 side = (i == 1 ? -0.5f : 0.5f) * self.right();
        const glm::vec3 point = self.position() + 0.5f * self.forward() + side;
        // Marked before its creation, the copy knows itself a decoy from the start.
        clone = true;
        engine::GameObject* copy = scenes->Instantiate(gameObject(), point, self.rotation(), group);
        // Taken back at once, since the original is no decoy.
        clone = false;
        if (!copy) continue;
        if (Enemy* decoy = copy->GetComponent<Enemy>()) decoy->SetEnabled(true);
        Smoke(point);
    }
    // Comes last, so the group already holds the copies when the original dies.
    KillMe();
    gameObject().SetActive(false);
}

void Enemy::GenerateShield() {
    if (_die) return;
    for (const auto& handle : enemies) {
        Enemy* mate = handle.Get();
        // activeSelf reads the shield's own switch, so one that is on but hidden by an inactive
        // parent is not remade.
        if (mate && mate->shield && !mate->shield->activeSelf()) mate->MakeShield();
    }
}

// weHaveShield marks a shield on its way, not one in place: it is cleared when the shield appears,
// so calls during the two-second wait add nothing.
void Enemy::MakeShield() {
    if (weHaveShield) return;
    weHaveShield = true;
    Invoke("ShowShield", 2.0f);
}

void Enemy::ShowShield() {
    weHaveShield = false;
    if (shield) shield->SetActive(true);
}

void Enemy::ReplaceEnemy() {
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    engine::GameObject* fresh =
        scenes ? scenes->Instantiate(EnemyReplace, transform().position(), transform().rotation(),
                                     gameObject().parent())
               : nullptr;
    if (!fresh) return;
    if (Enemy* successor = fresh->GetComponent<Enemy>()) {
        successor->hostage = hostage;
        successor->run = run;
    }
    // The successor already stands in the group: it is never seen empty.
    engine().Destroy(gameObject());
}

void Enemy::Smoke(const glm::vec3& where) {
    if (engine::GameObject* cloud =
            SpawnEffect(*this, smoke, where + glm::vec3(0.0f, 0.5f, 0.0f), 3.0f))
        cloud->transform().SetLocalScale(cloud->transform().localScale() * 1.5f);
}

// ---- armour and arms ------------------------------------------------------------------------

std::vector<engine::Handle<Armor>> Enemy::getHitedEnemeyArmor() {
    std::vector<engine::Handle<Armor>> released;
    armorsTemp.clear();
    if (enemeyAmrors) {
        for (const auto& piece : *enemeyAmrors) {
            if (piece) armorsTemp.push_back(piece.Get());
        }
    }
    if (armorsTemp.empty()) return released;
    std::stable_sort(armorsTemp.begin(), armorsTemp.end(), ArmorComparable{});
    const int outer = armorsTemp.front()->layer;
    const glm::vec3 centre = transform().position();
    for (Armor* piece : armorsTemp) {
        // Sorting has put the front layer together, so the first different layer ends the release:
        // for 2, 2, 1 both pieces of layer 2 go and layer 1 stays on.
        if (piece->layer != outer) break;
        released.emplace_back(piece);
        piece->ArmorReleased(UnitDirection(centre, piece->transform().position()));
    }
    // Used up: later hits find no armour, whatever inner layers are still on.
    enemeyAmrors.reset();
    return released;
}

std::vector<engine::Handle<IronArm>> Enemy::GetHitedEnemeyArm() {
    armTemp.clear();
    for (const auto& arm : enemyArm) {
        // enemyArm keeps its entries, so torn arms are filtered out here; once all are off the
        // result is empty, which lets GitHitWithBox go on to the kill.
        if (IronArm::Attached(arm)) armTemp.push_back(arm);
    }
    for (const auto& arm : armTemp)
        arm->RemoveArm(gameObject());
    return armTemp;
}

bool Enemy::RemoveOneArm() {
    for (const auto& body : ragDoll) {
        if (!body) continue;
        // CheckArms does the tearing itself, so the search must stop at the first success or one
        // web would cost several arms.
        if (EnemyPart* part = body->GetComponent<EnemyPart>(); part && part->CheckArms())
            return true;
    }
    return false;
}

void Enemy::RemoveAllArmor() {
    const glm::vec3 centre = transform().position();
    for (const auto& piece : electroArmor) {
        if (piece) piece->ArmorReleased(UnitDirection(centre, piece->transform().position()));
    }
    // Emptied so that the next box gets past the electroArmor check in GitHitWithBox.
    electroArmor.clear();
}

}  // namespace game
