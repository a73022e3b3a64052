/*
 * Replaces the renderer's material once, on the first update, with the worn skin's entry in the
 * UI's list.
 */
#include "webs/WebEnemy.h"

#include "platform/render/Renderer.h"
#include "ui/UI.h"
#include "webs/WebSkin.h"

namespace game {

void WebEnemy::OnStart() {
    _skinSelectedString = "Skin Selected 10";
    _renderer = GetComponent<engine::Renderer>();
}

void WebEnemy::OnUpdate() {
    if (init) return;
    // Set before the checks, so a missing renderer or UI is not tried again.
    init = true;
    engine::Renderer* renderer = _renderer.Get();
    const UI* ui = UI::Instance.Get();
    if (!renderer || !ui) return;
    if (auto material = SkinMaterialOf(ui->webEnemy, WebSkinIndex(engine()), "WebEnemy"))
        renderer->SetMaterial(std::move(material));
}

}  // namespace game
