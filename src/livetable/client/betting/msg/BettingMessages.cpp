/*
 * Builds the betting commands the client sends and reads the ones it receives into models. A
 * sending constructor creates the command, fills in its attributes and adds the command id and
 * type last. A reader finds its command element by name and copies the attributes into a new model
 * on each call, inside guardedRead, so a failed read ends as a null model. The small helpers turn
 * attribute text into values and settle what malformed text becomes.
 */
#include "livetable/client/betting/msg/BettingMessages.h"

#include "platform/number/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace client::betting::msg {

namespace {

namespace model = interfaces::betting::model;

// Ignores case, so "TRUE" and "True" count as true, while "1", "yes" and "" count as false. The
// text is taken by value because it is lowered in place; the unsigned char matters because tolower
// is undefined for negative values.
bool isTrueText(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

// The whole number at the start of the text; 0 when it does not start with one.
std::int32_t leadingInt(const std::string& text) {
    const double value = platform::number::parseInt(text, 10);
    // NaN must be caught before the clamp, which would pass it on to the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a double outside the target range is undefined, so the value is limited first:
    // "3000000000" becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

// Seconds since the epoch, fraction allowed, as milliseconds; "" is the epoch itself.
model::BetStartModel::DateTime startTime(const std::string& text) {
    const double seconds = platform::number::toNumber(text);
    // Text that is not a number, or is infinite, gives no time at all instead of a wrong one.
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    // A text of "12.5" becomes 12500 ms.
    return model::BetStartModel::DateTime::value_type{seconds * 1000};
}

} // namespace

MakeBetMsg::MakeBetMsg(const std::shared_ptr<model::MakeBetModel>& model,
                       const std::vector<model::BetModelPtr>& bets) {
    if (!model) {
        throw std::invalid_argument("no bets to make");
    }
    auto command = newCommand(MAKE_BET_MESSAGE_TYPE);
    command.setAttribute(CURRENCY, textOrNull(model->currencyBet()));
    addGameId(command, textOrNull(model->gameId()));
    // Each bet becomes one child element, in list order. The bets come from the argument; the
    // model supplies only the currency and the game id.
    for (const auto& bet : bets) {
        if (!bet) {
            throw std::invalid_argument("a bet list holds a missing bet");
        }
        auto element = command.appendElement(BET);
        element.setAttribute(BET_ID, textOrNull(bet->betId()));
        element.setAttribute(AMOUNT, platform::number::toString(bet->stake()));
        element.setAttribute(TYPE, textOrNull(bet->betType()));
        element.setAttribute(POSITION, textOrNull(bet->position()));
        // Unlike the other attributes, which are written for every bet, the decision id is left
        // out when it is empty.
        if (!bet->BetDecisionId().empty()) {
            element.setAttribute(DECISION_ID, bet->BetDecisionId());
        }
    }
    // A missing bet throws before this step is reached, so an abandoned message uses up no command
    // id.
    addCommandIdAndType(command, MESSAGE_TYPE_COMPLEX_REQUEST);
}

// Sends the game id alone; interval, start time and display id are read only from the server's
// BetStart.
BetStartMsg::BetStartMsg(const model::BetStartModel& model) {
    auto command = newCommand(BET_START_MESSAGE_TYPE);
    addGameId(command, model.gameId);
    addCommandIdAndType(command, MESSAGE_TYPE_REQUEST);
}

std::shared_ptr<model::BetStartModel> BetStartMsg::GetBetStartModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = commandElement(BET_START_MESSAGE_TYPE);
        auto read = std::make_shared<model::BetStartModel>();
        read->gameId = getGameId(command);
        read->gameDisplayId = text(command, GAME_DISPLAY_ID);
        // Both texts are kept as received, so that the log line below can show them beside the
        // parsed time.
        const auto interval = text(command, INTERVAL);
        const auto start = text(command, START);
        read->interval = leadingInt(interval);
        read->dateTime = startTime(start);
        if (readerLog().isFineEnabled()) {
            // An unset time must not be dereferenced, hence the "invalid" branch.
            readerLog().fine("BetStart Interval=" + interval + " Start=" + start + " dateTime=" +
                             (read->dateTime ? platform::number::toString(read->dateTime->count()) + " ms"
                                             : std::string("invalid")));
        }
        return read;
    });
}

std::shared_ptr<model::BetInfoModel> BetInfoMsg::GetBetInfoModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = commandElement(BET_INFO_MESSAGE_TYPE);
        auto read = std::make_shared<model::BetInfoModel>();
        read->gameId(getGameId(command));
        // Children are not filtered by element name. A verdict uses the same Position and BetId
        // attributes as the bet in MakeBet, which lets it be matched to that bet.
        for (const auto& child : command.elements()) {
            auto verdict = std::make_shared<model::BetStatusInfoModel>();
            verdict->position(text(child, MakeBetMsg::POSITION));
            verdict->betId(text(child, MakeBetMsg::BET_ID));
            verdict->betStatus(text(child, STATUS));
            read->addBet(verdict);
        }
        return read;
    });
}

std::shared_ptr<model::NoMoreBetsModel> NoMoreBetsMsg::GetNoMoreBetsModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = commandElement(NO_MORE_BETS_MESSAGE_TYPE);
        auto read = std::make_shared<model::NoMoreBetsModel>();
        read->gameId = getGameId(command);
        read->Type = text(command, TYPE);
        return read;
    });
}

std::shared_ptr<model::BetPhaseChangedModel> BetPhaseChangedMsg::GetBetPhaseChangedModel() const {
    return guardedRead(readerLog(), [this] {
        const auto command = commandElement(BET_PHASE_CHANGED_MESSAGE_TYPE);
        auto read = std::make_shared<model::BetPhaseChangedModel>();
        read->gameId = getGameId(command);
        read->phase = text(command, PHASE);
        // A missing attribute reads as "" and so means false: the user is informed only on an
        // explicit "true".
        read->informUser = isTrueText(text(command, INFORM_USER));
        // An absent attribute and one present but empty look the same here, and both are logged.
        if (read->phase.empty()) {
            readerLog().severe("attribute phase is missing in the message.");
        }
        return read;
    });
}

} // namespace client::betting::msg
