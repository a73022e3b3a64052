/*
 * Resolves which skin is worn and turns a skin index into a material or a visible child, each with
 * its own answer for an index out of range.
 */
#include "webs/WebSkin.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Material.h"
#include "platform/store/KeyValueStore.h"
#include "ui/UI.h"

namespace game {

int WebSkinIndex(engine::Engine& engine) {
    // 0 means no skin is being tried; a negative value is passed on to the caller.
    if (const UI* ui = UI::Instance.Get(); ui && ui->getSkin != 0) return ui->getSkin;
    return engine.store().GetInt("Skin Selected 10", 0);
}

std::shared_ptr<engine::Material> SkinMaterialOf(
    const std::vector<std::shared_ptr<engine::Material>>& materials, int skin,
    std::string_view owner) {
    if (materials.empty()) return nullptr;
    if (skin >= 0 && skin < static_cast<int>(materials.size())) return materials[skin];
    engine::Log::Warning("{}: no web material for skin {} of {}; skin 0 is worn", owner, skin,
                         materials.size());
    return materials.front();
}

bool ShowSkinChild(engine::GameObject& visual, int skin) {
    // With 6 children, skins 0 to 4 pass; skin 5 would need child 6.
    if (skin < 0 || skin + 1 >= visual.childCount()) return false;
    for (int i = 1; i < visual.childCount(); ++i)
        visual.child(i)->SetActive(i == skin + 1);
    return true;
}

}  // namespace game
