// Framebuffer objects for off-screen drawing.
#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"

namespace engine {

// Builds a framebuffer from a colour texture and a depth-stencil renderbuffer, and tracks the
// current target in one static pointer shared by all instances. Construction binds the new
// framebuffer only for setup, while SetActive changes both the pointer and the binding. Without a
// GL context the pointer is still kept, but the framebuffer calls are skipped.
RenderTexture::RenderTexture(int width, int height)
    : _width(width), _height(height), _color(std::make_shared<Texture>(width, height)) {
    if (!Gl::HasContext()) return;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Id(), 0);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    _valid = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!_valid)
        Log::Error("Render texture " + std::to_string(width) + "x" + std::to_string(height) + " is incomplete");
    // Creating a target while another is active must not redirect later drawing, so the active
    // binding is put back.
    glBindFramebuffer(GL_FRAMEBUFFER, _active ? _active->_framebuffer : 0);
}

RenderTexture::~RenderTexture() {
    // Must come before the deletes: otherwise _active would point at a destroyed object.
    if (_active == this) SetActive(nullptr);
    if (!Gl::HasContext()) return;
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
}

bool RenderTexture::IsFormatSupported() {
    if (_formatOverride) return _formatOverride();
    // GL ES 3.0 guarantees RGBA8 colour attachments.
    return true;
}

void RenderTexture::SetFormatSupportedOverride(std::function<bool()> check) { _formatOverride = std::move(check); }

void RenderTexture::SetActive(RenderTexture* target) {
    _active = target;
    if (!Gl::HasContext()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target && target->_valid ? target->_framebuffer : 0);
}

} // namespace engine
