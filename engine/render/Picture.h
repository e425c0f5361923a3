#pragma once
// A picture in memory: a screen capture (RGB, 3 bytes a pixel), a camera or video frame (RGBA).
// `version` rises whenever the pixels change, so a drawer knows when to upload them again.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Picture {
    int width = 0, height = 0;
    int channels = 4;               // 3 = RGB, 4 = RGBA
    std::vector<uint8_t> pixels;    // rows top to bottom
    uint64_t version = 0;
    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace engine
