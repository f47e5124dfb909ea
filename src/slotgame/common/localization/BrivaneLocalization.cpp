/*
 * Looks texts up by key in the "games" table through MvcLocalization and falls back to a default
 * when nothing usable comes back. The translate() with one argument takes the default from keys()
 * and hands over to the one with two, so both share a single rule for missing texts. Nothing found
 * is kept here: each call asks MvcLocalization again. The currency formatter gets its locale from
 * the same table, so the table has to be loaded before a formatter is made.
 */
#include "slotgame/common/localization/BrivaneLocalization.h"

#include "foundation/client/util/Constants.h"
#include "mvc/games/common/mvc/content/support/MvcLocalization.h"

#include <algorithm>

namespace common::localization {

namespace {
constexpr const char* NUMBER_FORMAT = "numberFormat";
constexpr int CURRENCY_FRACTION_DIGITS = 2;
} // namespace

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// The search over it is linear: the alphabetical order helps the reader, and no code depends on
// it.
const std::vector<BrivaneLocalization::Key>& BrivaneLocalization::keys() {
    static const std::vector<Key> table{
        {"autoStartLabel", ""},
        {"betLabel", ""},
        {"betRejectedHeading", ""},
        {"bonusGameCounter", ""},
        {"buttonContinuePlay", "Continue Play"},
        {"buttonTakeWin", "Take Win"},
        {"checkRealPlayBody", ""},
        {"checkRealPlayTitle", ""},
        {"collectLabel", ""},
        {"completedGames", ""},
        {"creditLabel", ""},
        {"denominationInfo", ""},
        {"freeSpinDialogBody", ""},
        {"freeSpinDialogTitle", ""},
        {"freeSpins", ""},
        {"gameOverLabel", ""},
        {"generalBetRejectedText", ""},
        {"helpPaylinesMessage", ""},
        {"helpPaylinesTitle", ""},
        {"helpScatterContainBonusGamesMessage", ""},
        {"helpScatterContainBonusGamesTitle", ""},
        {"inBonusGameIsWinX2", ""},
        {"infoHotGames", ""},
        {"infoJoker", ""},
        {"infoSubstitution", ""},
        {"insufficientFundsBetRejectedText", ""},
        {"isBonusGameIs10FreeSpin", ""},
        {"maximumGames", ""},
        {"moneyAmountEuro", ""},
        {"noMoreFreeSpinsBetRejectedText", ""},
        {"numberFormat", ""},
        {"payTableLabel", ""},
        {"plusFreeSpinsNumber", ""},
        {"realityCheckDialogHeading", ""},
        {"realityCheckDialogText", ""},
        {"responsibleGamingOverLimitHeading", ""},
        {"responsibleGamingOverLimitText", ""},
        {"skipWin", ""},
        {"spinLabel", ""},
        {"takeWinForRealPlayBody", "You have got a net win of %0.\nWould you like to register and take %1 of "
                                   "your win for real money play?"},
        {"takeWinForRealPlayTitle", "Take Win for Real Play"},
        {"timeHoursMin", ""},
        {"totalWin", ""},
        {"winLabel", ""},
        {"XofYFreeSpins", ""},
        {"XofYGames", ""},
        {"youWonHeading", ""},
    };
    return table;
}

std::string BrivaneLocalization::translate(const std::string& text, const std::string& defaultTxt) {
    std::string found =
        games::common::mvc::content::support::MvcLocalization::getTranslation(text, LOCALIZATION_CLASS_NAME);
    // A text that is present but empty counts as missing, the same as ITEM_NOT_FOUND, so a
    // translation cannot blank out a text that has a default.
    if (found.empty() || found == ::client::util::Constants::ITEM_NOT_FOUND) {
        return defaultTxt;
    }
    return found;
}

std::string BrivaneLocalization::translate(const std::string& text) {
    const auto& table = keys();
    // A key without an entry here is not an error: it is still looked up in the localization and
    // merely has no default of its own.
    auto key = std::find_if(table.begin(), table.end(), [&](const Key& entry) { return text == entry.text; });
    return translate(text, key == table.end() ? "" : key->defaultTxt);
}

// The locale is read once, at this call. After a change of language a new formatter has to be
// made; the caller owns the one returned.
std::unique_ptr<platform::app::CurrencyFormatter> BrivaneLocalization::createCurrencyValueFormatter() {
    return std::make_unique<platform::app::CurrencyFormatter>(translate(NUMBER_FORMAT),
                                                              CURRENCY_FRACTION_DIGITS);
}

} // namespace common::localization
