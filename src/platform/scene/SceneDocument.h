#pragma once

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

namespace engine {

// A parsed scene or template file, shared by everything that builds objects from it. Only the
// scene module's sources include this header: it brings both JSON libraries along.
//
// Files are parsed by simdjson into its compact tape, several times faster than a tree of Json
// values; the builder walks the tape and turns into Json only the values it hands to field codecs.
struct SceneDocument {
    SceneDocument() = default;
    SceneDocument(const SceneDocument&) = delete;
    SceneDocument& operator=(const SceneDocument&) = delete;
    // Hands the tape's buffers on to a later parse.
    ~SceneDocument();

    std::string file;
    simdjson::dom::document tape;

    simdjson::dom::element root() const { return tape.root(); }

    // `text` parsed, or nullptr with `error` saying why: not JSON (a number beyond a double's
    // range included), or lists and objects nested deeper than kMaxJsonDepth.
    static std::shared_ptr<SceneDocument> Parse(std::string file, std::string_view text,
                                                std::string& error);
};

// A value of a parsed file as a Json value, with the number kinds nlohmann's own parser gives
// (whole numbers from 0 up unsigned), and the last of repeated keys winning as it does.
Json ToJson(simdjson::dom::element value);

}  // namespace engine
