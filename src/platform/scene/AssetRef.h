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

template <class T>
struct FieldCodec<AssetRef<T>> {
    static bool Read(const Json& in, AssetRef<T>& out, FieldContext& context) {
        std::string name;
        if (!field_detail::ReadName(in, name, context)) return false;
        if (name.empty()) {
            out = {};
            return true;
        }
        std::string error;
        std::shared_ptr<T> asset = AssetRegistry::Global().Load<T>(name, error);
        if (!asset) {
            context.Error(error);
            return false;
        }
        out = AssetRef<T>(std::move(name), std::move(asset));
        return true;
    }
    static void Write(Json& out, const AssetRef<T>& value, FieldContext&) {
        field_detail::WriteName(out, value.name());
    }
};

}  // namespace engine
