#pragma once

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registration.h"
#include "platform/core/FieldCodec.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

// What every fuzz target shares: quiet logs (a target runs millions of inputs) and a private
// folder for readers that take a path.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, made once and emptied by the caller as it needs.
inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        engine::Log::SetEnabled(false);
        auto path =
            std::filesystem::temp_directory_path() / ("webhero-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Writes the input to `name` in the folder and answers its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, std::size_t size) {
    const std::string path = (Folder() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// Every engine component type and asset kind registered (once, on the shipped content), so that
// a content file's values can be read.
inline void RegisterContent() {
    static const bool registered =
        (Folder(), engine::RegisterEngineComponents(WEBHERO_CONTENT_DIR), true);
    (void)registered;
}

// The input parsed as a content file, with the content registered.
inline std::optional<engine::Json> ContentJson(const uint8_t* data, std::size_t size) {
    RegisterContent();
    std::string error;
    return engine::ParseJson<engine::Json>(Text(data, size), error);
}

}  // namespace fuzz
