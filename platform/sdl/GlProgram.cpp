/*
 * Builds a GL program from two sources and owns it until destruction. Each stage is compiled
 * behind a context-specific header, then both are linked; a failure at either step is logged and
 * leaves the program at 0, which the other methods accept. The choice of header is shared by all
 * programs.
 */
#include "platform/sdl/GlProgram.h"

#include "engine/log/Log.h"

#include <vector>

namespace platform {

namespace {

// Read at each compile, so it has to be set before the first program is constructed; later changes
// don't touch programs already built.
bool desktopGl = false;

// A #version line must come before any other code, hence the header goes first. Line numbers in
// the compiler's log count it too: four lines for ES, one for desktop.
std::string header() {
    return desktopGl ? "#version 330 core\n"
                     : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                       "precision highp sampler2DShadow;\n";
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zero character, so an empty log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

} // namespace

void GlProgram::setDesktopGl(bool desktop) {
    desktopGl = desktop;
}

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_TRUE) {
            program_ = program;
        } else {
            engine::Log::line("GL program " + name_ + " does not link: " + infoLog(program, true));
            glDeleteProgram(program);
        }
    }
    // Attached shaders are only marked here and live on until their program is deleted. A stage
    // that failed is 0, which GL ignores.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLuint GlProgram::compile(GLenum stage, std::string_view source) const {
    // The copy also supplies the terminating zero, which a string_view need not have and
    // glShaderSource relies on when given no lengths.
    const std::string text = header() + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        engine::Log::line("GL program " + name_ + (stage == GL_VERTEX_SHADER ? ": vertex" : ": fragment") +
                          " shader does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLint GlProgram::uniform(const char* name) const {
    return program_ != 0 ? glGetUniformLocation(program_, name) : -1;
}

} // namespace platform
