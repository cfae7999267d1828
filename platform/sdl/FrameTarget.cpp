/*
 * Lets a frame be drawn into a multisampled framebuffer and then copied to the window. begin binds
 * the target, building it on first use or after a size change, and finish resolves the samples and
 * presents them. When multisampling is off or could not be set up, begin binds the window itself
 * and finish does nothing, so callers use the same two calls either way.
 */
#include "platform/sdl/FrameTarget.h"

#include "engine/log/Log.h"

#include <array>

namespace platform {

FrameTarget::~FrameTarget() {
    release();
}

void FrameTarget::release() {
    // GL ignores the name 0 here, so releasing twice or before any create is harmless, provided
    // the names are zeroed below. The GL context must still be current, also when the destructor
    // runs.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &resolved_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &resolvedColor_);
    framebuffer_ = resolved_ = color_ = depth_ = resolvedColor_ = 0;
}

GLuint FrameTarget::framebufferWith(GLuint color, GLuint depth) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depth != 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    // Returned still bound, which the completeness checks in create rely on.
    return framebuffer;
}

GLuint FrameTarget::renderbuffer(int samples, GLenum format, int width, int height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return name;
}

void FrameTarget::create(int width, int height) {
    release();
    width_ = width;
    height_ = height;
    resolvedColor_ = renderbuffer(0, GL_RGBA8, width, height);
    resolved_ = framebufferWith(resolvedColor_, 0);
    // Checked before the next framebufferWith call binds another framebuffer.
    const bool resolvedComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    color_ = renderbuffer(samples_, GL_RGBA8, width, height);
    depth_ = renderbuffer(samples_, GL_DEPTH_COMPONENT24, width, height);
    framebuffer_ = framebufferWith(color_, depth_);
    if (!resolvedComplete || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::line("multisampling unavailable: its framebuffer is incomplete; drawing without");
        release();
        // With no samples, begin stops calling create, so a failed setup is not retried every
        // frame.
        samples_ = 0;
    }
}

GLuint FrameTarget::begin(int width, int height) {
    if (samples_ > 0 && (framebuffer_ == 0 || width != width_ || height != height_)) {
        create(width, height);
    }
    // After a failed create, or with no samples, the name is 0, which is the window's own
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return framebuffer_;
}

void FrameTarget::blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Source and destination rectangles are the same, as resolving samples requires; depth is not
    // copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::finish() {
    if (framebuffer_ == 0) {
        return;
    }
    // Samples resolve only into the same format, which the window's may not be; a plain RGBA8
    // framebuffer sits between.
    blit(framebuffer_, resolved_);
    blit(resolved_, 0);

    // The samples are not needed again; tiled GPUs then need not write them back.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const std::array<GLenum, 2> attachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Must follow the blits, since the contents are undefined from here on.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, static_cast<GLsizei>(attachments.size()), attachments.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace platform
