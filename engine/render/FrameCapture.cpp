// Frame readback and PNG output.
#include "engine/render/FrameCapture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Gl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace engine {

// Copies pixels out of the active GL target into an image in memory, shrinks it if asked, and
// writes it to disk as a PNG. A back buffer capture is a plain read followed, when the picture is
// too tall, by the box filter. An image without pixels is the shared sign of failure: reading and
// scaling return it, and scaling and saving turn it away, so callers can test IsEmpty alone.
CapturedImage FrameCapture::ReadPixels(int x, int y, int width, int height, bool keepAlpha) {
    CapturedImage image;
    if (!Gl::HasContext() || width <= 0 || height <= 0) return image;
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    // Rows must come without padding, since the copy below steps by exactly width * 4 bytes. The
    // setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // An error left over from an earlier GL call also counts here. The image has no size or pixels
    // yet, so the caller gets an empty one.
    if (Gl::CheckError("reading pixels back")) return image;
    image.Width = width;
    image.Height = height;
    image.Channels = keepAlpha ? 4 : 3;
    image.Pixels.resize(size_t(width) * height * image.Channels);
    // GL rows are bottom-up; pictures are top-down.
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = &rgba[size_t(height - 1 - row) * width * 4];
        uint8_t* dst = &image.Pixels[size_t(row) * width * image.Channels];
        for (int col = 0; col < width; ++col)
            for (int c = 0; c < image.Channels; ++c) dst[col * image.Channels + c] = src[col * 4 + c];
    }
    return image;
}

CapturedImage FrameCapture::Downscale(const CapturedImage& image, int width, int height) {
    if (image.IsEmpty() || width <= 0 || height <= 0) return {};
    CapturedImage out{width, height, image.Channels, std::vector<uint8_t>(size_t(width) * height * image.Channels)};
    for (int y = 0; y < height; ++y) {
        // Each output row averages source rows y0 up to but not including y1. From 5 rows to 2,
        // row 0 takes 0-1 and row 1 takes 2-4. The max keeps at least one row in the block, so the
        // division below never meets zero.
        int y0 = y * image.Height / height, y1 = std::max(y0 + 1, (y + 1) * image.Height / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * image.Width / width, x1 = std::max(x0 + 1, (x + 1) * image.Width / width);
            for (int c = 0; c < image.Channels; ++c) {
                int sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum += image.Pixels[(size_t(sy) * image.Width + sx) * image.Channels + c];
                out.Pixels[(size_t(y) * width + x) * image.Channels + c] = uint8_t(sum / ((y1 - y0) * (x1 - x0)));
            }
        }
    }
    return out;
}

CapturedImage FrameCapture::CaptureBackBuffer(int pixelWidth, int pixelHeight, int maxHeight) {
    CapturedImage full = ReadPixels(0, 0, pixelWidth, pixelHeight);
    if (full.IsEmpty() || full.Height <= maxHeight) return full;
    // Keeps the aspect, rounding down: 1080x1920 limited to 1080 high becomes 607 wide. A very
    // narrow picture still keeps one column.
    int width = std::max(1, full.Width * maxHeight / full.Height);
    return Downscale(full, width, maxHeight);
}

bool FrameCapture::SavePng(const CapturedImage& image, const std::string& path) {
    if (image.IsEmpty()) {
        Log::Error("Nothing to save as " + path);
        return false;
    }
    Uint32 format = image.Channels == 4 ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_RGB24;
    // The surface borrows the image's pixels instead of copying them, so the image has to outlive
    // it; freeing the surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Pixels.data()), image.Width, image.Height,
                                           image.Channels * 8, image.Width * image.Channels, format);
    if (!surface) {
        Log::Error(std::string("Could not wrap the picture for ") + path + ": " + SDL_GetError());
        return false;
    }
    std::string temporary = path + ".tmp";
    bool ok = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error("Could not write " + path + ": " + IMG_GetError());
        Files::Delete(temporary);
        return false;
    }
    // Reached only once the PNG is complete, so a failed write leaves an earlier file at path as
    // it was.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Could not move the picture into " + path);
        Files::Delete(temporary);
        return false;
    }
    return true;
}

} // namespace engine
