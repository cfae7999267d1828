#pragma once

#include "platform/sdl/Gl.h"

#include <string>
#include <string_view>

namespace platform {

// A linked vertex + fragment program. The sources carry no #version line: the header for the context
// (ES 3.0 or desktop 3.3) is put in front. A program that fails to build logs the compiler's words
// and draws nothing.
class GlProgram {
public:
    static void setDesktopGl(bool desktop);

    GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    void use() const { glUseProgram(program_); }
    // -1 for a uniform the compiler dropped; GL ignores writes to it. Look locations up once.
    GLint uniform(const char* name) const;

private:
    GLuint compile(GLenum stage, std::string_view source) const;

    std::string name_;
    GLuint program_ = 0;
};

} // namespace platform
