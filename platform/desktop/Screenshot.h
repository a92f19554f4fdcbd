// Off-screen pictures of the engine's state: drawn with the software renderer, written to and read from PNG.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

// Draws the current state into a picture of that size and writes it as PNG; false with a reason on failure.
// Needs no display.
bool SaveScreenshot(engine::Engine& engine, const std::string& file, int width, int height,
                    std::string& error);

// A picture read back, row by row from the top, four bytes (r, g, b, a) a pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    bool ok() const { return width > 0 && height > 0; }
    Pixel at(int x, int y) const;  // (0, 0) is the top-left; outside reads as transparent black
};
// Reads a PNG; an empty picture when it cannot.
Picture LoadPicture(const std::string& file);

}  // namespace desktop
