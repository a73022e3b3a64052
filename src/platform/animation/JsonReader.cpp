/*
 * Turns the members of a JSON object into typed values and gathers faults as text in a list the
 * caller owns. The getters look up through Member, which gives null both for an absent key and for
 * a node that is not an object, so they fall back without an error of their own. Object and List
 * hand out child readers that add to the same list under a longer context. A reader refers to its
 * node and error list without copying them, so both must outlive it.
 */
#include "platform/animation/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/file/FileReading.h"

namespace engine {

JsonReader::JsonReader(const nlohmann::json& node, std::string context,
                       std::vector<std::string>& errors)
    : node_(node), context_(std::move(context)), errors_(errors) {
    // The only error for a node of the wrong kind: later lookups stay silent, so it is not
    // reported again for each key.
    if (!node_.is_object()) Error("expected an object");
}

void JsonReader::Error(const std::string& message) const {
    errors_.push_back(context_.empty() ? message : context_ + ": " + message);
}

const nlohmann::json* JsonReader::Member(const char* key) const {
    if (!valid()) return nullptr;
    auto found = node_.find(key);
    return found == node_.end() ? nullptr : &*found;
}

template <class T>
T JsonReader::Scalar(const char* key, T fallback, bool (nlohmann::json::*isKind)() const noexcept,
                     const char* expected) const {
    const nlohmann::json* member = Member(key);
    if (!member) return fallback;
    if ((member->*isKind)()) return member->get<T>();
    Error(std::string("\"") + key + "\" must be " + expected);
    return fallback;
}

float JsonReader::Number(const char* key, float fallback) const {
    // Read as a double so that 1e300 arrives whole and can be refused, rather than being narrowed
    // to a float unchecked.
    const double number = Scalar(key, double{fallback}, &nlohmann::json::is_number, "a number");
    if (FitsFloat(number)) return static_cast<float>(number);
    Error(fmt::format("\"{}\" must be a finite number; {} is used", key, fallback));
    return fallback;
}

bool JsonReader::Bool(const char* key, bool fallback) const {
    return Scalar(key, fallback, &nlohmann::json::is_boolean, "true or false");
}

std::string JsonReader::String(const char* key, const std::string& fallback) const {
    return Scalar(key, fallback, &nlohmann::json::is_string, "a text");
}

std::optional<glm::vec3> JsonReader::Vector(const char* key) const {
    const nlohmann::json* member = Member(key);
    if (!member) return std::nullopt;
    // The size and every element are checked first, so the reads below meet only numbers: [1, 2]
    // fails on its size, [1, 2, "x"] on its last element.
    if (member->is_array() && member->size() == 3 &&
        std::all_of(member->begin(), member->end(), [](const auto& v) {
            return v.is_number() && FitsFloat(v.template get<double>());
        }))
        return glm::vec3((*member)[0].get<float>(), (*member)[1].get<float>(),
                         (*member)[2].get<float>());
    Error(std::string("\"") + key + "\" must be a list of three finite numbers");
    return std::nullopt;
}

void JsonReader::OnlyKeys(std::initializer_list<std::string_view> known) const {
    if (!valid()) return;
    for (const auto& [key, value] : node_.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Error("unknown key \"" + key + "\" is ignored");
    }
}

std::optional<JsonReader> JsonReader::Object(const char* key) const {
    const nlohmann::json* member = Member(key);
    if (!member) return std::nullopt;
    // A member that is not an object still gives a reader: the constructor reports it, and its
    // getters then give their fallbacks.
    return JsonReader(*member, context_ + (context_.empty() ? "" : ".") + key, errors_);
}

std::vector<JsonReader> JsonReader::List(const char* key) const {
    std::vector<JsonReader> items;
    const nlohmann::json* member = Member(key);
    if (!member) return items;
    if (!member->is_array()) {
        Error(std::string("\"") + key + "\" must be a list");
        return items;
    }
    // Item 2 of "states" within "layers[0]" gets the context "layers[0].states[2]".
    for (std::size_t i = 0; i < member->size(); ++i)
        items.emplace_back(
            (*member)[i],
            context_ + (context_.empty() ? "" : ".") + key + "[" + std::to_string(i) + "]",
            errors_);
    return items;
}

}  // namespace engine
