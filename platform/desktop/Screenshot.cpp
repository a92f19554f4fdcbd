// Off-screen pictures of the engine's state: drawn with the software renderer, written to and read from PNG.
#include "platform/desktop/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/desktop/SceneRenderer.h"

namespace desktop {

// Draws the engine's state into a memory surface and saves it as PNG, and reads such a file back
// as plain bytes. SaveScreenshot creates the surface, lets a software renderer and SceneRenderer
// paint into it, then writes it out; LoadPicture converts the loaded image to one fixed layout,
// which Picture::at indexes.
bool SaveScreenshot(engine::Engine& engine, const std::string& file, int width, int height,
                    std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "bad picture size";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner block ends the scene's life before the renderer it was given is destroyed.
            SceneRenderer scene(r);
            scene.Draw(engine, width, height);
            // Flushes queued drawing into the surface, which must be complete before it is saved.
            SDL_RenderPresent(r);
        }
        SDL_DestroyRenderer(r);
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        if (!ok) error = IMG_GetError();
    } else {
        error = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

Picture::Pixel Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Widened before multiplying so large pictures don't overflow int; with width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Picture LoadPicture(const std::string& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows start pitch bytes apart, which may be more than w * 4, so each is copied without
        // its padding.
        const auto* row =
            static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        std::copy(row, row + static_cast<size_t>(s->w) * 4,
                  p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * s->w * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return p;
}

}  // namespace desktop
