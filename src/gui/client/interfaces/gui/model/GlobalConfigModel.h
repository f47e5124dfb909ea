#pragma once

#include "platform/Object.h"

#include <limits>
#include <optional>
#include <string>

namespace client::interfaces::gui::model {

// The flags of a game start that the game layers read through the GUI service; one record per
// game start, read and written in place.
class GlobalConfigModel : public platform::Object {
public:
    // The number of won fun-play games from which real play is offered; 0 never offers it.
    int offerRealPlayAfter = 0;
    // The step by which offerRealPlayAfter rises after each offer.
    int offerRealPlay = 0;
    // The fun-play net win from which the take-win offer shows; unset means never.
    double offerTakeWinAmount = std::numeric_limits<double>::quiet_NaN();
    bool showHelp = false;
    bool kioskMode = false;
    bool kioskEur = false;
    bool kioskRub = false;
    // "|"-separated positions in the game's list of bets that the game offers.
    std::optional<std::string> possibleBets;
    // Period of the kiosk panel timer in milliseconds.
    int kioskTimeout = 0;
    bool suppressRealityCheck = false;

    std::string className() const override { return "GlobalConfigModel"; }
};

} // namespace client::interfaces::gui::model
