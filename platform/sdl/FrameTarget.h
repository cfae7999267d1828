#pragma once

#include "platform/sdl/Gl.h"

namespace platform {

// Where a frame is drawn: a multisampled framebuffer the size of the window, resolved into the window
// when the frame is done, or the window itself when multisampling is off.
class FrameTarget {
public:
    explicit FrameTarget(int samples) : samples_(samples) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the target for a frame of this size; the framebuffer to come back to after other passes.
    GLuint begin(int width, int height);
    // Resolves into the window, which is then bound for reading and drawing.
    void finish();

private:
    static GLuint renderbuffer(int samples, GLenum format, int width, int height);
    static GLuint framebufferWith(GLuint color, GLuint depth);
    void create(int width, int height);
    void release();
    void blit(GLuint from, GLuint to) const;

    int samples_;
    int width_ = 0;
    int height_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolved_ = 0;
    GLuint resolvedColor_ = 0;
};

} // namespace platform
