/*
 * Handles the commands of one connection: a message is parsed into commands, each is either
 * answered again from memory or passed to its handler, and the answers collected in _answers leave
 * together as outgoing messages. Rounds and credits go to _rounds and _money, while key agreement,
 * login, session start and configuration are handled here. The commands build on one another:
 * KeyExchangeData sets up encryption, LoginUser yields an id that Init accepts, and Init fills
 * _origin, which the configuration and the primary wager use. The login session id also selects
 * the store of remembered answers in real play.
 */
#include "devserver/game/GameSession.h"

#include "devserver/game/CommandText.h"
#include "devserver/game/SlotDocument.h"

#include <functional>
#include <map>

namespace devserver::game {

using protocol::Envelope;
using protocol::Parameter;

namespace {

constexpr char GENERAL[] = "GeneralServices";
constexpr char STATUS_OK[] = "OK";

// Besides an empty id, the word "null" means none; init itself sends it as ContentSessionId when
// content is not allowed.
bool isAbsent(const std::string& id) {
    return id.empty() || id == "null";
}

} // namespace

GameSession::GameSession(ServerState& state, CommandLog& log, std::string connectionName)
    : _state(state), _log(log), _name(std::move(connectionName)), _player(state), _answers(state),
      _rounds(state, log, _name, _player, _answers), _money(_player, _answers) {}

// Takes the commands of one message in order and returns all answers to it. A text that is no
// envelope is logged and dropped without an exception, and the steps after the loop still run.
std::vector<OutgoingMessage> GameSession::handleMessage(const std::string& text) {
    try {
        const auto envelope = Envelope::parse(text);
        for (const auto& command : envelope.commands()) {
            // Counted before the check for a resend, so resent and unknown commands count as well
            // towards showMessageAfter.
            ++_commandsHandled;
            ++_handledByName[command.name()];
            _log.received(_name, command);
            if (answeredBefore(command)) {
                continue;
            }
            // _answers may already hold answers to earlier commands of the same message. If one is
            // there, first is 1 and textsFrom(1) yields just the answers of this command, which
            // are the ones to remember.
            const std::size_t first = _answers.size();
            handleCommand(command);
            // An answer in error form is remembered too, so a resend gets the same error.
            if (AnsweredCommands::movesMoney(command)) {
                answered().remember(command, _answers.textsFrom(first));
            }
        }
    } catch (const protocol::EnvelopeError& error) {
        _log.warning(_name, std::string("dropped a message: ") + error.what());
    }
    const int showAfter = _state.settings().showMessageAfter;
    // The test is >= because one message can carry the count past the mark: with a mark of 3 and
    // two messages of two commands, the count goes from 2 to 4. The flag keeps the message from
    // being sent again.
    if (showAfter > 0 && !_showMessageSent && _commandsHandled >= showAfter) {
        _showMessageSent = true;
        _answers.pushShowMessage("", "devserver", "A message from the local game server.");
    }
    std::vector<OutgoingMessage> out;
    for (auto& [envelope, encrypted] : _answers.take()) {
        for (const auto& command : envelope.commands()) {
            _log.sent(_name, command);
        }
        out.push_back(OutgoingMessage{envelope.text(), encrypted});
    }
    return out;
}

OutgoingMessage GameSession::sessionStatus(const std::string& status) {
    Envelope envelope;
    auto command = envelope.addPush(GENERAL, "SessionStatus", _state.nextPushId());
    CommandText::set(command, "Status", status);
    _log.sent(_name, command);
    // This message does not pass through _answers, so whether it is encrypted is read from the key
    // itself.
    return OutgoingMessage{envelope.text(), _key.has_value()};
}

OutgoingMessage GameSession::withSessionStatus(const OutgoingMessage& answer, const std::string& status) {
    auto envelope = Envelope::parse(answer.text);
    auto command = envelope.addPush(GENERAL, "SessionStatus", _state.nextPushId());
    CommandText::set(command, "Status", status);
    _log.sent(_name, command);
    // The enlarged message keeps the encryption mark of the answer it was made from, whatever
    // state the key has reached since.
    return OutgoingMessage{envelope.text(), answer.encrypted};
}

// Returns true once the stored answers are queued again, which tells the caller to skip the
// handler; money is then neither taken nor paid a second time.
bool GameSession::answeredBefore(const pugi::xml_node& command) {
    if (!AnsweredCommands::movesMoney(command)) {
        return false;
    }
    const auto first = answered().answersTo(command);
    if (!first) {
        return false;
    }
    _log.info(_name + " answered " + command.name() + " " + command.attribute("CommandId").value() +
              " again as the first time");
    _answers.repeat(*first);
    return true;
}

// Fun play has answers that belong to this connection alone. For an account they lie in the shared
// state under the login session id, so a resend that arrives on another connection with the same
// login finds them.
AnsweredCommands& GameSession::answered() {
    return _player.account() == nullptr ? _funAnswered : _state.answeredCommands(_loginSessionId);
}

void GameSession::handleCommand(const pugi::xml_node& command) {
    using Handler = std::function<void(const pugi::xml_node&)>;
    // The handlers capture this and are looked up by the exact element name. LogoutUser takes the
    // account away and queues no answer here.
    const std::map<std::string, Handler> handlers{
        {"KeyExchangeData", [this](const auto& c) { keyExchangeData(c); }},
        {"Init", [this](const auto& c) { init(c); }},
        {"GetGameConfiguration", [this](const auto& c) { getGameConfiguration(c); }},
        {"LaunchContent", [this](const auto& c) { launchContent(c); }},
        {"GetConfiguredGamesInfo", [this](const auto& c) { getConfiguredGamesInfo(c); }},
        {"LoginUser", [this](const auto& c) { loginUser(c); }},
        {"LogoutUser", [this](const auto&) { _player.play(nullptr); }},
        {"GetCurrentCredits", [this](const auto& c) { _money.getCurrentCredits(c); }},
        {"GetExternalAccountCredits", [this](const auto& c) { _money.getExternalAccountCredits(c); }},
        {"CashIn", [this](const auto& c) { _money.cashIn(c); }},
        {"CashOut", [this](const auto& c) { _money.cashOut(c); }},
        {"PrimaryWager", [this](const auto& c) { _rounds.primaryWager(c, _origin); }},
        {"PrimaryGameEnded", [this](const auto& c) { _rounds.primaryGameEnded(c); }},
        {"SecondaryWager", [this](const auto& c) { _rounds.secondaryWager(c); }},
        {"SecondaryGameEnded", [this](const auto& c) { _rounds.secondaryGameEnded(c); }},
        {"SecondaryGameRejected", [this](const auto& c) { _rounds.secondaryGameRejected(c); }},
    };
    // Tested before the lookup, so the switch also works for a name without a handler, and the
    // real handler does not run: no bet is taken and no login opened.
    if (command.name() == _state.settings().errorCommand) {
        answerWithError(command);
        return;
    }
    const auto handler = handlers.find(command.name());
    if (handler == handlers.end()) {
        _log.warning(_name, std::string("no answer for command ") + CommandLog::describe(command));
        return;
    }
    handler->second(command);
}

// The error form of a command's answer, for the test switch; commands without one get a
// GENERAL_EXCEPTION message instead of their answer.
void GameSession::answerWithError(const pugi::xml_node& command) {
    const std::string name = command.name();
    if (name == "Init") {
        auto answer = _answers.respond(command, "InitData");
        CommandText::set(answer, "ContentSessionId", "null");
        CommandText::set(answer, "ContentSessionStatus", "ERROR");
        CommandText::set(answer, "LoginSessionStatus", "NONE");
        CommandText::set(answer, "ServerVersion", _state.settings().serverVersion);
    } else if (name == "KeyExchangeData") {
        CommandText::set(_answers.respond(command, "KeyExchangeData"), "Status", "ERROR");
    } else if (name == "PrimaryWager") {
        auto answer = _answers.respond(command, "PrimaryWagerResponse");
        for (auto bet : command.children("Bet")) {
            auto info = answer.append_child("BetInfo");
            CommandText::set(info, "BetId", bet.attribute("BetId").value());
            CommandText::set(info, "Position", bet.attribute("Position").value());
            CommandText::set(info, "Status", "ERROR");
        }
        CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
        CommandText::set(answer, "Currency", _player.wallet().currency);
    } else if (name == "SecondaryWager") {
        // The gamble is not played: no secondary game, and the offer stands.
        auto answer = _answers.respond(command, "SecondaryWagerResponse");
        CommandText::set(answer, "GameId", CommandText::value(command, "GameId"));
        CommandText::set(answer, "SecondaryGame", "false");
        CommandText::set(answer, "FinalCredits", Money::format(_player.wallet().balance));
        CommandText::set(answer, "Currency", _player.wallet().currency);
    } else if (name == "CashIn" || name == "CashOut") {
        CommandText::set(_answers.respond(command, name + "Response"), "Status", "ERROR");
    } else if (name == "LoginUser") {
        auto answer = _answers.respond(command, "LoginData");
        CommandText::set(answer, "Id", "-1");
        CommandText::set(answer, "LoginStatusCode", "LOGIN_EXCEPTION");
    } else {
        _answers.pushShowMessage("GENERAL_EXCEPTION", "Error", "The server could not handle " + name + ".");
    }
}

// The agreement takes two requests: INIT creates a fresh _agreement and is answered with P, G and
// the public key; KEY brings the client's public key, and the answer is END. A KEY without an INIT
// before it, or any other status, falls through to ERROR.
void GameSession::keyExchangeData(const pugi::xml_node& command) {
    const std::string status = CommandText::value(command, "Status");
    auto answer = _answers.respond(command, "KeyExchangeData");
    if (status == "INIT") {
        // A new INIT gives up the key in use and turns encryption off, since the next key has yet
        // to be agreed on.
        _key.reset();
        _answers.encrypt(false);
        _agreement = std::make_unique<protocol::KeyAgreement>();
        CommandText::set(answer, "Status", "KEY");
        CommandText::set(answer, "P", _agreement->primeHex());
        CommandText::set(answer, "G", _agreement->generatorHex());
        CommandText::set(answer, "PublicKey", _agreement->publicKeyHex());
        return;
    }
    if (status == "KEY" && _agreement) {
        try {
            // sharedKey may throw, so _key, _agreement and the encryption are changed only after
            // it has returned; a refused public key leaves them as they were.
            auto key = _agreement->sharedKey(CommandText::value(command, "PublicKey"));
            CommandText::set(answer, "Status", "END");
            _agreement.reset();
            _key = std::move(key);
            _answers.encrypt(true);
            return;
        } catch (const protocol::KeyAgreementError& error) {
            _log.warning(_name, std::string("key agreement refused: ") + error.what());
        }
    } else {
        _log.warning(_name, "key agreement out of order: status " + status);
    }
    CommandText::set(answer, "Status", "ERROR");
}

// Sets the player and the login session as well as naming the status. No id gives OK for fun play
// and NONE otherwise; an id without an account gives EXPIRED, even for fun play.
std::string GameSession::loginStatusFor(const std::string& loginSessionId, bool playForFun) {
    // Cleared first, so that the early returns leave no id of a former login behind.
    _loginSessionId.clear();
    if (isAbsent(loginSessionId)) {
        _player.play(nullptr);
        // Fun play needs no login: the session may start on it.
        return playForFun ? STATUS_OK : "NONE";
    }
    Account* account = _state.accounts().accountOfSession(loginSessionId);
    if (account == nullptr) {
        _player.play(nullptr);
        return "EXPIRED";
    }
    // With a valid login, fun play still runs without the account, but the id is kept.
    _player.play(playForFun ? nullptr : account);
    _loginSessionId = loginSessionId;
    return STATUS_OK;
}

void GameSession::init(const pugi::xml_node& command) {
    const bool playForFun = CommandText::isTrue(CommandText::value(command, "PlayForFun"));
    const std::string loginStatus = loginStatusFor(CommandText::value(command, "LoginSessionId"), playForFun);
    const std::string requested = CommandText::value(command, "ContentSessionId");
    const bool restore = CommandText::isTrue(CommandText::value(command, "GameRestore"));
    // Without contentSessionPerConnection a requested id is continued whatever connection it came
    // from. With it, the request needs GameRestore or has to name the id this connection already
    // has. The test must stay ahead of the assignment to _origin, whose old id it compares.
    const bool continued = !isAbsent(requested) && (!_state.settings().contentSessionPerConnection ||
                                                    restore || requested == _origin.contentSessionId);
    _origin = RoundOrigin{
        continued ? requested : _state.outcomes().newId(), CommandText::value(command, "ContentId"),
        CommandText::value(command, "ConfiguredContentId"), CommandText::value(command, "ContentGroupId"),
        CommandText::value(command, "EgmId")};
    const bool contentAllowed = playForFun || _player.account() != nullptr;

    auto answer = _answers.respond(command, "InitData");
    CommandText::set(answer, "ContentSessionId", contentAllowed ? _origin.contentSessionId : "null");
    CommandText::set(answer, "ContentSessionStatus", contentAllowed ? STATUS_OK : "RESERVED_FOR_LOGGED_IN");
    CommandText::set(answer, "LoginSessionStatus", loginStatus);
    CommandText::set(answer, "ServerVersion", _state.settings().serverVersion);
    const Round* open = _player.round();
    // An open round of another content session is only announced here, with the ids that identify
    // it. A round of the session just started is restored by getGameConfiguration instead.
    if (contentAllowed && open != nullptr && open->origin().contentSessionId != _origin.contentSessionId) {
        auto restore = answer.append_child("RestoreData");
        CommandText::set(restore, "ConfiguredContentId", open->origin().configuredContentId);
        CommandText::set(restore, "ContentGroupId", open->origin().contentGroupId);
        CommandText::set(restore, "ContentId", open->origin().contentId);
        CommandText::set(restore, "ContentSessionId", open->origin().contentSessionId);
        CommandText::set(restore, "EgmId", open->origin().egmId);
    }
}

// Relies on an earlier init: _origin selects the slot game and decides whether an open round
// belongs here.
void GameSession::getGameConfiguration(const pugi::xml_node& command) {
    const auto& settings = _state.settings();
    auto answer = _answers.respond(command, "SetGameConfiguration");
    const auto requested = Envelope::parameters(command);
    Envelope::addParameter(
        answer, Parameter{"String", requested.empty() ? "base" : requested.front().value, "ConfigurationId"});
    Envelope::addParameter(answer, Parameter{"String", _player.wallet().currency, "Currency"});
    auto limits = answer.append_child("BetLimit");
    CommandText::set(limits, "MinBet", Money::format(settings.minBet));
    CommandText::set(limits, "MaxBet", Money::format(settings.maxBet));
    // The win limit is derived from the bet limit: a MaxBet of 2 gives a MaxWin of 10000.
    CommandText::set(limits, "MaxWin", Money::format(settings.maxBet * 5000));
    CommandText::set(limits, "Currency", _player.wallet().currency);
    auto chips = limits.append_child("ChipValues");
    const SlotGameData* slotGame = _state.slots().game(_origin.configuredContentId, _origin.contentId);
    // These values serve only when no slot game is found; a found game replaces the whole list
    // with its own chips, with the amount as both name and value.
    std::vector<std::pair<std::string, std::string>> chipValues{
        {"1c", "0.01"}, {"10c", "0.1"}, {"1", "1"}, {"5", "5"}};
    if (slotGame != nullptr) {
        chipValues.clear();
        for (const Money::Cents chip : slotGame->chips) {
            chipValues.emplace_back(Money::format(chip), Money::format(chip));
        }
    }
    for (const auto& [name, value] : chipValues) {
        auto chip = chips.append_child("ChipValue");
        CommandText::set(chip, "Name", name);
        CommandText::set(chip, "Value", value);
        CommandText::set(chip, "Color", "0");
    }
    if (slotGame != nullptr) {
        Envelope::addParameter(answer, Parameter{"String", SlotDocument::configuration(*slotGame), "Slot"});
    }
    if (const auto portal = _state.portalFreeSpins().text()) {
        Envelope::addParameter(answer, Parameter{"String", *portal, "GlobalFreespins"});
    }
    if (!settings.progressiveStatus.empty()) {
        Envelope::addParameter(answer, Parameter{"String", settings.progressiveStatus, "ProgressiveStatus"});
    }
    answer.append_child("Denomination").text() = settings.denomination.c_str();
    const Round* open = _player.round();
    if (open != nullptr && open->origin().contentSessionId == _origin.contentSessionId &&
        !open->exchanges().empty()) {
        auto restore = answer.append_child("ContentRestoreData");
        CommandText::set(restore, "Restore", "true");
        // The stored request and response pairs are handed back in the order the round holds them,
        // so the client can rebuild it.
        for (const auto& exchange : open->exchanges()) {
            auto entry = restore.append_child("Request");
            CommandText::set(entry, "Request", exchange.request);
            CommandText::set(entry, "Response", exchange.response);
        }
    }
}

// Builds the answer from the shared state and the ids of the request: neither _origin nor the
// player is touched, so a launch does not start a content session; Init does that.
void GameSession::launchContent(const pugi::xml_node& command) {
    const auto& settings = _state.settings();
    const std::string contentId = CommandText::value(command, "ContentId");
    auto answer = _answers.respond(command, "ContentLaunchConfiguration");
    CommandText::set(answer, "StartupClass", "ServiceFactory");
    CommandText::set(answer, "CommunicationSettings",
                     settings.host + ":" + std::to_string(settings.socketPort));
    CommandText::set(answer, "LaunchUrl", "");
    CommandText::set(answer, "ContentInstanceId", std::to_string(_state.nextContentInstanceId()));
    CommandText::set(answer, "ShowMenuToolbar", "0");
    CommandText::set(answer, "HideUserToolbar", "1");
    CommandText::set(answer, "ChatServer", "");
    CommandText::set(answer, "Failover", "false");
    auto info = answer.append_child("ContentInfo");
    CommandText::set(info, "Name", "Game " + contentId);
    CommandText::set(info, "ContentId", contentId);
    CommandText::set(info, "ConfiguredContentId", CommandText::value(command, "ConfiguredContentId"));
    CommandText::set(info, "Description", "Launched by the local game server");
}

// The list is fixed: one type and one game. GameTypeId refers to the Id of the type above, so the
// two have to change together.
void GameSession::getConfiguredGamesInfo(const pugi::xml_node& command) {
    auto answer = _answers.respond(command, "ConfiguredGamesInfo");
    auto type = answer.append_child("GameTypeList").append_child("GameType");
    CommandText::set(type, "Name", "Slot");
    CommandText::set(type, "Id", "1");
    CommandText::set(type, "Description", "Slot games");
    auto game = answer.append_child("GameInfoList").append_child("GameInfo");
    CommandText::set(game, "Name", "Game 1");
    CommandText::set(game, "ContentId", "1");
    CommandText::set(game, "ConfiguredContentId", "1");
    CommandText::set(game, "Description", "");
    CommandText::set(game, "GameTypeId", "1");
    CommandText::set(game, "GameImageUrl", "");
    CommandText::set(game, "DisplayString", "Game 1");
}

void GameSession::loginUser(const pugi::xml_node& command) {
    const std::string userName = CommandText::value(command, "Username");
    Account* account = _state.accounts().authenticate(userName, CommandText::value(command, "Password"));
    auto answer = _answers.respond(command, "LoginData");
    CommandText::set(answer, "Username", userName);
    // A refused login leaves the player and _loginSessionId as they were, and the answer does not
    // tell an unknown name from a wrong password.
    if (account == nullptr) {
        CommandText::set(answer, "Id", "-1");
        CommandText::set(answer, "LoginStatusCode", "AUTHENTICATION_FAILED");
        return;
    }
    _player.play(account);
    // The id goes into the answer and also stays here, because answered() picks the store by it
    // while an account plays.
    _loginSessionId = _state.accounts().openLoginSession(*account);
    CommandText::set(answer, "Id", _loginSessionId);
    CommandText::set(answer, "Name", account->nickname);
    CommandText::set(answer, "Surname", "");
    CommandText::set(answer, "LoginStatusCode", STATUS_OK);
}

} // namespace devserver::game
