#pragma once

#include "reels/ui/ButtonController.h"
#include "reels/ui/external/NamedState.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace components::panel {

// The panel's share of the bridge to a hosting page. A page calls in from outside: it reaches
// only the fixed names below, nothing it passes is read, a press does no more than a click on
// an enabled button, and a getter gives only what the panel shows. Without a page nothing is
// registered.
class PanelPageBridge {
public:
    // The page names of the panel's four buttons, controls 1 to 4.
    static inline const std::string START = "start";
    static inline const std::string AUTOSTART = "autostart";
    static inline const std::string BETPLUS = "betplus";
    static inline const std::string BETMINUS = "betminus";
    // What the page may read.
    static inline const std::string GET_CREDIT = "getCredit";
    static inline const std::string GET_WIN = "getWin";
    static inline const std::string GET_BET = "getBet";
    static inline const std::string GET_LAST_WIN = "getLastWin";
    // What the panel tells a kiosk page.
    static inline const std::string FINISH_KIOSK_MODE = "finishKioskMode";
    static inline const std::string PAYOUT = "payout";

    struct Controls {
        std::shared_ptr<ui::external::NamedState> state;
        std::shared_ptr<ui::ButtonController> primary;
        std::shared_ptr<ui::ButtonController> autoStart;
        std::shared_ptr<ui::ButtonController> betPlus;
        std::shared_ptr<ui::ButtonController> betMinus;
    };
    // The shown values in points; none while unset, which the page reads as not a number.
    struct Meters {
        std::function<std::optional<double>()> credit;
        std::function<std::optional<double>()> win;
        std::function<std::optional<double>()> bet;
        std::function<double()> lastWin;
    };

    static bool available();
    // Controls 0 to 4 in id order, then the four getters; nothing without a page.
    static void wire(const Controls& controls, Meters meters);
    // Calls the page function without arguments; nothing without a page.
    static void call(const std::string& name);
};

} // namespace components::panel
