// The sound output without a sound device: one line says so, the sound libraries' own complaints stay off
// the terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/ToneAudio.h"
#include "platform/engine/Engine.h"

TEST(ToneAudio, WithoutASoundDeviceOneLineSaysSo) {
    // The ALSA driver on a machine without a card is the noisy case; a machine with one has nothing to show.
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::filesystem::path log = std::filesystem::path(::testing::TempDir()) /
                                ("herotd-audio-" + std::to_string(::getpid()) + ".txt");
    std::fflush(stderr);
    int saved = ::dup(STDERR_FILENO);
    FILE* file = std::fopen(log.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ::dup2(::fileno(file), STDERR_FILENO);
    bool opened;
    {
        engine::Engine eng;
        desktop::ToneAudio audio;
        opened = audio.Open(eng);
    }
    SDL_Quit();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::fclose(file);
    ::unsetenv("SDL_AUDIODRIVER");
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    std::filesystem::remove(log);
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    std::string out = text.str();
    EXPECT_EQ(out.rfind("herotd: no sound device", 0), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}
