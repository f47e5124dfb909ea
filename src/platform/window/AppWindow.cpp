/*
 * Opens an SDL window and, once a frame, turns it with the content, hands waiting events to the
 * input handler and draws the stage. The stage is rendered into a picture of its own size,
 * uploaded to a texture and scaled by SDL. The stage is held weakly, so each part of the frame
 * locks it and does nothing once it is gone. The window, renderer and texture belong to the
 * object, whose destructor frees them.
 */
#include "platform/window/AppWindow.h"

#include "platform/app/DeviceFacts.h"
#include "platform/app/NativeApplication.h"
#include "platform/window/StageViewport.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <string_view>

namespace platform::window {

namespace {

// A window as tall as most of the screen, so that a portrait stage fits on a landscape desktop.
constexpr double SCREEN_SHARE = 0.9;

// Shrinks to fit but never enlarges: a 600 x 1200 stage on a 1920 x 1080 screen is scaled by 972 /
// 1200 = 0.81 to 486 x 972. An unknown screen size leaves the scale at 1.
SDL_Rect initialWindowSize(const display::Stage& stage, const SDL_DisplayMode& screen) {
    double scale = 1;
    if (screen.w > 0 && screen.h > 0) {
        scale = std::min({1.0, screen.w * SCREEN_SHARE / stage.stageWidth(),
                          screen.h * SCREEN_SHARE / stage.stageHeight()});
    }
    return {0, 0, std::max(1, int(std::lround(stage.stageWidth() * scale))),
            std::max(1, int(std::lround(stage.stageHeight() * scale)))};
}

// Whether the mouse is over the window now, asked of the display rather than of the events; only
// a driver that knows the mouse's place on the screen can answer.
bool mouseOver(SDL_Window* window) {
    int x = 0;
    int y = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &width, &height);
    return x >= left && y >= top && x < left + width && y < top + height;
}

std::string_view videoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL answers null while no video driver is running, and a string_view must not be built from
    // null.
    return name == nullptr ? std::string_view() : std::string_view(name);
}

} // namespace

std::unique_ptr<AppWindow> AppWindow::open(const display::StagePtr& stage,
                                           app::NativeApplication& application, app::DeviceFacts& device,
                                           std::string& error) {
    // The screen saver stays allowed until the app asks to be kept awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL reads the screen saver hint while video starts, so it is set first. A success here is
    // matched by one SDL_QuitSubSystem, on the failure path below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_DisplayMode screen{};
    if (SDL_GetDesktopDisplayMode(0, &screen) == 0) {
        device.setFullScreenSize(screen.w, screen.h);
    }
    // Every frame uploads the whole stage picture. Where the GPU is emulated in software the
    // GLES 2 renderer takes it in half the time of the desktop GL one, and is as good on real
    // hardware; SDL falls back to the others where it has none, and SDL_RENDER_DRIVER still chooses.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_DEFAULT);
    const SDL_Rect size = initialWindowSize(*stage, screen);
    SDL_Window* window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                                          size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window == nullptr ? nullptr : SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        // Taken before the cleanup, whose own SDL calls could replace the message.
        error = SDL_GetError();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL applies this hint when a texture is created, so it has to come before the first present.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return std::unique_ptr<AppWindow>(new AppWindow(stage, application, window, renderer));
}

AppWindow::AppWindow(const display::StagePtr& stage, app::NativeApplication& application, SDL_Window* window,
                     SDL_Renderer* renderer)
    : _stage(stage), _application(application), _window(window), _renderer(renderer),
      _input(stage, application, videoDriver()) {
    _application.onKeepAwake([](bool awake) {
        if (awake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    });
}

AppWindow::~AppWindow() {
    // Comes first, so that no keep-awake request reaches SDL through this handler after video has
    // ended.
    _application.onKeepAwake(nullptr);
    if (_texture != nullptr) {
        // The texture depends on the renderer and the renderer on the window, so they are freed in
        // that order.
        SDL_DestroyTexture(_texture);
    }
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void AppWindow::frame() {
    // The turn comes first so that events and picture use the same _shownTurn; events come before
    // drawing so that changes they make to the stage show in this frame.
    followTurn();
    takeEvents();
    present();
}

void AppWindow::followTurn() {
    const auto stage = _stage.lock();
    if (!stage || stage->contentTurn() == _shownTurn) {
        return;
    }
    _shownTurn = stage->contentTurn();
    const StageViewport shown(stage->stageWidth(), stage->stageHeight(), 1, 1, _shownTurn);
    WindowRect window;
    SDL_GetWindowPosition(_window, &window.x, &window.y);
    SDL_GetWindowSize(_window, &window.width, &window.height);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &usable) != 0) {
        usable = {};
    }
    const WindowRect turned = _turn.follow(window, shown.shownWidth(), shown.shownHeight(),
                                           {usable.x, usable.y, usable.w, usable.h});
    // The window is moved only along with a change of size.
    if (turned.width != window.width || turned.height != window.height) {
        SDL_SetWindowSize(_window, turned.width, turned.height);
        SDL_SetWindowPosition(_window, turned.x, turned.y);
    }
}

std::uint32_t AppWindow::windowId() const {
    return SDL_GetWindowID(_window);
}

void AppWindow::takeEvents() {
    const auto stage = _stage.lock();
    if (!stage) {
        return;
    }
    int width = 0;
    int height = 0;
    // Window units, as in SDL's mouse events; present works in output pixels, which can be more on
    // a high-density screen.
    SDL_GetWindowSize(_window, &width, &height);
    const StageViewport viewport(stage->stageWidth(), stage->stageHeight(), width, height, _shownTurn);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _input.handle(event, viewport, width, height);
    }
    // The question is true when SDL still counts the mouse as in this window although its place on
    // the screen is outside.
    _input.eventsTaken([this] { return SDL_GetMouseFocus() == _window && !mouseOver(_window); });
}

void AppWindow::present() {
    const auto stage = _stage.lock();
    if (!stage) {
        return;
    }
    const int stageWidth = stage->stageWidth();
    const int stageHeight = stage->stageHeight();
    // Picture and texture must match the stage's size, so both are replaced together, on the first
    // frame and when that size changes.
    if (!_picture || _picture->width() != stageWidth || _picture->height() != stageHeight) {
        if (_texture != nullptr) {
            SDL_DestroyTexture(_texture);
        }
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     stageWidth, stageHeight);
        _picture = std::make_unique<display::BitmapData>(stageWidth, stageHeight, false);
    }
    if (_texture == nullptr) {
        return;
    }
    _stageRenderer.renderStage(*stage, *_picture);
    const display::BitmapData::Pixels pixels = _picture->pixels();
    // SDL wants the bytes from one row to the next, hence the stride rather than the width.
    SDL_UpdateTexture(_texture, nullptr, pixels.data(), pixels.stride());

    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    const StageViewport viewport(stageWidth, stageHeight, outputWidth, outputHeight, _shownTurn);
    // The size is that of the unturned picture in output pixels: 400 x 800 at scale 1.5 gives 600
    // x 1200. SDL_RenderCopyEx then rotates it about its middle, since the centre passed is null.
    const SDL_Rect target{int(std::lround(viewport.pictureX())), int(std::lround(viewport.pictureY())),
                          int(std::lround(stageWidth * viewport.scale())),
                          int(std::lround(stageHeight * viewport.scale()))};
    // Black fills what the picture leaves uncovered. Clearing is needed each frame, as SDL does
    // not promise to keep the contents after a present.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderCopyEx(_renderer, _texture, nullptr, &target, viewport.pictureAngle(), nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(_renderer);
}

} // namespace platform::window
