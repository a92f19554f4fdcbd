// herotd-headless: the game driven by a script without a window; it links no window, audio or image library.
#include <iostream>

#include "app/Launch.h"

int main(int argc, char** argv) {
    app::LaunchOptions options;
    const char* usage = "usage: herotd-headless --script FILE|- [--data-dir DIR] [--seed N] [--fps N]\n";
    if (int rc = app::ReadLaunchOptions(argc, argv, options, usage); rc >= 0) return rc;
    if (!options.screenshot.empty()) {
        std::cerr << "herotd: screenshots need the window: use herotd --screenshot\n";
        return 2;
    }
    return app::RunHeadless(options);
}
