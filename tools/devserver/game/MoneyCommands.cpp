/*
 * Answers the money commands by reading or changing the wallet of whoever plays at that moment.
 * Each method opens its answer through the shared SessionAnswers and then fills in the fields.
 * Cash in and cash out change the balance only after the amount has passed its checks, so a
 * refused command leaves the wallet as it was.
 */
#include "devserver/game/MoneyCommands.h"

#include "devserver/game/CommandText.h"

namespace devserver::game {

namespace {

constexpr char STATUS_OK[] = "OK";

} // namespace

void MoneyCommands::getCurrentCredits(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "CreditsData");
    CommandText::set(answer, "Amount", Money::format(_player.wallet().balance));
    CommandText::set(answer, "Currency", _player.wallet().currency);
}

void MoneyCommands::getExternalAccountCredits(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "ExternalCreditsData");
    // The amount is fixed; only the currency comes from the wallet.
    CommandText::set(answer, "Amount", "0");
    CommandText::set(answer, "Currency", _player.wallet().currency);
    CommandText::set(answer, "ExternalAccountStatus", "EXTERNAL_ACCOUNT_NOT_SUPPORTED");
}

void MoneyCommands::cashIn(const pugi::xml_node& command) {
    const auto amount = Money::parse(CommandText::value(command, "Amount"));
    auto answer = _answers.respond(command, "CashInResponse");
    // Money::parse lets zero through, so it is refused here, as is "0.004", which rounds to 0
    // cents.
    if (!amount || *amount <= 0) {
        CommandText::set(answer, "Status", "ERROR");
        return;
    }
    _player.wallet().balance += *amount;
    CommandText::set(answer, "Status", STATUS_OK);
    CommandText::set(answer, "NewAmount", Money::format(_player.wallet().balance));
}

void MoneyCommands::cashOut(const pugi::xml_node& command) {
    const auto amount = Money::parse(CommandText::value(command, "Amount"));
    auto answer = _answers.respond(command, "CashOutResponse");
    if (!amount || *amount <= 0) {
        CommandText::set(answer, "Status", "ERROR");
        return;
    }
    // Checking before the subtraction keeps the balance from going below zero; taking out exactly
    // the whole balance is allowed.
    if (*amount > _player.wallet().balance) {
        CommandText::set(answer, "Status", "NOT_ENOUGH_FUNDS");
        return;
    }
    _player.wallet().balance -= *amount;
    CommandText::set(answer, "Status", STATUS_OK);
    CommandText::set(answer, "NewAmount", Money::format(_player.wallet().balance));
}

} // namespace devserver::game
