#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace game {

class HandLook;

// One skin's hand materials: the glove's, the cuff's and the sleeve's (a shorter list repeats its
// last material on the parts it lacks).
struct SkinMat {
    std::vector<std::shared_ptr<engine::Material>> materials;
};

// The looks of the 22 skins, set in the scene: hand materials, the two hand shapes (and their
// twins for menu previews), the web line's material, and skin 21's tint, which follows the
// scene. A short list or a skin outside 0–21 falls back to the default skin, with one warning.
class SkinMaterial : public engine::Component {
  public:
    static inline engine::Handle<SkinMaterial> Instance;

    std::vector<SkinMat> skin;
    std::shared_ptr<const engine::Mesh> oldMesh, newMesh, showOldMesh, showNewMesh;
    std::vector<std::shared_ptr<engine::Material>> lineMaterial;
    std::shared_ptr<engine::Material> sceneTintMat;
    std::vector<engine::Color> sceneTintColors;  // by scene build index

    // Puts skin `whatMaterial` on `hand`; `show` picks the preview shapes. Changes only what
    // differs, so calling it every frame costs no allocation.
    void SkinsMaterial(int whatMaterial, HandLook& hand, bool show);
    // The web line's material list for a skin (one element); empty when none is set.
    std::vector<std::shared_ptr<engine::Material>> LineMaterial(int whatMaterial);
    // The colour that stands for a skin in menus: its glove's.
    engine::Color Swatch(int whatMaterial);

  protected:
    void OnCreate() override { Instance = this; }

  private:
    // `whatMaterial`, or the default skin when the lists cannot show it (warned once each).
    int Usable(int whatMaterial);
    void TintForScene();
    int warnedAbout_ = -1;
    bool tintWarned_ = false;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::SkinMat> {
    static bool Read(const Json& in, game::SkinMat& out, FieldContext& context);
    static void Write(Json& out, const game::SkinMat& value, FieldContext& context);
};
