#include "platform/sdl/FrameTarget.h"

#include "engine/log/Log.h"

#include <array>

namespace platform {

FrameTarget::~FrameTarget() {
    release();
}

void FrameTarget::release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
}

void FrameTarget::create(int width, int height) {
    release();
    width_ = width;
    height_ = height;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::line("multisampling unavailable: its framebuffer is incomplete; drawing without");
        release();
        samples_ = 0;
    }
}

GLuint FrameTarget::begin(int width, int height) {
    if (samples_ > 0 && (framebuffer_ == 0 || width != width_ || height != height_)) {
        create(width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return framebuffer_;
}

void FrameTarget::finish() {
    if (framebuffer_ == 0) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The samples are not needed again; tiled GPUs then need not write them back.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const std::array<GLenum, 2> attachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, static_cast<GLsizei>(attachments.size()), attachments.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace platform
