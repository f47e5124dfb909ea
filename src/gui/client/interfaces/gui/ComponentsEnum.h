/*
 * Gives names to the string keys under which components are requested, so that callers need not
 * repeat the text. The keys come in two forms, dotted class paths and short plain phrases, and
 * code that uses them should treat both as opaque text.
 */
#pragma once

#include <string>

namespace client::interfaces::gui {

// Keys of the component table for the components that callers name by constant. The six keys
// without a constant are in client::interfaces::enums::AllComponentsEnum.
class ComponentsEnum {
public:
    // An inline static member is one object for the whole program, so the header can be included
    // widely without a separate definition.
    static inline const std::string INFO_BAR = "net.Lumora.online.common.components.infoBar.InfoBar";
    static inline const std::string RESULT_SEQUENCE =
        "net.Lumora.online.common.components.rouletteResultSequence.RouletteResultSequence";
    static inline const std::string SCREEN_LOCKER =
        "net.Lumora.online.common.components.screenLocker.ScreenLocker";
    // A plain phrase with a space in it, not a class path; CARDS_HOLDER and BUTTONS_HOLDER have
    // the same form. Code that splits keys at dots would get no package from these three.
    static inline const std::string CHIP_HOLDER = "ChipsHolder component";
    static inline const std::string FUNCTIONS_BAR =
        "net.Lumora.online.common.components.functionsBar.FunctionsBar";
    static inline const std::string INFO_PANEL =
        "net.Lumora.online.common.components.gameInfoPanel.GameInfoPanel";
    static inline const std::string LOGIN_SCREEN =
        "net.Lumora.online.common.components.loginScreen.LoginScreen";
    static inline const std::string VIRTUAL_KEYBOARD =
        "net.Lumora.online.common.components.virtualKeyboard.VirtualKeyboard";
    static inline const std::string VISUAL_TIMER =
        "net.Lumora.online.common.components.visualTimer.VisualTimer";
    // The path starts differently from the other dotted keys here, so a key cannot be built from a
    // common prefix and a component name.
    static inline const std::string RESTORE_MENU =
        "component.net.ostelric.client.components.restore.RestoreMenu";
    static inline const std::string STATUS_BAR = "net.Lumora.online.common.components.statusBar.StatusBar";
    // The key ends in NumericalKeyboard although the constant says NUMERIC, so the text cannot be
    // derived from the constant's name.
    static inline const std::string NUMERIC_KEYBOARD =
        "net.Lumora.online.common.components.numericKeyboard.NumericalKeyboard";
    static inline const std::string CHAT = "net.Lumora.online.common.components.chat.Chat";
    static inline const std::string CARDS_HOLDER = "CardsHolder component";
    static inline const std::string BUTTONS_HOLDER = "ButtonsHolder component";
    static inline const std::string AVATAR_SETTER =
        "net.Lumora.online.common.components.avatarSetter.AvatarSetter";
    // Spelt as the peers that name it spell it.
    static inline const std::string ANNOUMCEMENTS =
        "net.Lumora.online.common.components.announcements.Announcements";
    static inline const std::string PLAYER_WALLET =
        "net.Lumora.online.common.components.playerWallet.PlayerWallet";
};

} // namespace client::interfaces::gui
