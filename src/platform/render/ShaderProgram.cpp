#include "platform/render/ShaderProgram.h"

#include "platform/log/Log.h"

namespace engine {
namespace {

GLuint Compile(GLenum kind, bool glES, std::string_view body) {
    const std::string source =
        std::string(glES ? "#version 300 es\n" : "#version 330 core\n") + std::string(body);
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Render: a shader does not compile: {}", log);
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
        GLint linked = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[1024] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            Log::Error("Render: a shader program does not link: {}", log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint ShaderProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine
