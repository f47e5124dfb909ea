/*
 * Answers the commands of a round by checking them against the player's open round, moving that
 * round on and writing the result into a response. The win is settled at the wager, but it waits
 * in the Round, which is handed the wallet when the primary game or a gamble ends or the gamble is
 * turned down. A command that does not fit the round is answered without changing round or wallet.
 * An accepted one fills its answer first and then records the exchange; the commands that can end
 * a round close it last.
 */
#include "devserver/game/RoundCommands.h"

#include "devserver/game/BareGambleAnswer.h"
#include "devserver/game/CommandText.h"
#include "devserver/game/SlotDocument.h"

namespace devserver::game {

using protocol::Envelope;
using protocol::Parameter;

namespace {

constexpr char GAME[] = "GameServices";
constexpr char STATUS_OK[] = "OK";
// The GameState values: primary after a wager and between free games, choice while a gamble is on
// offer, idle once nothing is left to play. The secondary state appears in refusals of a gamble's
// end or rejection while some round is open.
constexpr char IDLE_STATE[] = "GameCycleStates.GameIdleActive";
constexpr char CHOICE_STATE[] = "GameCycleStates.SecondaryGameChoice";
constexpr char PRIMARY_STATE[] = "GameCycleStates.PrimaryGameActive";
constexpr char SECONDARY_STATE[] = "GameCycleStates.SecondaryGameActive";

} // namespace

// The arguments are kept as references, the name included, so they must outlive this object.
RoundCommands::RoundCommands(ServerState& state, CommandLog& log, const std::string& name, Player& player,
                             SessionAnswers& answers)
    : _state(state), _log(log), _name(name), _player(player), _answers(answers) {}

// Takes the last message made as the answer, so call it when the answer is complete and before
// anything else is pushed. Fields added later would be missing from the replay.
void RoundCommands::recordExchange(const pugi::xml_node& request, Round& round) {
    round.record(Exchange{Envelope::ofCommand(request).compactText(), _answers.lastText()});
}

// Call this after recordExchange(), because the GameIdle push becomes the last message. The log
// line needs the game id and so comes before closeRound(), after which callers must not use the
// round again.
void RoundCommands::finishRoundIfOver(Round& round) {
    if (round.phase() == RoundPhase::Over) {
        _log.info(_name + " finished game " + round.gameId());
        _player.closeRound();
        _answers.push(GAME, "GameIdle");
    }
}

// Runs after the answer's fields are set and before recordExchange(), so that the cut works on the
// whole answer and the recorded exchange holds the same form the client gets.
void RoundCommands::answerTheGamble(pugi::xml_node answer) {
    if (_state.settings().bareGamble) {
        BareGambleAnswer::cut(answer);
    }
}

// Reads the balance at the moment of the call, so anything that may pay into the wallet has to run
// first.
void RoundCommands::addRoundState(pugi::xml_node answer, const std::string& gameState) {
    CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
    CommandText::set(answer, "Currency", _player.wallet().currency);
    CommandText::set(answer, "GameState", gameState);
}

void RoundCommands::addSecondaryGameInfo(pugi::xml_node answer, const Round& round) {
    auto info = answer.append_child("SecondaryGameInfo");
    CommandText::set(info, "SecondaryGameId", round.secondaryGameId());
    CommandText::set(info, "Name", "Gamble");
    CommandText::set(info, "Type", "RedBlackGamble");
    CommandText::set(info, "MaxBetAmount", Money::format(round.amount()));
    // A gamble can double the amount on offer: with 500 cents at stake, 1000 are possible. For a
    // slot game gambleSave then names 250, the half a safety keeps; for other games it is 0.
    CommandText::set(info, "PossibleWinAmount", Money::format(round.amount() * 2));
    CommandText::set(info, "Currency", _player.wallet().currency);
    const Money::Cents saved = round.isSlot() ? SlotDealer::saved(round.amount()) : 0;
    Envelope::addParameter(info, Parameter{"Decimal", Money::format(saved), "gambleSave"});
}

// Checks the whole wager first and gives every bet the same verdict, so a wager is taken in full
// or not at all. The outcome is drawn here too, before the round exists, and the later commands
// just reveal it.
void RoundCommands::primaryWager(const pugi::xml_node& command, const RoundOrigin& origin) {
    const auto& settings = _state.settings();
    Money::Cents total = 0;
    bool valid = true;
    std::vector<Money::Cents> stakes;
    for (auto bet : command.children("Bet")) {
        const auto stake = Money::parse(bet.attribute("Amount").value());
        // An unreadable or non-positive amount spoils the whole wager but still gets an entry,
        // which keeps the stakes in step with the Bet elements for the second loop.
        valid = valid && stake && *stake > 0;
        stakes.push_back(stake.value_or(0));
        total += stake.value_or(0);
    }
    const std::string currency = CommandText::value(command, "Currency");
    // The limits apply to the sum of the bets, not to each one. A missing currency counts as the
    // wallet's own, and a player with an open round cannot start another.
    valid = valid && !stakes.empty() && total >= settings.minBet && total <= settings.maxBet &&
            (currency.empty() || currency == _player.wallet().currency) && _player.round() == nullptr;
    // A portal free spin needs no balance, yet its stake must still pass the checks above.
    const bool portalSpin = valid && _state.portalFreeSpins().active();
    const bool covered = portalSpin || total <= _player.wallet().balance;
    // Validity is judged before cover: a total above maxBet gives ERROR even when the balance is
    // too small as well.
    const char* verdict = !valid ? "ERROR" : (covered ? STATUS_OK : "INSUFFICIENT_FUNDS");

    Money::Cents win = 0;
    const SlotGameData* slotGame = _state.slots().game(origin.configuredContentId, origin.contentId);
    std::optional<SlotWager> slot;
    if (valid && covered && slotGame != nullptr) {
        // The bets of a slot game are played as one spin on their total.
        slot = _state.slots().wager(*slotGame, total, settings.bagPrizes);
    }
    // Other games share one win percentage among all bets of the wager. A refused wager asks for
    // no draw.
    const int percent = (valid && covered && !slot) ? _state.outcomes().drawWinPercent() : 0;
    auto answer = _answers.respond(command, "PrimaryWagerResponse");
    // An accepted wager uses up a portal spin and reports the text as read again after take(); a
    // refused one reports it untouched.
    if (const auto portal = _state.portalFreeSpins().text(); portal && valid && covered) {
        _state.portalFreeSpins().take();
        Envelope::addParameter(answer,
                               Parameter{"String", *_state.portalFreeSpins().text(), "GlobalFreespins"});
    } else if (portal) {
        Envelope::addParameter(answer, Parameter{"String", *portal, "GlobalFreespins"});
    }
    std::size_t index = 0;
    for (auto bet : command.children("Bet")) {
        auto info = answer.append_child("BetInfo");
        CommandText::set(info, "BetId", bet.attribute("BetId").value());
        CommandText::set(info, "Position", bet.attribute("Position").value());
        CommandText::set(info, "Status", verdict);
        if (verdict == std::string(STATUS_OK)) {
            // A slot game's win belongs to the round; it is booked on its first bet.
            const Money::Cents betWin = slot ? (index == 0 ? slot->win : 0) : stakes[index] * percent / 100;
            win += betWin;
            auto result = answer.append_child("BetResult");
            CommandText::set(result, "Position", bet.attribute("Position").value());
            CommandText::set(result, "BetId", bet.attribute("BetId").value());
            CommandText::set(result, "Stake", Money::format(stakes[index]));
            CommandText::set(result, "BetResult", betWin > 0 ? "WON" : "LOST");
            CommandText::set(result, "BetType", bet.attribute("Type").value());
            CommandText::set(result, "Win", Money::format(betWin));
        }
        ++index;
    }
    // A refused wager ends here with the balance reported, no round started and nothing recorded.
    // Comparing with a std::string compares the characters, not the pointers.
    if (verdict != std::string(STATUS_OK)) {
        CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
        CommandText::set(answer, "Currency", _player.wallet().currency);
        return;
    }
    // The win is not added here. With a balance of 1000, a stake of 100 and a win of 150, both
    // CreditsAfterBet and FinalCredits show 900.
    if (!portalSpin) {
        _player.wallet().balance -= total;
    }
    Round& started = _player.startRound(Round(_state.outcomes().newId(), origin, win));
    if (slot) {
        // The free games are moved into the round, so slot->freeGames must not be read after this;
        // the base game's outcome goes out at once.
        started.setSlotPlay(std::move(slot->freeGames), slot->gamble);
        Envelope::addParameter(answer, Parameter{"String", slot->outcome, "SlotGameOutcome"});
    }
    _log.info(_name + " took the stake of game " + started.gameId());
    CommandText::set(answer, "GameId", started.gameId());
    CommandText::set(answer, "CreditsAfterBet", Money::format(_player.wallet().balance));
    CommandText::set(answer, "TotalStake", Money::format(total));
    CommandText::set(answer, "TotalWin", Money::format(win));
    addRoundState(answer, PRIMARY_STATE);
    recordExchange(command, started);
}

// Either deals the next free game of the round or ends the primary game, which may lead to a
// gamble. Each call deals one free game, so a round with two of them is finished by the third
// call.
void RoundCommands::primaryGameEnded(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "PrimaryGameEndedResponse");
    Round* current = _player.round();
    // The null test has to come first, as the others read the round.
    if (current == nullptr || current->phase() != RoundPhase::Wagered ||
        CommandText::value(command, "GameId") != current->gameId()) {
        _log.warning(_name, "PrimaryGameEnded without a matching round");
        CommandText::set(answer, "Finished", "true");
        addRoundState(answer, IDLE_STATE);
        return;
    }
    if (!_state.settings().progressiveStatus.empty()) {
        Envelope::addParameter(answer,
                               Parameter{"String", _state.settings().progressiveStatus, "ProgressiveStatus"});
    }
    if (current->hasFreeGame()) {
        // The primary game goes on with its next free game, which takes no stake.
        CommandText::set(answer, "GameId", current->gameId());
        // This is the win of the round as fixed at the wager, not the win of the games shown so
        // far.
        CommandText::set(answer, "TotalWin", Money::format(current->win()));
        CommandText::set(answer, "Finished", "false");
        CommandText::set(answer, "SecondaryGame", "false");
        addRoundState(answer, PRIMARY_STATE);
        Envelope::addParameter(answer, Parameter{"String", current->takeFreeGame(), "SlotGameOutcome"});
        recordExchange(command, *current);
        return;
    }
    // Gets the wallet, so it must come before addRoundState() reads the balance for FinalCredits.
    const bool offered = current->endPrimary(_player.wallet());
    CommandText::set(answer, "GameId", current->gameId());
    CommandText::set(answer, "TotalWin", Money::format(current->win()));
    CommandText::set(answer, "Finished", "true");
    CommandText::set(answer, "SecondaryGame", offered ? "true" : "false");
    addRoundState(answer, offered ? CHOICE_STATE : IDLE_STATE);
    if (offered) {
        addSecondaryGameInfo(answer, *current);
        answerTheGamble(answer);
    }
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

// Plays one gamble on the amount on offer. The wallet is not touched: the result stays in the
// round until secondaryGameEnded(), so FinalCredits is the balance from before the gamble.
void RoundCommands::secondaryWager(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "SecondaryWagerResponse");
    Round* current = _player.round();
    const std::string choice = Envelope::parameterValue(command, "gambleInput");
    if (current == nullptr || current->phase() != RoundPhase::GambleOffered ||
        CommandText::value(command, "GameId") != current->gameId() ||
        (choice != "RED" && choice != "BLACK")) {
        _log.warning(_name, "SecondaryWager without an offered gamble");
        CommandText::set(answer, "SecondaryGame", "false");
        CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
        CommandText::set(answer, "Currency", _player.wallet().currency);
        return;
    }
    // Copied before the gamble changes the round, so that the answer names the game this wager was
    // made for.
    const std::string secondaryGameId = current->secondaryGameId();
    std::optional<SlotGamble> slotGamble;
    if (current->isSlot()) {
        slotGamble = _state.slots().gamble(choice, current->scriptedGamble());
    }
    // Slot games take the colour from the dealer, which may also say SAFETY; other games draw a
    // plain colour.
    const std::string drawn = slotGamble ? slotGamble->drawn : _state.outcomes().drawColour();
    if (slotGamble && slotGamble->result == "SAFETY") {
        // The amount is read before the round changes it: of 501 cents on offer a safety keeps
        // 250.
        current->gambleSafety(SlotDealer::saved(current->amount()));
    } else {
        current->gamble(choice, drawn);
    }
    CommandText::set(answer, "GameId", current->gameId());
    CommandText::set(answer, "SecondaryGameId", secondaryGameId);
    CommandText::set(answer, "SecondaryGame", "true");
    CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
    // From here on amount() is what the gamble left, and the three win fields carry the same
    // figure.
    CommandText::set(answer, "SecondaryWinAmount", Money::format(current->amount()));
    CommandText::set(answer, "TotalSecondaryWinAmount", Money::format(current->amount()));
    CommandText::set(answer, "WinAmount", Money::format(current->amount()));
    CommandText::set(answer, "Currency", _player.wallet().currency);
    Envelope::addParameter(answer, Parameter{"String", drawn, "gambleOutcome"});
    if (slotGamble) {
        Envelope::addParameter(answer,
                               Parameter{"String",
                                         SlotDocument::gambleOutcome(secondaryGameId, slotGamble->result,
                                                                     slotGamble->dice, current->amount()),
                                         "SlotGameOutcome"});
    }
    answerTheGamble(answer);
    recordExchange(command, *current);
}

void RoundCommands::secondaryGameEnded(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "SecondaryGameEndedResponse");
    Round* current = _player.round();
    if (current == nullptr || current->phase() != RoundPhase::GambleResolved ||
        CommandText::value(command, "GameId") != current->gameId()) {
        _log.warning(_name, "SecondaryGameEnded without a played gamble");
        addRoundState(answer, current == nullptr ? IDLE_STATE : SECONDARY_STATE);
        return;
    }
    CommandText::set(answer, "GameId", current->gameId());
    CommandText::set(answer, "SecondaryGameId", CommandText::value(command, "SecondaryGameId"));
    // May offer a further gamble on what was won. The round then stays open, and the client can
    // answer with another SecondaryWager or a rejection.
    const bool offered = current->endGamble(_player.wallet());
    addRoundState(answer, offered ? CHOICE_STATE : IDLE_STATE);
    if (offered) {
        addSecondaryGameInfo(answer, *current);
    }
    answerTheGamble(answer);
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

void RoundCommands::secondaryGameRejected(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "SecondaryGameRejectedResponse");
    Round* current = _player.round();
    if (current == nullptr || current->phase() != RoundPhase::GambleOffered ||
        CommandText::value(command, "GameId") != current->gameId()) {
        _log.warning(_name, "SecondaryGameRejected without an offered gamble");
        addRoundState(answer, current == nullptr ? IDLE_STATE : SECONDARY_STATE);
        return;
    }
    // The player keeps the amount instead of gambling it. Collecting comes before addRoundState()
    // so that FinalCredits is read afterwards.
    current->collect(_player.wallet());
    CommandText::set(answer, "GameId", current->gameId());
    addRoundState(answer, IDLE_STATE);
    answerTheGamble(answer);
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

} // namespace devserver::game
