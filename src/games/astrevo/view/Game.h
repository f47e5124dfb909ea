#pragma once

#include "games/quintellib/Constants.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "mvc/online/mvc/client/interfaces/views/ViewBaseVexel.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <array>
#include <memory>
#include <string>

namespace astrevo::view {

// The graphic of the game view, drawn from the art's class "Game" in portrait. A part the art
// lacks stands in empty, so that the game runs on, showing less.
class Game : public online::mvc::client::interfaces::views::ViewBaseVexel {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = 3;

    static constexpr std::array<const char*, REELS> reel = {"reel1", "reel2", "reel3"};
    static constexpr std::array<const char*, REELS> reelWin = {"reelWin1", "reelWin2", "reelWin3"};
    static constexpr const char* winlineBG = "winlineBG";
    static constexpr const char* winline = "winline";
    static constexpr const char* winlineButton = "winlineButton";
    static constexpr const char* winplan = "winplan";
    static constexpr const char* freeSpin = "freeSpin";
    static constexpr const char* bonus = "bonus";
    static constexpr const char* bonusBG = "bonusBG";
    static constexpr const char* youWon = "youWon";
    // Parts of the pay-table overlay and of the counter plate.
    static constexpr const char* winInfo = "winInfo";
    static constexpr const char* jokerInfo = "jokerInfo";
    static constexpr const char* starBonusInfo = "starBonusInfo";
    static constexpr const char* cherryBonusInfo = "cherryBonusInfo";
    static constexpr const char* text = "text";
    static constexpr const char* value = "value";
    static constexpr std::array<const char*, quintellib::Constants::NUM_SYMBOLS> winplanEntries = {
        "winSymbolCherry", "winSymbolDollar", "winSymbolOrange", "winSymbolPlum", "winSymbolBell",
        "winSymbolMelon",  "winSymbolStar",   "winSymbol2Bar",   "winSymbolJoker"};

    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    std::shared_ptr<platform::display::DisplayObjectContainer> holder(const std::string& name) const;
    // The reel's holder by index from 0; null outside 0 to 2.
    std::shared_ptr<platform::display::DisplayObjectContainer>
    holder(const std::array<const char*, REELS>& names, int index) const;
    platform::display::MovieClipPtr clip(const std::string& name) const;
    // The pay-table entry of the symbol id; null outside 0 to 8.
    platform::display::MovieClipPtr winplanEntry(int id) const;

    // The named child of a part; stand-ins where the art lacks it.
    static platform::display::MovieClipPtr clipIn(const platform::display::DisplayObjectContainer& parent,
                                                  const std::string& name);
    static std::shared_ptr<platform::display::TextField>
    textIn(const platform::display::DisplayObjectContainer& parent, const std::string& name);

    std::string className() const override { return "astrevo.Game"; }

private:
    void drawArt();
};

} // namespace astrevo::view
