/*
 * Composes the dialog texts from the localization tables, fills in their placeholders and sends
 * each dialog through show(), which makes one popup request and reports whether the message box
 * took it. The reality check and the two real-play offers first ask screenIsEmpty() and give up if
 * another popup is up. The bet-failed notice gives way only to a fatal error, while the free-spin
 * and play-for-fun dialogs leave the decision to the message box. The returned bool is about the
 * showing only: the player's answer arrives later through the callback.
 */
#include "slotgame/common/dialogs/DorazoDuvereDialogs.h"

#include "foundation/client/interfaces/enums/MessageTypes.h"
#include "foundation/client/interfaces/enums/OptionTypes.h"
#include "foundation/params/MobileParameter.h"
#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"
#include "platform/display/HtmlText.h"
#include "platform/number/NumberText.h"
#include "slotgame/common/localization/BrivaneLocalization.h"
#include "slotgame/common/localization/Placeholders.h"

#include <cmath>

namespace common::dialogs {

namespace {

using ::client::interfaces::enums::MessageTypes;
using ::client::interfaces::enums::OptionTypes;
using ::client::interfaces::gui::MessageLevelsEnum;
using localization::BrivaneLocalization;
using localization::replaceFirst;

// Drops the fraction rather than rounding: 1.75 hours becomes "1", as the other 45 minutes are
// shown separately.
std::string wholeNumber(double value) {
    return platform::number::toString(std::floor(value));
}

// One known bet status with the keys of its title and message in the "games" table.
struct BetFailedTexts {
    const char* status;
    const char* titleKey;
    const char* messageKey;
};

// A status without a row here still gets a dialog, with the general text and the status itself in
// it. Add a row only for a status that needs words of its own, and list its keys in
// BrivaneLocalization::keys() too.
constexpr BetFailedTexts BET_FAILED_TEXTS[] = {
    {"RESPONSIBLE_GAMING_FAIL", "responsibleGamingOverLimitHeading", "responsibleGamingOverLimitText"},
    {"INSUFFICIENT_FUNDS", "betRejectedHeading", "insufficientFundsBetRejectedText"},
    {"NO_MORE_FREESPINS", "betRejectedHeading", "noMoreFreeSpinsBetRejectedText"},
};

// The play-for-fun texts are looked up under this class, not under "games", so the defaults of
// BrivaneLocalization do not apply to them.
constexpr const char* MVC_CONTENT_CLASS = "mvcContent";

} // namespace

DorazoDuvereDialogs::DorazoDuvereDialogs(
    std::shared_ptr<platform::display::DisplayObjectContainer> parentClip,
    std::shared_ptr<::client::interfaces::gui::IGuiServices> guiService,
    std::shared_ptr<const models::Denomination> denomination)
    : _parentClip(std::move(parentClip)), _guiService(std::move(guiService)),
      _denomination(std::move(denomination)) {}

// On false the callback is dropped without being called, so a caller that still wants the reminder
// has to ask again later.
bool DorazoDuvereDialogs::doRealityCheckDialog(const GameStatistic& gameStatistic,
                                               const models::Denomination& denomination, Callback callback) {
    if (!screenIsEmpty()) {
        return false;
    }
    // Both totals are in points and the net result is taken in points before it is converted. With
    // 500 staked and 300 won, %3 shows the money of -200 points, so a loss appears as a negative
    // amount.
    const double staked = gameStatistic.betWin.bet;
    const double won = gameStatistic.betWin.win;
    std::string message = BrivaneLocalization::translate("realityCheckDialogText");
    // Each replacement searches the whole text again, values already filled in included. A value
    // must therefore arrive with its own placeholders resolved, as the two format methods deliver
    // it; a leftover "%1" in the time would swallow the amount won.
    message = replaceFirst(message, "%0", formatMinutesValue(gameStatistic.timerCounter.minutesPlayed()));
    message = replaceFirst(message, "%1", formatCurrencyValue(won, denomination));
    message = replaceFirst(message, "%2", formatCurrencyValue(staked, denomination));
    message = replaceFirst(message, "%3", formatCurrencyValue(won - staked, denomination));
    return show(BrivaneLocalization::translate("realityCheckDialogHeading"), message,
                MessageTypes::QUESTION_MESSAGE, OptionTypes::YES_NO_OPTION, MessageLevelsEnum::GAME_MESSAGE,
                std::move(callback));
}

bool DorazoDuvereDialogs::doBetFailedDialog(const std::string& betResult, Callback callback) {
    // Without a service this test is passed over, and show() then returns false.
    if (_guiService && _guiService->getLastMessageLevel() == MessageLevelsEnum::FATAL_ERROR) {
        return false;
    }
    // This title stays for a status that is not in the table.
    std::string titleKey = "betRejectedHeading";
    std::string message;
    bool known = false;
    for (const auto& texts : BET_FAILED_TEXTS) {
        // The whole status has to match, upper and lower case included.
        if (betResult == texts.status) {
            titleKey = texts.titleKey;
            message = BrivaneLocalization::translate(texts.messageKey);
            known = true;
            break;
        }
    }
    if (!known) {
        // The status comes from the server and the message box reads its text as markup.
        message = replaceFirst(BrivaneLocalization::translate("generalBetRejectedText"), "%0",
                               platform::display::HtmlText::escape(betResult));
    }
    return show(BrivaneLocalization::translate(titleKey), message, MessageTypes::QUESTION_MESSAGE,
                OptionTypes::DEFAULT_OPTION, BET_FAILED_LEVEL, std::move(callback));
}

// There is no test for an empty screen here: the request goes out at the GAME_MESSAGE level and
// the message box's answer decides the result.
bool DorazoDuvereDialogs::doFreeSpinDialog(Callback callback) {
    return show(BrivaneLocalization::translate("freeSpinDialogTitle"),
                BrivaneLocalization::translate("freeSpinDialogBody"), MessageTypes::INFORMATION_MESSAGE,
                OptionTypes::DEFAULT_OPTION, MessageLevelsEnum::GAME_MESSAGE, std::move(callback));
}

bool DorazoDuvereDialogs::doRealPlayDialog(double gameCount, Callback callback) {
    if (!screenIsEmpty()) {
        return false;
    }
    return show(BrivaneLocalization::translate("checkRealPlayTitle"),
                replaceFirst(BrivaneLocalization::translate("checkRealPlayBody"), "%0",
                             platform::number::toString(gameCount)),
                MessageTypes::QUESTION_MESSAGE, OptionTypes::YES_NO_OPTION, MessageLevelsEnum::GAME_MESSAGE,
                std::move(callback));
}

bool DorazoDuvereDialogs::doTakeWinForRealPlayDialog(double wonAmount, double takeAmount,
                                                     const models::Denomination& denomination,
                                                     Callback callback) {
    if (!screenIsEmpty()) {
        return false;
    }
    // The defaults given in this method repeat those in BrivaneLocalization::keys(), so change
    // both places together.
    std::string message = BrivaneLocalization::translate(
        "takeWinForRealPlayBody", "You have got a net win of %0.\nWould you like to register and take %1 of "
                                  "your win for real money play?");
    message = replaceFirst(message, "%0", formatCurrencyValue(wonAmount, denomination));
    message = replaceFirst(message, "%1", formatCurrencyValue(takeAmount, denomination));
    // The one dialog that brings its own button texts; the others leave the list empty.
    return show(BrivaneLocalization::translate("takeWinForRealPlayTitle", "Take Win for Real Play"), message,
                MessageTypes::QUESTION_MESSAGE, OptionTypes::YES_NO_OPTION, MessageLevelsEnum::GAME_MESSAGE,
                std::move(callback),
                {BrivaneLocalization::translate("buttonTakeWin", "Take Win"),
                 BrivaneLocalization::translate("buttonContinuePlay", "Continue Play")});
}

bool DorazoDuvereDialogs::doPlayForFunDialog(Callback callback) {
    using games::common::mvc::content::support::MvcLocalization;
    return show(MvcLocalization::getTranslation("playForFunDialogTitle", MVC_CONTENT_CLASS),
                MvcLocalization::getTranslation("playForFunDialogBody", MVC_CONTENT_CLASS),
                MessageTypes::INFORMATION_MESSAGE, OptionTypes::DEFAULT_OPTION,
                MessageLevelsEnum::SERVER_MESSAGE, std::move(callback));
}

// 135 minutes give "2" hours (2.25 cut down) and "15" minutes (the remainder of 135 by 60).
// Nothing is padded: 65 minutes give "1" and "5".
std::string DorazoDuvereDialogs::formatMinutesValue(double minutes) {
    std::string text = BrivaneLocalization::translate("timeHoursMin");
    text = replaceFirst(text, "%0", wholeNumber(minutes / 60));
    return replaceFirst(text, "%1", wholeNumber(std::fmod(minutes, 60)));
}

// No fixed number of decimals is applied, so two and a half euros read "2.5", unlike the amounts
// of createCurrencyValueFormatter().
std::string DorazoDuvereDialogs::formatCurrencyValue(double points,
                                                     const models::Denomination& denomination) {
    return replaceFirst(BrivaneLocalization::translate("moneyAmountEuro"), "%0",
                        platform::number::toString(denomination.pointsToMoney(points)));
}

// The one way to the message box for all dialogs of this class. Title, message and callback are
// taken by value and moved on into the request, so nothing of the caller's has to outlive the
// call.
bool DorazoDuvereDialogs::show(std::string title, std::string message, int messageType, int optionType,
                               int level, Callback callback, std::vector<std::string> buttonTexts) {
    if (!_guiService) {
        return false;
    }
    auto request = std::make_shared<::client::interfaces::gui::ConfigFormModel>(
        std::move(title), std::move(message), nullptr, messageType, optionType, _parentClip,
        std::move(callback), std::nullopt, std::nullopt, false, level, false, -1, -1, std::move(buttonTexts));
    // Read anew for each popup, so the request carries the rotation that holds when it is shown.
    request->setRotate(params::MobileParameter::getRotationFactor());
    // A negative answer means that the popup was not shown; 0 already counts as shown.
    return _guiService->showMessage(request) >= 0;
}

// A last message level of -1 stands for no popup. A missing service counts as a screen that is not
// empty, so the dialogs that ask here return early.
bool DorazoDuvereDialogs::screenIsEmpty() const {
    return _guiService && _guiService->getLastMessageLevel() == -1;
}

} // namespace common::dialogs
