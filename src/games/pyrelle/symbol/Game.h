#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "slotgame/common/view/ArtGameClip.h"

#include <array>
#include <memory>
#include <string>

namespace pyrelle::symbol {

// The graphic of the game view, drawn from the art's class "Game", which is authored in the
// landscape frame and turned.
class Game : public common::view::ArtGameClip {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = 3;

    static constexpr std::array<const char*, REELS> reelSpin = {"reelSpin1", "reelSpin2", "reelSpin3"};
    static constexpr std::array<const char*, REELS> reelSpinWin = {"reelSpinWin1", "reelSpinWin2",
                                                                   "reelSpinWin3"};
    // Left markers of the top, middle and bottom row, then the right ones.
    static constexpr std::array<const char*, 6> winlineButtons = {"winlineButton1", "winlineButton2",
                                                                  "winlineButton3", "winlineButton4",
                                                                  "winlineButton5", "winlineButton6"};
    static constexpr std::array<const char*, 2> wheels = {"wheel1", "wheel2"};
    static constexpr const char* lineWinPlaceholder = "lineWinPlaceholder";
    static constexpr const char* winplan = "winplan";
    static constexpr const char* fuse = "fuse";
    static constexpr const char* logo = "logo";
    static constexpr const char* bonusText = "bonusText";
    static constexpr const char* youWonDialog = "youWonDialog";
    // The plan's entries in symbol order, cherry first, and its looping picture.
    static constexpr std::array<const char*, 9> winplanEntries = {
        "winSymbol_Cherry", "winSymbol_Lemon", "winSymbol_Orange", "winSymbol_Plum", "winSymbol_Melon",
        "winSymbol_Grape",  "winSymbol_Bell",  "winSymbol_Star",   "winSymbol_Seven"};
    static constexpr const char* bonusAnimation = "bonusAnimation";
    static constexpr const char* value_normal = "value_normal";
    static constexpr const char* value_bonus = "value_bonus";

    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    // Parts of the win plan: an entry by index from 0, and the bonus picture.
    platform::display::MovieClipPtr winplanEntry(std::size_t index) const;
    platform::display::MovieClipPtr winplanBonusAnimation() const;

    std::string className() const override { return "pyrelle.Game"; }
};

} // namespace pyrelle::symbol
