// An off-screen target: a colour texture (RGBA8) with an 8-bit stencil, which
// a camera draws into and a raw image can show. Whoever creates it owns it.
#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }
    unsigned Framebuffer() const { return _framebuffer; }
    // False when the framebuffer could not be completed; drawing into it is skipped.
    bool IsValid() const { return _valid; }

    // Whether the device can render to RGBA8 targets. Tests replace the check to
    // exercise the fallback of callers; empty restores the real one.
    static bool IsFormatSupported();
    static void SetFormatSupportedOverride(std::function<bool()> check);

    // The target drawing and readback go to; null is the window.
    static RenderTexture* Active() { return _active; }
    static void SetActive(RenderTexture* target);

private:
    int _width;
    int _height;
    std::shared_ptr<Texture> _color;
    unsigned _framebuffer = 0;
    unsigned _stencil = 0;
    bool _valid = false;
    static inline RenderTexture* _active = nullptr;
    static inline std::function<bool()> _formatOverride;
};

} // namespace engine
