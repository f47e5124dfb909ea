#pragma once

#include "gui/client/interfaces/gui/ConfigFormModel.h"
#include "gui/client/interfaces/gui/IGuiServices.h"
#include "platform/display/DisplayObjectContainer.h"
#include "slotgame/common/dialogs/GameStatistic.h"
#include "slotgame/common/models/Denomination.h"

#include <memory>
#include <string>

namespace common::dialogs {

// The information dialogs between games, each a popup request for the one message box; the
// player's answer goes to the caller's callback as the message box gives it. Each operation
// tells whether its dialog is shown.
class DorazoDuvereDialogs {
public:
    using Callback = ::client::interfaces::gui::FormCallback;

    // Above every level of the message box, so the bet-failed notice replaces other popups.
    static constexpr int BET_FAILED_LEVEL = 9;

    DorazoDuvereDialogs(std::shared_ptr<platform::display::DisplayObjectContainer> parentClip,
                        std::shared_ptr<::client::interfaces::gui::IGuiServices> guiService,
                        std::shared_ptr<const models::Denomination> denomination);

    // The hourly reminder: time played, won, staked and the net result. Only on an empty screen.
    bool doRealityCheckDialog(const GameStatistic& gameStatistic, const models::Denomination& denomination,
                              Callback callback);
    // The notice of a rejected wager, its texts chosen by the bet status. It replaces any popup
    // but a fatal error: that one's buttons end the app, and hiding it would hide the failure.
    bool doBetFailedDialog(const std::string& betResult, Callback callback = {});
    bool doFreeSpinDialog(Callback callback);
    // The offer to play for real after that many won games. Only on an empty screen.
    bool doRealPlayDialog(double gameCount, Callback callback);
    // The offer to take part of a fun-play win into real play. Only on an empty screen.
    bool doTakeWinForRealPlayDialog(double wonAmount, double takeAmount,
                                    const models::Denomination& denomination, Callback callback);
    bool doPlayForFunDialog(Callback callback);

    // "timeHoursMin" with the whole hours and the remaining minutes.
    static std::string formatMinutesValue(double minutes);
    // "moneyAmountEuro" with the money of the points as its shortest decimal text.
    static std::string formatCurrencyValue(double points, const models::Denomination& denomination);

private:
    bool show(std::string title, std::string message, int messageType, int optionType, int level,
              Callback callback, std::vector<std::string> buttonTexts = {});
    bool screenIsEmpty() const;

    std::shared_ptr<platform::display::DisplayObjectContainer> _parentClip;
    std::shared_ptr<::client::interfaces::gui::IGuiServices> _guiService;
    std::shared_ptr<const models::Denomination> _denomination;
};

} // namespace common::dialogs
