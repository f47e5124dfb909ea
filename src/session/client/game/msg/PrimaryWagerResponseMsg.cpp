/*
 * Turns the answer to a wager into a model holding the round's amounts and flags, a result per bet
 * and a status per bet. The getter reads the top-level attributes first, then the "BetResult" and
 * "BetInfo" children through the two helpers, then the typed parameters. Every call repeats the
 * read and returns a new model.
 */
#include "session/client/game/msg/PrimaryWagerResponseMsg.h"

#include "session/client/game/msg/AnswerReader.h"

namespace client::game::msg {

namespace {

using interfaces::betting::model::BetModel;
using interfaces::betting::model::BetStatusInfoModel;
using interfaces::game::model::PrimaryWagerResponseModel;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.general.msg.PrimaryWagerResponseMsg");
    return *instance;
}

// Reads one "BetResult" child. The answer uses "Stake" and "BetType" where PrimaryWagerMsg sends
// "Amount" and "Type", so the two sets of names must not be merged.
std::shared_ptr<BetModel> betResult(const platform::xml::Node& element) {
    const AnswerReader reader(element);
    auto bet = std::make_shared<BetModel>();
    bet->position(reader.text("Position"));
    bet->betId(reader.text("BetId"));
    bet->stake(reader.leadingNumber("Stake"));
    bet->betResult(reader.text("BetResult"));
    bet->betType(reader.text("BetType"));
    bet->win(reader.leadingNumber("Win"));
    return bet;
}

// Reads one "BetInfo" child, which is matched to its bet by id and position and carries no
// amounts.
std::shared_ptr<BetStatusInfoModel> betInfo(const platform::xml::Node& element) {
    const AnswerReader reader(element);
    auto info = std::make_shared<BetStatusInfoModel>();
    info->betId(reader.text("BetId"));
    info->position(reader.text("Position"));
    info->betStatus(reader.text("Status"));
    return info;
}

} // namespace

PrimaryWagerResponseMsg::PrimaryWagerResponseMsg(const platform::xml::Node& command)
    : GameParamsMsg(PRIMARY_WAGER_RESPONSE_MESSAGE_TYPE, MESSAGE_TYPE_RESPONSE, nullptr, command) {}

std::shared_ptr<PrimaryWagerResponseModel> PrimaryWagerResponseMsg::getPrimaryWagerResponseModel() const {
    return guardedRead(logger(), [this] {
        const auto command = commandElement(PRIMARY_WAGER_RESPONSE_MESSAGE_TYPE);
        const AnswerReader reader(command);
        auto model = std::make_shared<PrimaryWagerResponseModel>();
        model->gameId(reader.text("GameId"));
        // Each amount is NaN when its attribute is absent or does not start with a number, so test
        // for that before calculating with it.
        model->creditsAfterBet(reader.leadingNumber("CreditsAfterBet"));
        model->finalCredits(reader.leadingNumber("FinalCredits"));
        model->currency(reader.text("Currency"));
        model->totalWin(reader.leadingNumber("TotalWin"));
        model->totalStake(reader.leadingNumber("TotalStake"));
        model->progressive(reader.flag("Progressive", model->progressive()));
        model->secondaryGame(reader.flag("SecondaryGame", model->secondaryGame()));
        model->finished(reader.flag("Finished", model->finished()));
        model->gameState(reader.text("GameState"));
        // Results and statuses are separate child lists, each added in the order the loop meets
        // them; neither loop checks that a bet appears in both.
        for (const auto& element : command.elements("BetResult")) {
            model->addBetResult(betResult(element));
        }
        for (const auto& element : command.elements("BetInfo")) {
            model->addBetInfo(betInfo(element));
        }
        model->params(reader.typedParams());
        model->methodName(PRIMARY_WAGER_RESPONSE_MESSAGE_TYPE);
        return model;
    });
}

} // namespace client::game::msg
