#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/Texture.h"

namespace engine {

// Surface looks by named property, as shaders name them: "_BaseColor" (the base colour),
// "_MainTex" (the main texture), "_EmissionColor" (added light), "_Smoothness" (highlight),
// "_WindowGrid" (a facade's windows on its walls: spacing across and up in metres and the share
// of a cell a window takes across and up, as a colour's four channels), "_WindowColor" (their
// glass).
// Renderers share materials until one asks for its own copies (Renderer::materials()).
class Material {
  public:
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kSmoothness = "_Smoothness";
    static constexpr std::string_view kWindowGrid = "_WindowGrid";
    static constexpr std::string_view kWindowColor = "_WindowColor";

    Material() = default;
    explicit Material(Color baseColor, std::string name = "Material");

    std::string name = "Material";

    bool HasProperty(std::string_view property) const;
    // Unset colours read as white, except the emission, which reads as black.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);

    Color color() const { return GetColor(kBaseColor); }
    void SetColor(Color value) { SetColor(kBaseColor, value); }
    std::shared_ptr<const Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }

    // The properties set, by name.
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& textures() const {
        return textures_;
    }

    // Reads {"color": base colour, "properties": {"_EmissionColor": colour, "_Smoothness": 0.5,
    // "_MainTex": texture name}}: colours as field values are written, texture names of the
    // "texture" asset kind. A bad value is reported and left unset.
    static std::shared_ptr<Material> FromJson(const Json& data, std::string name,
                                              FieldContext& context);

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

// A renderer's material: the name of a material asset (materials/<name>.json), or the material
// itself inline ({"name", "color", "properties"}). One the registry did not load (a model's part,
// a renderer's own copy) is written inline, so a saved scene keeps its look (textures built by
// code excepted: they have no name).
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool Read(const Json& in, std::shared_ptr<Material>& out, FieldContext& context);
    static void Write(Json& out, const std::shared_ptr<Material>& value, FieldContext& context);
};

}  // namespace engine
