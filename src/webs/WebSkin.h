#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Material;
}  // namespace engine

namespace game {

// The skin a web visual wears: the one tried in this level (the HUD's `getSkin`) when there is
// one, else the one saved under "Skin Selected 10".
int WebSkinIndex(engine::Engine& engine);

// `materials`[skin]; a skin the list does not have (a damaged store, a short list) falls back to
// skin 0 with a warning naming `owner`. nullptr for an empty list.
std::shared_ptr<engine::Material> SkinMaterialOf(
    const std::vector<std::shared_ptr<engine::Material>>& materials, int skin,
    std::string_view owner);

// Shows child skin + 1 of `visual` and hides its other children from 1 on; child 0 is shared by
// every skin and left as it is. Answers false, changing nothing, when there is no such child.
bool ShowSkinChild(engine::GameObject& visual, int skin);

}  // namespace game
