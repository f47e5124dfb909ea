#include "devserver/game/GameSession.h"

#include <cctype>
#include <map>

namespace devserver::game {

using protocol::Envelope;
using protocol::Parameter;

namespace {

constexpr char GENERAL[] = "GeneralServices";
constexpr char GAME[] = "GameServices";
constexpr char MONEY[] = "MoneyServices";
constexpr char USER[] = "UserServices";

constexpr char IDLE_STATE[] = "GameCycleStates.GameIdleActive";
constexpr char CHOICE_STATE[] = "GameCycleStates.SecondaryGameChoice";
constexpr char PRIMARY_STATE[] = "GameCycleStates.PrimaryGameActive";
constexpr char SECONDARY_STATE[] = "GameCycleStates.SecondaryGameActive";

constexpr char STATUS_OK[] = "OK";

// A value of a command: its attribute, or the text of a child element of that name, which is how
// a schema may choose to carry it.
std::string valueOf(const pugi::xml_node& command, const char* name) {
    if (auto attribute = command.attribute(name)) {
        return attribute.value();
    }
    return command.child(name).text().get();
}

bool isAbsent(const std::string& id) {
    return id.empty() || id == "null";
}

bool isTrue(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text == "true";
}

void set(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name) = value.c_str();
}

} // namespace

GameSession::GameSession(ServerState& state, CommandLog& log, std::string connectionName)
    : _state(state), _log(log), _name(std::move(connectionName)) {
    _funWallet.balance = _state.settings().funBalance;
}

std::vector<OutgoingMessage> GameSession::handleMessage(const std::string& text) {
    std::vector<OutgoingMessage> out;
    try {
        const auto envelope = Envelope::parse(text);
        for (const auto& command : envelope.commands()) {
            ++_commandsHandled;
            _log.received(_name, command);
            handleCommand(command);
        }
    } catch (const protocol::EnvelopeError& error) {
        _log.warning(_name, std::string("dropped a message: ") + error.what());
    }
    const int showAfter = _state.settings().showMessageAfter;
    if (showAfter > 0 && !_showMessageSent && _commandsHandled >= showAfter) {
        _showMessageSent = true;
        pushShowMessage("", "devserver", "A message from the local game server.");
    }
    for (auto& [envelope, encrypted] : _answers) {
        for (const auto& command : envelope.commands()) {
            _log.sent(_name, command);
        }
        out.push_back(OutgoingMessage{envelope.text(), encrypted});
    }
    _answers.clear();
    return out;
}

OutgoingMessage GameSession::sessionStatus(const std::string& status) {
    Envelope envelope;
    auto command = envelope.addPush(GENERAL, "SessionStatus", _state.nextPushId());
    set(command, "Status", status);
    _log.sent(_name, command);
    return OutgoingMessage{envelope.text(), _key.has_value()};
}

void GameSession::handleCommand(const pugi::xml_node& command) {
    using Handler = void (GameSession::*)(const pugi::xml_node&);
    static const std::map<std::string, Handler> handlers{
        {"KeyExchangeData", &GameSession::keyExchangeData},
        {"Init", &GameSession::init},
        {"GetGameConfiguration", &GameSession::getGameConfiguration},
        {"LaunchContent", &GameSession::launchContent},
        {"GetConfiguredGamesInfo", &GameSession::getConfiguredGamesInfo},
        {"GetCurrentCredits", &GameSession::getCurrentCredits},
        {"GetExternalAccountCredits", &GameSession::getExternalAccountCredits},
        {"CashIn", &GameSession::cashIn},
        {"CashOut", &GameSession::cashOut},
        {"LoginUser", &GameSession::loginUser},
        {"LogoutUser", &GameSession::logoutUser},
        {"PrimaryWager", &GameSession::primaryWager},
        {"PrimaryGameEnded", &GameSession::primaryGameEnded},
        {"SecondaryWager", &GameSession::secondaryWager},
        {"SecondaryGameEnded", &GameSession::secondaryGameEnded},
        {"SecondaryGameRejected", &GameSession::secondaryGameRejected},
    };
    if (command.name() == _state.settings().errorCommand && answerWithError(command)) {
        return;
    }
    const auto handler = handlers.find(command.name());
    if (handler == handlers.end()) {
        _log.warning(_name, std::string("no answer for command ") + CommandLog::describe(command));
        return;
    }
    (this->*handler->second)(command);
}

pugi::xml_node GameSession::respond(const pugi::xml_node& request, const std::string& name) {
    Envelope envelope;
    auto node =
        envelope.addResponse(Envelope::serviceOf(request), name, request.attribute("CommandId").value());
    _answers.emplace_back(std::move(envelope), _key.has_value());
    return node;
}

pugi::xml_node GameSession::push(const std::string& service, const std::string& name) {
    Envelope envelope;
    auto node = envelope.addPush(service, name, _state.nextPushId());
    _answers.emplace_back(std::move(envelope), _key.has_value());
    return node;
}

void GameSession::pushShowMessage(const std::string& key, const std::string& title, const std::string& text) {
    auto message = push(GENERAL, "ShowMessage");
    set(message, "MessageCode", "0");
    set(message, "Type", "1");
    set(message, "Option", "-1");
    set(message, "Message", text);
    set(message, "Title", title);
    set(message, "Key", key);
}

// The error form of a command's answer, for the test switch; commands without one get a
// GENERAL_EXCEPTION message instead of their answer.
bool GameSession::answerWithError(const pugi::xml_node& command) {
    const std::string name = command.name();
    if (name == "Init") {
        auto answer = respond(command, "InitData");
        set(answer, "ContentSessionId", "null");
        set(answer, "ContentSessionStatus", "ERROR");
        set(answer, "LoginSessionStatus", "NONE");
        set(answer, "ServerVersion", _state.settings().serverVersion);
    } else if (name == "KeyExchangeData") {
        set(respond(command, "KeyExchangeData"), "Status", "ERROR");
    } else if (name == "PrimaryWager") {
        auto answer = respond(command, "PrimaryWagerResponse");
        for (auto bet : command.children("Bet")) {
            auto info = answer.append_child("BetInfo");
            set(info, "BetId", bet.attribute("BetId").value());
            set(info, "Position", bet.attribute("Position").value());
            set(info, "Status", "ERROR");
        }
        set(answer, "FinalCredits", Money::format(wallet().balance));
        set(answer, "Currency", wallet().currency);
    } else if (name == "CashIn" || name == "CashOut") {
        set(respond(command, name + "Response"), "Status", "ERROR");
    } else if (name == "LoginUser") {
        auto answer = respond(command, "LoginData");
        set(answer, "Id", "-1");
        set(answer, "LoginStatusCode", "LOGIN_EXCEPTION");
    } else {
        pushShowMessage("GENERAL_EXCEPTION", "Error", "The server could not handle " + name + ".");
    }
    return true;
}

void GameSession::keyExchangeData(const pugi::xml_node& command) {
    const std::string status = valueOf(command, "Status");
    auto answer = respond(command, "KeyExchangeData");
    if (status == "INIT") {
        _key.reset();
        _agreement = std::make_unique<protocol::KeyAgreement>();
        set(answer, "Status", "KEY");
        set(answer, "P", _agreement->primeHex());
        set(answer, "G", _agreement->generatorHex());
        set(answer, "PublicKey", _agreement->publicKeyHex());
        return;
    }
    if (status == "KEY" && _agreement) {
        try {
            auto key = _agreement->sharedKey(valueOf(command, "PublicKey"));
            set(answer, "Status", "END");
            _agreement.reset();
            _key = std::move(key);
            return;
        } catch (const protocol::KeyAgreementError& error) {
            _log.warning(_name, std::string("key agreement refused: ") + error.what());
        }
    } else {
        _log.warning(_name, "key agreement out of order: status " + status);
    }
    set(answer, "Status", "ERROR");
}

std::string GameSession::loginStatusFor(const std::string& loginSessionId, bool playForFun) {
    if (isAbsent(loginSessionId)) {
        _account = nullptr;
        return "NONE";
    }
    Account* account = _state.accounts().accountOfSession(loginSessionId);
    if (account == nullptr) {
        _account = nullptr;
        return "EXPIRED";
    }
    _account = playForFun ? nullptr : account;
    return STATUS_OK;
}

void GameSession::init(const pugi::xml_node& command) {
    const bool playForFun = isTrue(valueOf(command, "PlayForFun"));
    const std::string loginStatus = loginStatusFor(valueOf(command, "LoginSessionId"), playForFun);
    const std::string requested = valueOf(command, "ContentSessionId");
    _origin = RoundOrigin{isAbsent(requested) ? _state.outcomes().newId() : requested,
                          valueOf(command, "ContentId"), valueOf(command, "ConfiguredContentId"),
                          valueOf(command, "ContentGroupId"), valueOf(command, "EgmId")};
    const bool contentAllowed = playForFun || _account != nullptr;

    auto answer = respond(command, "InitData");
    set(answer, "ContentSessionId", contentAllowed ? _origin.contentSessionId : "null");
    set(answer, "ContentSessionStatus", contentAllowed ? STATUS_OK : "RESERVED_FOR_LOGGED_IN");
    set(answer, "LoginSessionStatus", loginStatus);
    set(answer, "ServerVersion", _state.settings().serverVersion);
    const Round* open = round();
    if (contentAllowed && open != nullptr && open->origin().contentSessionId != _origin.contentSessionId) {
        auto restore = answer.append_child("RestoreData");
        set(restore, "ConfiguredContentId", open->origin().configuredContentId);
        set(restore, "ContentGroupId", open->origin().contentGroupId);
        set(restore, "ContentId", open->origin().contentId);
        set(restore, "ContentSessionId", open->origin().contentSessionId);
        set(restore, "EgmId", open->origin().egmId);
    }
}

void GameSession::getGameConfiguration(const pugi::xml_node& command) {
    const auto& settings = _state.settings();
    auto answer = respond(command, "SetGameConfiguration");
    const auto requested = Envelope::parameters(command);
    Envelope::addParameter(
        answer, Parameter{"String", requested.empty() ? "base" : requested.front().value, "ConfigurationId"});
    Envelope::addParameter(answer, Parameter{"String", wallet().currency, "Currency"});
    auto limits = answer.append_child("BetLimit");
    set(limits, "MinBet", Money::format(settings.minBet));
    set(limits, "MaxBet", Money::format(settings.maxBet));
    set(limits, "MaxWin", Money::format(settings.maxBet * 5000));
    set(limits, "Currency", wallet().currency);
    auto chips = limits.append_child("ChipValues");
    for (const auto& [name, value] : {std::pair{"1c", "0.01"}, {"10c", "0.1"}, {"1", "1"}, {"5", "5"}}) {
        auto chip = chips.append_child("ChipValue");
        set(chip, "Name", name);
        set(chip, "Value", value);
        set(chip, "Color", "0");
    }
    answer.append_child("Denomination").text() = settings.denomination.c_str();
    const Round* open = round();
    if (open != nullptr && open->origin().contentSessionId == _origin.contentSessionId &&
        !open->exchanges().empty()) {
        auto restore = answer.append_child("ContentRestoreData");
        set(restore, "Restore", "true");
        for (const auto& exchange : open->exchanges()) {
            auto entry = restore.append_child("Request");
            set(entry, "Request", exchange.request);
            set(entry, "Response", exchange.response);
        }
    }
}

void GameSession::launchContent(const pugi::xml_node& command) {
    const auto& settings = _state.settings();
    const std::string contentId = valueOf(command, "ContentId");
    auto answer = respond(command, "ContentLaunchConfiguration");
    set(answer, "StartupClass", "ServiceFactory");
    set(answer, "CommunicationSettings", settings.host + ":" + std::to_string(settings.socketPort));
    set(answer, "LaunchUrl", "");
    set(answer, "ContentInstanceId", std::to_string(_state.nextContentInstanceId()));
    set(answer, "ShowMenuToolbar", "0");
    set(answer, "HideUserToolbar", "1");
    set(answer, "ChatServer", "");
    set(answer, "Failover", "false");
    auto info = answer.append_child("ContentInfo");
    set(info, "Name", "Game " + contentId);
    set(info, "ContentId", contentId);
    set(info, "ConfiguredContentId", valueOf(command, "ConfiguredContentId"));
    set(info, "Description", "Launched by the local game server");
}

void GameSession::getConfiguredGamesInfo(const pugi::xml_node& command) {
    auto answer = respond(command, "ConfiguredGamesInfo");
    auto type = answer.append_child("GameTypeList").append_child("GameType");
    set(type, "Name", "Slot");
    set(type, "Id", "1");
    set(type, "Description", "Slot games");
    auto game = answer.append_child("GameInfoList").append_child("GameInfo");
    set(game, "Name", "Game 1");
    set(game, "ContentId", "1");
    set(game, "ConfiguredContentId", "1");
    set(game, "Description", "");
    set(game, "GameTypeId", "1");
    set(game, "GameImageUrl", "");
    set(game, "DisplayString", "Game 1");
}

void GameSession::getCurrentCredits(const pugi::xml_node& command) {
    auto answer = respond(command, "CreditsData");
    set(answer, "Amount", Money::format(wallet().balance));
    set(answer, "Currency", wallet().currency);
}

void GameSession::getExternalAccountCredits(const pugi::xml_node& command) {
    auto answer = respond(command, "ExternalCreditsData");
    set(answer, "Amount", "0");
    set(answer, "Currency", wallet().currency);
    set(answer, "ExternalAccountStatus", "EXTERNAL_ACCOUNT_NOT_SUPPORTED");
}

void GameSession::cashIn(const pugi::xml_node& command) {
    const auto amount = Money::parse(valueOf(command, "Amount"));
    auto answer = respond(command, "CashInResponse");
    if (!amount || *amount <= 0) {
        set(answer, "Status", "ERROR");
        return;
    }
    wallet().balance += *amount;
    set(answer, "Status", STATUS_OK);
    set(answer, "NewAmount", Money::format(wallet().balance));
}

void GameSession::cashOut(const pugi::xml_node& command) {
    const auto amount = Money::parse(valueOf(command, "Amount"));
    auto answer = respond(command, "CashOutResponse");
    if (!amount || *amount <= 0) {
        set(answer, "Status", "ERROR");
        return;
    }
    if (*amount > wallet().balance) {
        set(answer, "Status", "NOT_ENOUGH_FUNDS");
        return;
    }
    wallet().balance -= *amount;
    set(answer, "Status", STATUS_OK);
    set(answer, "NewAmount", Money::format(wallet().balance));
}

void GameSession::loginUser(const pugi::xml_node& command) {
    const std::string userName = valueOf(command, "Username");
    Account* account = _state.accounts().authenticate(userName, valueOf(command, "Password"));
    auto answer = respond(command, "LoginData");
    set(answer, "Username", userName);
    if (account == nullptr) {
        set(answer, "Id", "-1");
        set(answer, "LoginStatusCode", "AUTHENTICATION_FAILED");
        return;
    }
    _account = account;
    set(answer, "Id", _state.accounts().openLoginSession(*account));
    set(answer, "Name", account->nickname);
    set(answer, "Surname", "");
    set(answer, "LoginStatusCode", STATUS_OK);
}

void GameSession::logoutUser(const pugi::xml_node&) {
    _account = nullptr;
}

Wallet& GameSession::wallet() {
    return _account != nullptr ? _account->wallet : _funWallet;
}

Round* GameSession::round() {
    if (_account != nullptr) {
        return _state.openRound(_account->userName);
    }
    return _funRound ? &*_funRound : nullptr;
}

Round& GameSession::startRound(Round round) {
    if (_account != nullptr) {
        return _state.startRound(_account->userName, std::move(round));
    }
    return _funRound.emplace(std::move(round));
}

void GameSession::closeRound() {
    if (_account != nullptr) {
        _state.closeRound(_account->userName);
    } else {
        _funRound.reset();
    }
}

void GameSession::recordExchange(const pugi::xml_node& request, Round& round) {
    round.record(Exchange{Envelope::ofCommand(request).compactText(), _answers.back().first.compactText()});
}

void GameSession::finishRoundIfOver(Round& round) {
    if (round.phase() == RoundPhase::Over) {
        closeRound();
        push(GAME, "GameIdle");
    }
}

void GameSession::addRoundState(pugi::xml_node answer, const std::string& gameState) {
    set(answer, "FinalCredits", Money::format(wallet().balance));
    set(answer, "Currency", wallet().currency);
    set(answer, "GameState", gameState);
}

void GameSession::addSecondaryGameInfo(pugi::xml_node answer, const Round& round) {
    auto info = answer.append_child("SecondaryGameInfo");
    set(info, "SecondaryGameId", round.secondaryGameId());
    set(info, "Name", "Gamble");
    set(info, "Type", "RedBlackGamble");
    set(info, "MaxBetAmount", Money::format(round.amount()));
    set(info, "PossibleWinAmount", Money::format(round.amount() * 2));
    set(info, "Currency", wallet().currency);
    Envelope::addParameter(info, Parameter{"Decimal", "0", "gambleSave"});
}

void GameSession::primaryWager(const pugi::xml_node& command) {
    const auto& settings = _state.settings();
    Money::Cents total = 0;
    bool valid = true;
    std::vector<Money::Cents> stakes;
    for (auto bet : command.children("Bet")) {
        const auto stake = Money::parse(bet.attribute("Amount").value());
        valid = valid && stake && *stake > 0;
        stakes.push_back(stake.value_or(0));
        total += stake.value_or(0);
    }
    const std::string currency = valueOf(command, "Currency");
    valid = valid && !stakes.empty() && total >= settings.minBet && total <= settings.maxBet &&
            (currency.empty() || currency == wallet().currency) && round() == nullptr;
    const bool covered = total <= wallet().balance;
    const char* verdict = !valid ? "ERROR" : (covered ? STATUS_OK : "INSUFFICIENT_FUNDS");

    Money::Cents win = 0;
    const int percent = (valid && covered) ? _state.outcomes().drawWinPercent() : 0;
    auto answer = respond(command, "PrimaryWagerResponse");
    std::size_t index = 0;
    for (auto bet : command.children("Bet")) {
        auto info = answer.append_child("BetInfo");
        set(info, "BetId", bet.attribute("BetId").value());
        set(info, "Position", bet.attribute("Position").value());
        set(info, "Status", verdict);
        if (verdict == std::string(STATUS_OK)) {
            const Money::Cents betWin = stakes[index] * percent / 100;
            win += betWin;
            auto result = answer.append_child("BetResult");
            set(result, "Position", bet.attribute("Position").value());
            set(result, "BetId", bet.attribute("BetId").value());
            set(result, "Stake", Money::format(stakes[index]));
            set(result, "BetResult", betWin > 0 ? "WON" : "LOST");
            set(result, "BetType", bet.attribute("Type").value());
            set(result, "Win", Money::format(betWin));
        }
        ++index;
    }
    if (verdict != std::string(STATUS_OK)) {
        set(answer, "FinalCredits", Money::format(wallet().balance));
        set(answer, "Currency", wallet().currency);
        return;
    }
    wallet().balance -= total;
    Round& started = startRound(Round(_state.outcomes().newId(), _origin, total, win));
    set(answer, "GameId", started.gameId());
    set(answer, "CreditsAfterBet", Money::format(wallet().balance));
    set(answer, "TotalStake", Money::format(total));
    set(answer, "TotalWin", Money::format(win));
    addRoundState(answer, PRIMARY_STATE);
    recordExchange(command, started);
}

void GameSession::primaryGameEnded(const pugi::xml_node& command) {
    auto answer = respond(command, "PrimaryGameEndedResponse");
    Round* current = round();
    if (current == nullptr || current->phase() != RoundPhase::Wagered ||
        valueOf(command, "GameId") != current->gameId()) {
        _log.warning(_name, "PrimaryGameEnded without a matching round");
        set(answer, "Finished", "true");
        addRoundState(answer, IDLE_STATE);
        return;
    }
    const bool offered = current->endPrimary(wallet());
    set(answer, "GameId", current->gameId());
    set(answer, "TotalWin", Money::format(current->win()));
    set(answer, "Finished", "true");
    set(answer, "SecondaryGame", offered ? "true" : "false");
    addRoundState(answer, offered ? CHOICE_STATE : IDLE_STATE);
    if (offered) {
        addSecondaryGameInfo(answer, *current);
    }
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

void GameSession::secondaryWager(const pugi::xml_node& command) {
    auto answer = respond(command, "SecondaryWagerResponse");
    Round* current = round();
    const std::string choice = Envelope::parameterValue(command, "gambleInput");
    if (current == nullptr || current->phase() != RoundPhase::GambleOffered ||
        valueOf(command, "GameId") != current->gameId() || (choice != "RED" && choice != "BLACK")) {
        _log.warning(_name, "SecondaryWager without an offered gamble");
        set(answer, "SecondaryGame", "false");
        set(answer, "FinalCredits", Money::format(wallet().balance));
        set(answer, "Currency", wallet().currency);
        return;
    }
    const std::string secondaryGameId = current->secondaryGameId();
    const std::string drawn = _state.outcomes().drawColour();
    current->gamble(choice, drawn);
    set(answer, "GameId", current->gameId());
    set(answer, "SecondaryGameId", secondaryGameId);
    set(answer, "SecondaryGame", "true");
    set(answer, "FinalCredits", Money::format(wallet().balance));
    set(answer, "SecondaryWinAmount", Money::format(current->amount()));
    set(answer, "TotalSecondaryWinAmount", Money::format(current->amount()));
    set(answer, "WinAmount", Money::format(current->amount()));
    set(answer, "Currency", wallet().currency);
    Envelope::addParameter(answer, Parameter{"String", drawn, "gambleOutcome"});
    recordExchange(command, *current);
}

void GameSession::secondaryGameEnded(const pugi::xml_node& command) {
    auto answer = respond(command, "SecondaryGameEndedResponse");
    Round* current = round();
    if (current == nullptr || current->phase() != RoundPhase::GambleResolved ||
        valueOf(command, "GameId") != current->gameId()) {
        _log.warning(_name, "SecondaryGameEnded without a played gamble");
        addRoundState(answer, current == nullptr ? IDLE_STATE : SECONDARY_STATE);
        return;
    }
    set(answer, "GameId", current->gameId());
    set(answer, "SecondaryGameId", valueOf(command, "SecondaryGameId"));
    const bool offered = current->endGamble(wallet());
    addRoundState(answer, offered ? CHOICE_STATE : IDLE_STATE);
    if (offered) {
        addSecondaryGameInfo(answer, *current);
    }
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

void GameSession::secondaryGameRejected(const pugi::xml_node& command) {
    auto answer = respond(command, "SecondaryGameRejectedResponse");
    Round* current = round();
    if (current == nullptr || current->phase() != RoundPhase::GambleOffered ||
        valueOf(command, "GameId") != current->gameId()) {
        _log.warning(_name, "SecondaryGameRejected without an offered gamble");
        addRoundState(answer, current == nullptr ? IDLE_STATE : SECONDARY_STATE);
        return;
    }
    current->collect(wallet());
    set(answer, "GameId", current->gameId());
    addRoundState(answer, IDLE_STATE);
    recordExchange(command, *current);
    finishRoundIfOver(*current);
}

} // namespace devserver::game
