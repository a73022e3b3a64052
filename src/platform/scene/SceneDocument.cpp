/*
 * Parses JSON text into a document that owns its tape, and converts chosen elements of such a tape
 * into Json values. Parse reports failures as phrases without the file's name, to be completed by
 * the caller.
 */
#include "platform/scene/SceneDocument.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/file/FileReading.h"

namespace engine {

std::shared_ptr<SceneDocument> SceneDocument::Parse(std::string file, std::string_view text,
                                                    std::string& error) {
    // The parser refuses input larger than this capacity.
    simdjson::dom::parser parser(kMaxFileBytes);
    if (parser.allocate(text.size(), kMaxJsonDepth) != simdjson::SUCCESS) {
        error = "cannot be parsed (out of memory)";
        return nullptr;
    }
    auto document = std::make_shared<SceneDocument>();
    const simdjson::error_code failure =
        parser.parse_into_document(document->tape, text.data(), text.size()).error();
    if (failure == simdjson::DEPTH_ERROR) {
        error = fmt::format("nests lists and objects deeper than {} levels", kMaxJsonDepth);
        return nullptr;
    }
    if (failure != simdjson::SUCCESS) {
        error = fmt::format("is not valid JSON: {}", simdjson::error_message(failure));
        return nullptr;
    }
    document->file = std::move(file);
    return document;
}

// Recurses once per nesting level, which the depth limit in Parse bounds. The result copies its
// strings and does not depend on the tape.
Json ToJson(simdjson::dom::element value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
        case element_type::ARRAY: {
            Json out = Json::array();
            // The unchecked getters in this switch are valid only because each case has already
            // established the element's type.
            const simdjson::dom::array items = value.get_array().value_unsafe();
            out.get_ref<Json::array_t&>().reserve(items.size());
            for (simdjson::dom::element item : items)
                out.push_back(ToJson(item));
            return out;
        }
        case element_type::OBJECT: {
            Json out = Json::object();
            const simdjson::dom::object fields = value.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair field : fields)
                out[std::string(field.key)] = ToJson(field.value);
            return out;
        }
        case element_type::STRING:
            return std::string(value.get_string().value_unsafe());
        case element_type::INT64: {
            const int64_t number = value.get_int64().value_unsafe();
            // simdjson gives INT64 to whole numbers that fit, and UINT64 only above that range. So
            // 5 becomes unsigned here, -5 stays signed, and 9223372036854775808 arrives through
            // the UINT64 case.
            if (number >= 0) return static_cast<uint64_t>(number);
            return number;
        }
        case element_type::UINT64:
            return value.get_uint64().value_unsafe();
        case element_type::DOUBLE:
            return value.get_double().value_unsafe();
        case element_type::BOOL:
            return value.get_bool().value_unsafe();
        case element_type::NULL_VALUE:
            return nullptr;
    }
    return nullptr;
}

}  // namespace engine
