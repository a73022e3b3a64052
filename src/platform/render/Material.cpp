/*
 * Keeps a material's colours, numbers and textures in three separate maps and moves them to and
 * from JSON. The codec has two forms: a material the registry can name is written as that name,
 * and one it cannot is written inline, to be read back through FromJson. Reading reports problems
 * to the context and keeps whatever could be read, while a value that is not an object yields no
 * material.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/scene/AssetRef.h"

namespace engine {

Material::Material(Color baseColor, std::string name) : name(std::move(name)) {
    SetColor(kBaseColor, baseColor);
}

// Tells an unset property from one set to its default, which the getters cannot: GetFloat answers
// 0 for both. A texture set to null still counts as present.
bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    if (auto found = colors_.find(property); found != colors_.end()) return found->second;
    if (property == kEmissionColor) return {0, 0, 0, 1};
    return {};
}

void Material::SetColor(std::string_view property, Color value) {
    // The maps compare with string_view directly, so only a write has to build a string. Setting a
    // colour leaves a number or texture of the same name in place.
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

std::shared_ptr<Material> Material::FromJson(const Json& data, std::string name,
                                             FieldContext& context) {
    if (!data.is_object()) {
        context.Error("expected a material { \"color\", \"properties\" }");
        return nullptr;
    }
    // Starts with a default base colour, which stays if "color" is absent or cannot be read.
    auto material = std::make_shared<Material>(Color{}, std::move(name));
    if (auto color = data.find("color"); color != data.end()) {
        Color base;
        if (FieldCodec<Color>::Read(*color, base, context)) material->SetColor(base);
    }
    auto properties = data.find("properties");
    if (properties == data.end()) return material;
    if (!properties->is_object()) {
        context.Error("expected properties { name: colour or number }");
        return material;
    }
    // The form of the value picks the map: a number is a float, a string without a leading '#'
    // names a texture, and the rest is read as a colour. A "_BaseColor" given here replaces the
    // one from "color", as it is set later.
    for (const auto& [property, value] : properties->items()) {
        if (value.is_number()) {
            if (float number; FieldCodec<float>::Read(value, number, context))
                material->SetFloat(property, number);
        } else if (value.is_string() && !value.get_ref<const std::string&>().starts_with('#')) {
            std::shared_ptr<const Texture> texture;
            if (FieldCodec<std::shared_ptr<const Texture>>::Read(value, texture, context))
                material->SetTexture(property, std::move(texture));
        } else if (Color color; FieldCodec<Color>::Read(value, color, context)) {
            material->SetColor(property, color);
        }
    }
    return material;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const Json& in, std::shared_ptr<Material>& out,
                                                 FieldContext& context) {
    // An object is the material itself; other values go to the asset lookup. Either way out is
    // assigned only on success, so a failed read keeps the previous material.
    if (in.is_object()) {
        const auto name = in.find("name");
        auto material = Material::FromJson(
            in, name != in.end() && name->is_string() ? name->get<std::string>() : "Material",
            context);
        if (!material) return false;
        out = std::move(material);
        return true;
    }
    std::string name;
    std::shared_ptr<Material> asset;
    if (!field_detail::ReadAsset(in, name, asset, context)) return false;
    out = std::move(asset);
    return true;
}

void FieldCodec<std::shared_ptr<Material>>::Write(Json& out, const std::shared_ptr<Material>& value,
                                                  FieldContext& context) {
    if (!value) {
        out = nullptr;
        return;
    }
    // The name alone is written, so property values changed on a registered material do not reach
    // the output.
    if (std::string asset = AssetRegistry::Global().NameOf(value.get()); !asset.empty()) {
        out = std::move(asset);
        return;
    }
    out = {{"name", value->name}};
    FieldCodec<Color>::Write(out["color"], value->color(), context);
    Json properties = Json::object();
    for (const auto& [property, color] : value->colors()) {
        // Already written as "color" above, which FromJson reads into the same property.
        if (property != Material::kBaseColor)
            FieldCodec<Color>::Write(properties[property], color, context);
    }
    for (const auto& [property, number] : value->floats())
        FieldCodec<float>::Write(properties[property], number, context);
    for (const auto& [property, texture] : value->textures()) {
        // A texture without a registered name has nothing to be found by on reading, so its
        // property is left out.
        if (std::string name = AssetRegistry::Global().NameOf(texture.get()); !name.empty())
            properties[property] = std::move(name);
    }
    if (!properties.empty()) out["properties"] = std::move(properties);
}

}  // namespace engine
