// The desktop window: runs the engine's frames in real time, draws them, turns mouse and keys into input.
#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace desktop {

// A driver script, if any, is run by the caller before Run.
struct Options {
    // Non-empty: draw off-screen after `after` seconds of frames and write this PNG instead of opening a
    // window.
    std::string screenshot;
    double after = 0;
    int fps = 60;  // the frame-rate cap of the window; the frame time of the off-screen run
};

// Size of the off-screen picture: the canvas itself.
constexpr int kScreenshotWidth = 720, kScreenshotHeight = 1280;

// Runs until the window closes (or the picture is written); returns the exit status: 0 fine, 1 the picture
// could not be written, 2 no window could be opened.
int Run(engine::Engine& engine, const Options& options);

}  // namespace desktop
