/*
 * Dresses the preview's strand and hand in one skin's materials or in the locked one, then
 * refreshes the view so the change shows.
 */
#include "webs/Web.h"

#include "meta/SkinMaterial.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "webs/WebSkin.h"

namespace game {

void Web::OnStart() {
    Instance = this;
    line = GetComponent<engine::LineRenderer>();
}

engine::LineRenderer* Web::Strand() {
    if (!line) line = GetComponent<engine::LineRenderer>();
    return line.Get();
}

void Web::Locked() {
    if (webHide) webHide->SetActive(true);
    // The same material goes into three slots of the hand, here and in `ShowSkin`.
    if (engine::Renderer* hand = mesh.Get()) hand->SetMaterials({locked, locked, locked});
    if (engine::LineRenderer* strand = Strand()) strand->SetMaterial(locked);
    if (webHide) webHide->SetActive(true);
    if (webShow) webShow->SetActive(false);
    if (view) view->Refresh();
}

void Web::ShowSkin(int whatSkins) {
    if (engine::LineRenderer* strand = Strand()) {
        SkinMaterial* looks = SkinMaterial::Instance.Get();
        auto skinLine = looks ? looks->LineMaterial(whatSkins)
                              : std::vector<std::shared_ptr<engine::Material>>{};
        // The skin table comes first; `lineMaterials` serves when there is no table or it returns
        // nothing for this skin.
        if (!skinLine.empty()) {
            strand->SetMaterials(std::move(skinLine));
        } else if (auto material = SkinMaterialOf(lineMaterials, whatSkins, "Web line")) {
            strand->SetMaterial(std::move(material));
        }
    }
    if (engine::Renderer* hand = mesh.Get()) {
        if (auto material = SkinMaterialOf(meshMaterials, whatSkins, "Web hand"))
            hand->SetMaterials({material, material, material});
    }
    if (view) view->Refresh();
    // Without the shop in the scene there are no decorations to show.
    engine::GameObject* decorations = webShop.Get();
    if (!decorations) return;
    // Child 0 is left alone. With four children, skin 1 shows child 2 and hides children 1 and 3;
    // an index without a child hides all three.
    for (int i = 0; i + 1 < decorations->childCount(); ++i)
        decorations->child(i + 1)->SetActive(i == whatSkins);
}

}  // namespace game
