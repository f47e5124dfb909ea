/*
 * Maps a server message key to the host's own text keys through a fixed table kept inside the
 * lookup. A key that is not in the table gives an empty optional rather than an error, so the
 * caller has to test the result before reading the texts.
 */
#include "host/content/init/ServerMessageTexts.h"

#include "gui/client/interfaces/gui/MessageLevelsEnum.h"
#include "session/client/interfaces/general/event/ShowMessageReceivedEvent.h"

#include <map>

namespace content::init {

std::optional<ServerMessageTexts> ServerMessageTexts::forKey(const std::string& key) {
    using Event = client::interfaces::general::event::ShowMessageReceivedEvent;
    // Built once, on the first call, and shared by later ones. A key may stand here only once: a
    // map keeps one entry for equal keys and drops the rest without an error. A third value of
    // std::nullopt means the key is known but fixes no level, which is not the same as an unknown
    // key.
    static const std::map<std::string, ServerMessageTexts> table{
        {Event::PLACE_BET_OR_DISCONNECT,
         {"placeBet", "placeBetORDiscInfo", client::interfaces::gui::MessageLevelsEnum::NOTIFICATION}},
        {Event::TECHNICAL_PROBLEMS, {"errorOnServer", "error", std::nullopt}},
        {Event::USERNAME_EXISTS, {"usernameExists", "error", std::nullopt}},
        {Event::BANNED, {"userIsBanned", "error", std::nullopt}},
        {Event::RESULT_BEFORE_NO_MORE_BETS,
         {"resultWasReceivedBeforeNoMoreBetsOccurred", "error", std::nullopt}},
        {Event::GENERAL_EXCEPTION,
         {"generalExceptionOnServer", "generalExceptionOnServerTitle", std::nullopt}},
        {Event::SESSION_EXPIRED, {"sessionExpired", "error", std::nullopt}},
        {Event::DATABASE_DOWN, {"dbDown", "majorSystemFailure", std::nullopt}},
        {Event::BAN_USER_FROM_TABLE, {"bannedFromTable", "userIsBanned", std::nullopt}},
        {Event::BAN_USER_FROM_CONTENT, {"bannedFromLiveRoulette", "userIsBanned", std::nullopt}},
        {Event::BAN_USER_FROM_LIVE, {"bannedFromAllLiveGames", "userIsBanned", std::nullopt}},
        {Event::MANUALLY_ENTER_ROULETTE_RESULT,
         {"resultReceivedInPause", "resultReceivedInPauseTitle", std::nullopt}},
        {Event::NOT_ENOUGH_MONEY, {"notEnoughMoneyBody", "notEnoughMoneyTitle", std::nullopt}},
    };
    const auto found = table.find(key);
    if (found == table.end()) {
        return std::nullopt;
    }
    // Returns a copy, so a caller's changes do not reach the table.
    return found->second;
}

} // namespace content::init
