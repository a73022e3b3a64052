#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/FieldCodec.h"

namespace engine {

// A parsed scene or template file, shared by everything that builds objects from it. Only the
// scene module's sources include this header: it brings the whole JSON parser along.
struct SceneDocument {
    std::string file;
    Json json;
};

}  // namespace engine
