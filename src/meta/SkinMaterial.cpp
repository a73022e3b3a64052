/*
 * Turns a skin index into the meshes, materials and colours that show it. Dressing a hand and
 * picking a menu swatch both resolve the index through Usable first, so they fall back alike; the
 * web line has its own list and its own fallback. Both paths share warnedAbout_, so an index
 * already reported by one is not reported again by the other straight after. The codec at the end
 * moves a skin's material list to and from JSON.
 */
#include "meta/SkinMaterial.h"

#include <nlohmann/json.hpp>

#include "meta/HandLook.h"
#include "meta/SkinLocks.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

namespace {

// Gives `renderer` exactly `material`, assigning only on a change.
void Wear(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& material) {
    const auto& worn = renderer.sharedMaterials();
    // Compares pointers, not contents. A renderer with two material slots is reassigned even if
    // its first one matches, so it ends up with exactly one.
    if (worn.size() == 1 && worn[0] == material) return;
    renderer.SetMaterial(material);
}

void WearAll(std::vector<engine::Handle<engine::MeshRenderer>>& renderers,
             const std::shared_ptr<engine::Material>& material) {
    for (auto& renderer : renderers)
        if (renderer) Wear(*renderer, material);
}

}  // namespace

int SkinMaterial::Usable(int whatMaterial) {
    // The last test matters to the callers: with an empty list, materials.size() - 1 would wrap
    // around and materials[0] would not exist.
    const auto shows = [this](int m) {
        return SkinLocks::InRange(m) && static_cast<std::size_t>(m) < skin.size() &&
               !skin[static_cast<std::size_t>(m)].materials.empty();
    };
    if (shows(whatMaterial)) return whatMaterial;
    if (warnedAbout_ != whatMaterial) {
        warnedAbout_ = whatMaterial;
        engine::Log::Warning(
            "SkinMaterial: skin {} has no materials ({} skins are set); skin {} "
            "is shown instead",
            whatMaterial, skin.size(), SkinLocks::kDefaultSkin);
    }
    // With -1 the callers do without a skin: SkinsMaterial leaves the hand as it is and Swatch
    // gives white.
    return shows(SkinLocks::kDefaultSkin) ? SkinLocks::kDefaultSkin : -1;
}

void SkinMaterial::SkinsMaterial(int whatMaterial, HandLook& hand, bool show) {
    const int m = Usable(whatMaterial);
    if (m < 0) return;
    const bool newShape = SkinLocks::UsesNewShape(m);
    const std::shared_ptr<const engine::Mesh>& shape =
        show ? (newShape ? showNewMesh : showOldMesh) : (newShape ? newMesh : oldMesh);
    // A shape that is not set leaves the palms with the mesh they have; the materials below are
    // still applied.
    if (shape) {
        for (auto& palm : hand.palms)
            if (palm && palm->mesh != shape) palm->mesh = shape;
    }
    const auto& materials = skin[static_cast<std::size_t>(m)].materials;
    const auto part = [&materials](std::size_t i) -> const std::shared_ptr<engine::Material>& {
        // Clamps to the last material: with two in the list, the glove takes 0, the cuff 1 and the
        // sleeve min(2, 1) = 1.
        return materials[std::min(i, materials.size() - 1)];
    };
    WearAll(hand.glove, part(0));
    WearAll(hand.cuff, part(1));
    WearAll(hand.sleeve, part(2));
    // Tests the resolved index, so a skin 21 that fell back to the default skin sets no tint.
    if (m == 21) TintForScene();
}

void SkinMaterial::TintForScene() {
    if (!sceneTintMat) return;
    const int scene = engine().activeScene().buildIndex();
    // Without a colour for this scene, the specular colour is left alone too. The warning comes
    // once in the component's life, even if a later scene also lacks a tint.
    if (scene < 0 || static_cast<std::size_t>(scene) >= sceneTintColors.size()) {
        if (!tintWarned_) {
            tintWarned_ = true;
            engine::Log::Warning(
                "SkinMaterial: no tint for scene {} ({} are set); skin 21 keeps "
                "its colour",
                scene, sceneTintColors.size());
        }
        return;
    }
    sceneTintMat->SetColor(sceneTintColors[static_cast<std::size_t>(scene)]);
    // These five scenes get a more orange highlight, with less green and blue than the one used
    // elsewhere.
    const bool warm = scene == 3 || scene == 4 || scene == 5 || scene == 8 || scene == 9;
    sceneTintMat->SetColor("_SpecularColor",
                           warm ? engine::Color{1.0f, 0.7372549f, 0.4117647f, 1}
                                : engine::Color{1.0f, 0.80784315f, 0.57254905f, 1});
}

std::vector<std::shared_ptr<engine::Material>> SkinMaterial::LineMaterial(int whatMaterial) {
    // Checks lineMaterial itself instead of asking Usable, since a skin can have hand materials
    // and still lack a line material.
    if (SkinLocks::InRange(whatMaterial) &&
        static_cast<std::size_t>(whatMaterial) < lineMaterial.size() &&
        lineMaterial[static_cast<std::size_t>(whatMaterial)])
        return {lineMaterial[static_cast<std::size_t>(whatMaterial)]};
    const auto fallback = static_cast<std::size_t>(SkinLocks::kDefaultSkin);
    if (warnedAbout_ != whatMaterial) {
        warnedAbout_ = whatMaterial;
        engine::Log::Warning("SkinMaterial: skin {} has no web line material; skin {}'s is used",
                             whatMaterial, SkinLocks::kDefaultSkin);
    }
    if (fallback < lineMaterial.size() && lineMaterial[fallback]) return {lineMaterial[fallback]};
    return {};
}

engine::Color SkinMaterial::Swatch(int whatMaterial) {
    const int m = Usable(whatMaterial);
    if (m < 0) return engine::Color{1, 1, 1, 1};
    const auto& material = skin[static_cast<std::size_t>(m)].materials[0];
    // A list that is not empty can still hold a null entry, which gives white.
    return material ? material->color() : engine::Color{1, 1, 1, 1};
}

}  // namespace game

bool engine::FieldCodec<game::SkinMat>::Read(const Json& in, game::SkinMat& out,
                                             FieldContext& context) {
    // A value that is not an object and an object without "materials" both end up at end(), so one
    // error covers both.
    const auto materials = in.is_object() ? in.find("materials") : in.end();
    if (materials == in.end()) {
        context.Error("expected a skin { \"materials\": [glove, cuff, sleeve] }");
        return false;
    }
    return FieldCodec<std::vector<std::shared_ptr<Material>>>::Read(*materials, out.materials,
                                                                    context);
}

void engine::FieldCodec<game::SkinMat>::Write(Json& out, const game::SkinMat& value,
                                              FieldContext& context) {
    // Starts from a fresh object, so nothing that `out` held before is written along with the
    // materials.
    out = Json::object();
    FieldCodec<std::vector<std::shared_ptr<Material>>>::Write(out["materials"], value.materials,
                                                              context);
}
