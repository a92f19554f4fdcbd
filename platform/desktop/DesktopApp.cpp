// The desktop window: runs the engine's frames in real time, draws them, turns mouse and keys into input.
#include "platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/desktop/Letterbox.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/ToneAudio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"

namespace desktop {

namespace {

// Drives the engine either through a fixed run of off-screen frames that ends in one picture, or
// through a live window. Run chooses the path by whether a screenshot name is given. In the
// window, each pass of the loop feeds the waiting SDL events to the engine's input, steps the
// engine by the time measured since the last step, then updates the sound, draws and presents.
// While the window is minimised, the passes handle events but neither step nor draw.
int RunScreenshot(engine::Engine& engine, const Options& o) {
    int fps = o.fps > 0 ? o.fps : 60;
    // With after 2.5 and fps 60 this gives 150 steps of 1/60 second each. Zero or less takes the
    // picture of the engine as it stands.
    long frames = o.after > 0 ? std::lround(o.after * fps) : 0;
    for (long i = 0; i < frames; ++i) engine.Step(1.0f / static_cast<float>(fps));
    SDL_SetMainReady();
    std::string error;
    bool ok = SaveScreenshot(engine, o.screenshot, kScreenshotWidth, kScreenshotHeight, error);
    SDL_Quit();
    if (!ok) {
        std::fprintf(stderr, "herotd: cannot write %s: %s\n", o.screenshot.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

// The window's first size: 9:16, as tall as most of the screen allows.
void FirstSize(int& w, int& h) {
    // 800 stays when the display cannot be asked or offers 200 pixels or fewer. A usable height of
    // 1600 gives 1440, which is cut to 1280, and the width becomes 1280 * 9 / 16 = 720.
    h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200)
        h = std::min(1280, static_cast<int>(static_cast<float>(usable.h) * 0.9f));
    w = h * 9 / 16;
}

// Owns the SDL window, the renderer and the scene drawer, and borrows the engine, which must
// outlive it. Loop may run only after Open returned true; after a failed Open the destructor
// releases whatever had been made.
class Window {
  public:
    Window(engine::Engine& engine, const Options& o) : engine_(engine), fps_(o.fps > 0 ? o.fps : 60) {}
    ~Window() {
        // The scene drawer was built on the renderer, and the renderer on the window, so they go
        // in the reverse order.
        scene_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Open() {
        int w, h;
        FirstSize(w, h);
        window_ = SDL_CreateWindow("herotd", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        SDL_SetWindowMinimumSize(window_, 180, 320);
        // SDL reads this hint when a texture is created, so it is set before the scene drawer
        // exists.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the software one is used. It is made without vsync, so
        // the delay at the end of each pass in Loop sets the pace.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        scene_ = std::make_unique<SceneRenderer>(renderer_);
        audio_.Open(engine_);
        // Gives the engine its first screen size; later sizes arrive with the size-changed event.
        SyncScreen();
        return true;
    }

    void Loop() {
        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        const double frameSeconds = 1.0 / fps_;
        Uint64 last = SDL_GetPerformanceCounter();
        while (running_) {
            Uint64 start = SDL_GetPerformanceCounter();
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) Handle(ev);
            // After a quit event no further frame is stepped or drawn.
            if (!running_) break;
            SyncTextInput();
            if (minimised_) {
                // The null event leaves whatever arrives in the queue for the next poll, so a
                // restore is noticed at once and not after the full 100 ms.
                SDL_WaitEventTimeout(nullptr, 100);
                // Keeps the time spent minimised out of the next step, which would otherwise jump
                // ahead by all of it.
                last = SDL_GetPerformanceCounter();
                continue;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            engine_.Step(static_cast<float>(static_cast<double>(now - last) / freq));
            last = now;
            audio_.Update(engine_);
            Title();
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer_, &ow, &oh);
            scene_->Draw(engine_, ow, oh);
            SDL_RenderPresent(renderer_);
            scene_->EndFrame();
            // Vsync paces fast screens; the cap keeps the chosen rate on faster ones and without vsync.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / freq;
            // At 60 fps a pass that took 10 ms leaves 6.67 ms, cut to a delay of 6 ms. A pass over
            // its share gets no delay.
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
        }
    }

  private:
    // The engine's screen is the window.
    void SyncScreen() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // A size of zero keeps the last good one in the camera.
        if (w <= 0 || h <= 0) return;
        engine_.input().camera().screenWidth = w;
        engine_.input().camera().screenHeight = h;
    }

    // The keyboard types (input methods included) only while an input field has the keyboard.
    void SyncTextInput() {
        bool want = engine_.input().focusedField() != nullptr;
        // Compares with SDL's own state, so text input is started or stopped only when the wish
        // changes.
        if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    // Uses the window size and not the renderer's output size, because mouse events come in window
    // coordinates; on a high-density screen the output has more pixels. It is computed anew at
    // each call, so a resize needs no extra step.
    CanvasMapping PointerMapping() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return MapCanvas(w, h);
    }

    void Handle(const SDL_Event& ev) {
        auto& input = engine_.input();
        switch (ev.type) {
            case SDL_QUIT:
                running_ = false;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                    minimised_ = true;
                    audio_.SetPaused(true);
                    engine_.SetApplicationPause(true);
                } else if ((ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                            ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                            ev.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                           minimised_) {
                    // Several of these events may follow one return from the minimised state. Only
                    // the first passes the check, so the engine gets one resume for each pause.
                    minimised_ = false;
                    audio_.SetPaused(false);
                    engine_.SetApplicationPause(false);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && !pressed_) {
                    CanvasMapping m = PointerMapping();
                    auto x = static_cast<float>(ev.button.x), y = static_cast<float>(ev.button.y);
                    if (InViewport(m, x, y)) {
                        // Remembers that the engine saw this press. A press outside the viewport
                        // leaves it false, and the matching release is then not sent either.
                        pressed_ = true;
                        input.PointerDown(WindowToCanvas(m, x, y));
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(WindowToCanvas(PointerMapping(), static_cast<float>(ev.motion.x),
                                                 static_cast<float>(ev.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && pressed_) {
                    // The release is sent wherever the pointer is, so a drag that ends outside the
                    // viewport still finishes in the engine.
                    pressed_ = false;
                    input.PointerUp(WindowToCanvas(PointerMapping(), static_cast<float>(ev.button.x),
                                                   static_cast<float>(ev.button.y)));
                }
                break;
            case SDL_TEXTINPUT:
                input.TypeText(ev.text.text);
                break;
            case SDL_TEXTEDITING:
                input.ComposeText(ev.edit.text);
                break;
            case SDL_KEYDOWN: {
                SDL_Keycode key = ev.key.keysym.sym;
                bool typing = input.focusedField() != nullptr;
                // Backspace also acts on key repeat, so holding it goes on deleting. The other
                // keys here act on the first press only.
                if (typing && key == SDLK_BACKSPACE) {
                    input.Backspace();
                } else if (typing && ev.key.repeat == 0 &&
                           (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)) {
                    input.SubmitText();  // Escape first puts the keyboard away, as the back key does
                } else if (ev.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
                    input.BackKey();
                } else if (ev.key.repeat == 0 && key == SDLK_F1) {
                    scene_->SetDebug(!scene_->debug());
                }
                break;
            }
            default:
                break;
        }
    }

    void Title() {
        const std::string& scene = engine_.scenes().activeScene();
        // The window title is touched only when the active scene has changed, not in every frame.
        if (scene == titleScene_) return;
        titleScene_ = scene;
        SDL_SetWindowTitle(window_, scene.empty() ? "herotd" : ("herotd - " + scene).c_str());
    }

    engine::Engine& engine_;
    int fps_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    ToneAudio audio_;
    bool running_ = true, minimised_ = false, pressed_ = false;
    // Differs from the empty name, so the first call of Title sets the title even while no scene
    // is active.
    std::string titleScene_ = "\n";
};

}  // namespace

int Run(engine::Engine& engine, const Options& o) {
    if (!o.screenshot.empty()) return RunScreenshot(engine, o);
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "herotd: cannot open a window (%s); use --headless --script FILE or --screenshot FILE\n",
                     SDL_GetError());
        return 2;
    }
    int rc = 0;
    {
        // The inner block destroys the window and its renderer before SDL_Quit shuts SDL down.
        Window window(engine, o);
        if (window.Open()) {
            window.Loop();
        } else {
            std::fprintf(stderr, "herotd: cannot open a window: %s\n", SDL_GetError());
            rc = 2;
        }
    }
    SDL_Quit();
    return rc;
}

}  // namespace desktop
