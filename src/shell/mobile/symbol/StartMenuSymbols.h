#pragma once

#include "platform/display/DisplayObject.h"

#include <array>
#include <string>

namespace mobile::symbol {

// The start menu's screen symbols, made by class from the art library "startmenu". The code
// reaches their parts by the children's names and never draws them.
class StartMenuSymbols {
public:
    static constexpr const char* DEFAULT_FOLDER = "assets/art/startmenu";

    static constexpr const char* LOGIN = "Login";
    static constexpr const char* LOGOUT = "Logout";
    static constexpr const char* SELECT_GAME_FUN_MODE = "SelectGameFunMode";
    static constexpr const char* SPLASH_SCREEN = "SplashScreen";
    static constexpr const char* BIRTHDAY_FREESPIN_LAYER = "BirthdayFreespinLayer";
    static constexpr const char* FREESPIN_LAYER = "FreespinLayer";
    static constexpr const char* BUTTON_SOUND_ON_OFF = "ButtonSoundOnOff";
    static constexpr const char* MIST = "Mist";
    static constexpr const char* UPDATE = "Update";
    static constexpr const char* UPDATE_REMEMBER_GUI = "UpdateRememberGui";

    // A game button's instance name, the game it starts, that game's root class name, its content
    // id and its splash frame.
    struct GameButton {
        const char* button;
        const char* game;
        const char* gameClass;
        const char* contentId;
        int splashFrame;
    };
    static constexpr std::array<GameButton, 8> GAME_BUTTONS = {{
        {"but_quintel", "Quintel", "Quintel", "9", 2},
        {"but_AVO27", "Astrevo", "AVO27", "17", 3},
        {"but_velkara", "Velkara", "Velkara", "29", 4},
        {"but_lorimont", "Lorimont", "Lorimont", "30", 5},
        {"but_pyrelle", "Pyrelle", "Pyrelle", "16", 6},
        {"but_CND", "Cindral", "Cindral", "10", 7},
        {"but_Vorrick", "Vorrick", "Vorrick", "12", 8},
        {"but_Halvane", "Halvane", "Halvane", "6", 9},
    }};

    static const std::string& folder();
    // Where the library is read from; the one read before is dropped.
    static void setFolder(std::string folder);
    // A new instance with its named children; null, logged once, when the art or the class is
    // missing.
    static platform::display::DisplayObjectPtr create(const std::string& className);
};

} // namespace mobile::symbol
