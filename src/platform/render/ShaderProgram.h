#pragma once

#include "platform/render/GlApi.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A linked GLSL program. Sources are written in GLSL ES 3.00 without their version line; the
// header matching the context (ES, or desktop core) is put in front.
class ShaderProgram {
  public:
    ShaderProgram(bool glES, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not have (GL ignores it).
    GLint Location(const char* uniform);
    // Reads the named uniform block from the buffer bound at `binding`, if the program has it.
    void BindBlock(const char* block, GLuint binding) const;

  private:
    // Looked up by the caller's text, so the draws of a frame build no strings.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine
