#pragma once

#include "games/vorricklib/model/Constants.h"
#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/MovieClip.h"
#include "slotgame/common/view/ArtGameClip.h"

#include <array>
#include <memory>
#include <string>

namespace vorrick {

// The line-count indicators beside the reels: which set of lines is in play.
struct WinlineButton final {
    static constexpr int FRAME_7 = 1;
    static constexpr int FRAME_81 = 2;
    // While the reels spin.
    static constexpr int FRAME_EMPTY = 3;
};

// The pay-table entries: a text `value`, plain or highlighted.
struct WinplanEntry final {
    static constexpr int FRAME_READY = 1;
    static constexpr int FRAME_WIN = 2;
    static constexpr const char* VALUE = "value";
};

// The graphic of the game view, drawn from the art's class "Game", which is authored in the
// landscape frame and turned.
class Game : public common::view::ArtGameClip {
public:
    static constexpr const char* ART_CLASS = "Game";
    static constexpr int REELS = vorricklib::model::Constants::NUM_REELS;

    static constexpr std::array<const char*, REELS> reel = {"reel1", "reel2", "reel3", "reel4"};
    static constexpr std::array<const char*, REELS> reelWin = {"reelWin1", "reelWin2", "reelWin3",
                                                               "reelWin4"};
    static constexpr const char* winlines7 = "winlines7";
    static constexpr const char* winlines81 = "winlines81";
    static constexpr const char* winplan = "winplan";
    static constexpr std::array<const char*, 6> winLineButtons = {"winLineButtonLU", "winLineButtonLM",
                                                                  "winLineButtonLL", "winLineButtonRU",
                                                                  "winLineButtonRM", "winLineButtonRL"};
    // The pay-table entries of the overlay, by symbol id.
    static constexpr std::array<const char*, vorricklib::model::Constants::NUM_SYMBOLS> winplanEntries = {
        "winplanCherry", "winplanLemon", "winplanOrange", "winplanPlum", "winplanMelon",
        "winplanGrapes", "winplanStar",  "winplanSeven",  "winplanJoker"};

    // A new game clip drawn from the art, its indicators blank.
    static std::shared_ptr<Game> create();
    // The views factory's class of the clip.
    static online::mvc::client::interfaces::views::GuiClassPtr guiClass();

    struct Key {
    private:
        Key() = default;
        friend class Game;
    };
    explicit Game(Key) {}

    // The turned art, in whose landscape frame every part stands.
    using ArtGameClip::art;
    // The pay-table entry of the symbol id; null outside 0 to 8.
    platform::display::MovieClipPtr winplanEntry(int id) const;

    std::string className() const override { return "vorrick.Game"; }
};

} // namespace vorrick
