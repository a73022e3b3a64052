#include "platform/render/Material.h"

namespace engine {

Material::Material(Color baseColor, std::string name) : name(std::move(name)) {
    SetColor(kBaseColor, baseColor);
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    if (auto found = colors_.find(property); found != colors_.end()) return found->second;
    if (property == kEmissionColor) return {0, 0, 0, 1};
    return {};
}

void Material::SetColor(std::string_view property, Color value) {
    colors_.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto found = floats_.find(property);
    return found == floats_.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats_.insert_or_assign(std::string(property), value);
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
}

}  // namespace engine
