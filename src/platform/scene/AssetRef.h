#pragma once

#include <memory>
#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/scene/AssetRegistry.h"

namespace engine {

// A field naming an asset of type T; resolved through the AssetRegistry when the file is read.
template <class T>
class AssetRef {
  public:
    AssetRef() = default;
    AssetRef(std::string name, std::shared_ptr<T> asset)
        : name_(std::move(name)), asset_(std::move(asset)) {}

    const std::string& name() const { return name_; }
    T* Get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }

  private:
    std::string name_;
    std::shared_ptr<T> asset_;
};

namespace field_detail {
// An asset name read and loaded, or null read as none (`name` empty, `asset` null).
template <class T>
bool ReadAsset(const Json& in, std::string& name, std::shared_ptr<T>& asset,
               FieldContext& context) {
    if (!ReadName(in, name, context)) return false;
    if (name.empty()) {
        asset = nullptr;
        return true;
    }
    std::string error;
    asset = AssetRegistry::Global().Load<T>(name, error);
    if (!asset) context.Error(error);
    return asset != nullptr;
}
template <class T>
void PreloadAsset(const Json& in) {
    if (const std::string* name = TextOf(in)) AssetRegistry::Global().Preload<T>(*name);
}
}  // namespace field_detail

template <class T>
struct FieldCodec<AssetRef<T>> {
    static bool Read(const Json& in, AssetRef<T>& out, FieldContext& context) {
        std::string name;
        std::shared_ptr<T> asset;
        if (!field_detail::ReadAsset(in, name, asset, context)) return false;
        out = AssetRef<T>(std::move(name), std::move(asset));
        return true;
    }
    static void Preload(const Json& in) { field_detail::PreloadAsset<T>(in); }
    static void Write(Json& out, const AssetRef<T>& value, FieldContext&) {
        field_detail::WriteName(out, value.name());
    }
};

// An asset held by plain shared pointer (a renderer's materials, a source's clip): read by name
// like AssetRef, written under the name the registry loaded it by, or null when code built it.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const Json& in, std::shared_ptr<T>& out, FieldContext& context) {
        std::string name;
        std::shared_ptr<T> asset;
        if (!field_detail::ReadAsset(in, name, asset, context)) return false;
        out = std::move(asset);
        return true;
    }
    static void Preload(const Json& in) { field_detail::PreloadAsset<T>(in); }
    static void Write(Json& out, const std::shared_ptr<T>& value, FieldContext&) {
        field_detail::WriteName(out, AssetRegistry::Global().NameOf(value.get()));
    }
};

}  // namespace engine
