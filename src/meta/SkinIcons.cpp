/*
 * Draws the skin pictures for the shop, one per frame while the shop's view shows. `Build` sets up
 * the camera and hand with the scene; `OnUpdate` then dresses the hand, points the camera at the
 * skin's texture and asks for one drawing. `next_` carries the progress: 0 to 21 draw, 22 switches
 * the rig off, 23 is done.
 */
#include "meta/SkinIcons.h"

#include <glm/gtc/quaternion.hpp>

#include "meta/HandLook.h"
#include "meta/Shop.h"
#include "meta/SkinMaterial.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace game {

// After a failed build `next_` becomes 23, so `drawn()` holds and no update does any work.
void SkinIcons::OnStart() {
    // Built with the scene, so that the shop's first frames only draw.
    if (!Build()) next_ = kSkins + 1;
}

void SkinIcons::OnUpdate() {
    if (drawn()) return;
    const Shop* shop = Shop::Instance.Get();
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    if (!shop || !shop->Previewing() || !looks || !camera_ || !hand_) return;
    engine::GameObject& rig = camera_->gameObject();
    if (next_ == kSkins) {
        // The last picture was drawn at the end of the frame before.
        rig.SetActive(false);
        ++next_;
        return;
    }
    if (!rig.activeSelf()) rig.SetActive(true);
    // Dress and target come before `Refresh`, so each texture gets its own skin.
    looks->SkinsMaterial(next_, *hand_, true);
    camera_->targetTexture = names_[static_cast<std::size_t>(next_)];
    camera_->Refresh();
    ++next_;
}

bool SkinIcons::Build() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !camera || !hand) {
        engine::Log::Warning("SkinIcons: no camera or hand template; the skins have no pictures");
        return false;
    }
    engine::GameObject* eye = scenes->Instantiate(camera, stage, glm::quat(1, 0, 0, 0));
    engine::GameObject* model = eye ? scenes->Instantiate(hand, eye) : nullptr;
    camera_ = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    hand_ = model ? model->GetComponent<HandLook>() : nullptr;
    if (!camera_ || !hand_) {
        engine::Log::Warning("SkinIcons: \"{}\" or \"{}\" lacks its camera or hand look",
                             camera.name(), hand.name());
        if (eye) eye->SetActive(false);
        return false;
    }
    model->transform().SetLocalPosition(handPosition);
    // With drawing every frame off, a texture is filled only when `Refresh` asks.
    camera_->refreshEveryFrame = false;
    eye->SetActive(false);
    names_.clear();
    for (int skin = 0; skin < kSkins; ++skin)
        names_.push_back(textureName + std::to_string(skin));
    return true;
}

}  // namespace game
