// Reading drawn pixels back: the active target (window or render texture) into
// top-down RGB24 rows, and saving such a picture as a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct CapturedImage {
    int Width = 0;
    int Height = 0;
    int Channels = 3;            // RGB24, or 4 for RGBA
    std::vector<uint8_t> Pixels; // rows top-down
    bool IsEmpty() const { return Pixels.empty(); }
};

class FrameCapture {
public:
    // Reads a rectangle of the active target (origin bottom left, as GL);
    // empty without a context. Alpha is dropped unless keepAlpha.
    static CapturedImage ReadPixels(int x, int y, int width, int height, bool keepAlpha = false);
    // The whole back buffer, scaled down (box filter) so it is at most maxHeight high.
    static CapturedImage CaptureBackBuffer(int pixelWidth, int pixelHeight, int maxHeight = 1080);
    // Writes through a temporary file, so a half-written picture never shows up.
    static bool SavePng(const CapturedImage& image, const std::string& path);
    // Box-filters an image down by an integer-free ratio.
    static CapturedImage Downscale(const CapturedImage& image, int width, int height);
};

} // namespace engine
