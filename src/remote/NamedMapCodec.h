#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/FieldCodec.h"

// Dictionaries of names to any field type, authored as a JSON object. A bad entry is reported
// and left out; the others are kept.
template <class T>
struct engine::FieldCodec<std::map<std::string, T>> {
    static bool Read(const Json& in, std::map<std::string, T>& out, FieldContext& context) {
        if (!in.is_object()) {
            context.Error("expected an object of names");
            return false;
        }
        std::map<std::string, T> entries;
        bool allRead = true;
        for (const auto& [name, item] : in.items()) {
            T value{};
            if (FieldCodec<T>::Read(item, value, context)) {
                entries.emplace(name, std::move(value));
            } else {
                allRead = false;
            }
        }
        out = std::move(entries);
        return allRead;
    }
    static void Write(Json& out, const std::map<std::string, T>& value, FieldContext& context) {
        out = Json::object();
        for (const auto& [name, item] : value)
            FieldCodec<T>::Write(out[name], item, context);
    }
};
