#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Reads the members of one JSON object of a content file. A member of the wrong type adds an
// error naming where it is (`context`) and gives the default, so a loader can go on and report
// every fault of a file at once. Private to the loaders: it brings in the whole JSON header.
class JsonReader {
  public:
    JsonReader(const nlohmann::json& node, std::string context, std::vector<std::string>& errors);

    bool valid() const { return node_.is_object(); }
    bool Has(const char* key) const { return valid() && node_.contains(key); }
    const std::string& context() const { return context_; }
    const nlohmann::json& node() const { return node_; }

    // A number beyond a float's range is an error and gives the fallback.
    float Number(const char* key, float fallback) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key, const std::string& fallback = {}) const;
    std::optional<glm::vec3> Vector(const char* key) const;
    // The member object, when present (an error when it is not an object).
    std::optional<JsonReader> Object(const char* key) const;
    // The members of a list; empty (with an error unless the member is absent) otherwise.
    std::vector<JsonReader> List(const char* key) const;

    void Error(const std::string& message) const;
    // Reports every member not named in `known`.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;

  private:
    const nlohmann::json* Member(const char* key) const;
    // The member as a T when `isKind` says it is one; otherwise the fallback (with an error
    // saying it must be `expected`, when present).
    template <class T>
    T Scalar(const char* key, T fallback, bool (nlohmann::json::*isKind)() const noexcept,
             const char* expected) const;

    const nlohmann::json& node_;
    std::string context_;
    std::vector<std::string>& errors_;
};

}  // namespace engine
