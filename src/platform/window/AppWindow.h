#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowTurn.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::app {
class DeviceFacts;
class NativeApplication;
} // namespace platform::app

namespace platform::window {

// The app's window on the desktop: shows the stage scaled to fit with its aspect kept and feeds
// the window's input to the stage and the application object. When the stage's content turns, the
// window takes its orientation (`WindowTurn`); content turned for landscape is shown turned back.
// The app's keep-awake request holds off the screen saver.
class AppWindow {
public:
    // None, with the reason in error, when no window can be opened (no display, say). Tells the
    // device facts the size of the screen.
    static std::unique_ptr<AppWindow> open(const display::StagePtr& stage,
                                           app::NativeApplication& application, app::DeviceFacts& device,
                                           std::string& error);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    // Takes the waiting events and shows the stage as it is now; called once a frame.
    void frame();
    // The stage's picture as the last frame put it into the window; none before the first.
    const display::BitmapData* shownPicture() const { return _picture.get(); }
    // SDL's id of the window, which the events it takes name.
    std::uint32_t windowId() const;

    static constexpr const char* TITLE = "Velbrook";

private:
    AppWindow(const display::StagePtr& stage, app::NativeApplication& application, SDL_Window* window,
              SDL_Renderer* renderer);
    void followTurn();
    void takeEvents();
    void present();

    std::weak_ptr<display::Stage> _stage;
    app::NativeApplication& _application;
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _shownTurn = 0;
    WindowTurn _turn;
    std::unique_ptr<display::BitmapData> _picture;
    display::Renderer _stageRenderer;
    WindowInput _input;
};

} // namespace platform::window
