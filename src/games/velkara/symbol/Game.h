#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

#include <memory>
#include <string>

namespace velkara::symbol {

// The graphic of a Dravosk game view, drawn from the art's class "Game" of the game's library:
// the art stays one child of the view, so that its scale holds. A part the art lacks stands in
// empty, so that the game runs on, showing less.
class Game : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr const char* LIBRARY = "velkara";

    // A new game clip drawn from the library's art.
    static std::shared_ptr<Game> create(const std::string& library = LIBRARY);
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass(const std::string& library = LIBRARY);

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    // The named child of the art, or of a named child of it ("logoFreeGames.logo"); a stand-in
    // when the art lacks it.
    std::shared_ptr<platform::display::DisplayObjectContainer> holder(const std::string& path) const;
    platform::display::MovieClipPtr clip(const std::string& path) const;

    std::string className() const override { return "velkara.Game"; }

private:
    platform::display::DisplayObjectPtr find(const std::string& path) const;

    std::shared_ptr<platform::display::DisplayObjectContainer> _art;
};

} // namespace velkara::symbol
