/*
 * Builds a GL program from two shader bodies and answers lookups of its uniforms and blocks. The
 * constructor compiles both stages and links only when both succeed; after a failure program_ is
 * 0, which ok() reports. GL calls run throughout, the destructor included, so the context must be
 * current.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/log/Log.h"

namespace engine {
namespace {

// Whether a compile or a link went well; logs the driver's account when it did not.
template <class GetValue, class GetLog>
bool Succeeded(GLuint object, GLenum status, GetValue getValue, GetLog getLog, const char* what) {
    GLint ok = 0;
    getValue(object, status, &ok);
    if (ok) return true;
    // Holds up to 1023 characters of the driver's text; zero filling leaves an empty string if
    // nothing is written.
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    Log::Error("Render: {}: {}", what, log);
    return false;
}

GLuint Compile(GLenum kind, bool glES, std::string_view body) {
    // GLSL wants the version line ahead of everything else. Joining also ends the text with a
    // null, which glShaderSource relies on when given no lengths and a string_view does not
    // promise.
    const std::string source =
        std::string(glES ? "#version 300 es\n" : "#version 330 core\n") + std::string(body);
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    if (!Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                   "a shader does not compile")) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(bool glES, std::string_view vertexSource,
                             std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, glES, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, glES, fragmentSource);
    if (vertex && fragment) {
        program_ = glCreateProgram();
        glAttachShader(program_, vertex);
        glAttachShader(program_, fragment);
        glLinkProgram(program_);
        if (!Succeeded(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
                       "a shader program does not link")) {
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // A shader still attached to a live program is only marked here and goes with that program;
    // otherwise it goes at once.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint ShaderProgram::Location(const char* uniform) {
    auto found = locations_.find(std::string_view(uniform));
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    // A missing uniform's -1 is stored too, so the driver is asked once per name.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::BindBlock(const char* block, GLuint binding) const {
    const GLuint index = glGetUniformBlockIndex(program_, block);
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(program_, index, binding);
}

}  // namespace engine
