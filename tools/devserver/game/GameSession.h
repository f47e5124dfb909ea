#pragma once

#include "devserver/CommandLog.h"
#include "devserver/game/ServerState.h"
#include "devserver/protocol/Envelope.h"
#include "devserver/protocol/KeyAgreement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver::game {

struct OutgoingMessage {
    std::string text;
    // Whether the session key was in force when the message was made: the answer that ends the key
    // agreement still goes out plain.
    bool encrypted = false;
};

// The server's side of one connection's session: key agreement, Init, configuration, money and
// rounds. It takes message texts and gives message texts; moving bytes is the transports' job.
class GameSession {
public:
    GameSession(ServerState& state, CommandLog& log, std::string connectionName);

    // The answers and pushes for one received message, in order. A message that is no envelope is
    // logged and answered with nothing.
    std::vector<OutgoingMessage> handleMessage(const std::string& text);
    // The push that tells the client its session has ended.
    OutgoingMessage sessionStatus(const std::string& status);

    const std::optional<protocol::SecretKey>& secretKey() const { return _key; }
    int commandsHandled() const { return _commandsHandled; }
    const std::string& name() const { return _name; }

private:
    using Answer = std::pair<protocol::Envelope, bool>;

    void handleCommand(const pugi::xml_node& command);
    pugi::xml_node respond(const pugi::xml_node& request, const std::string& name);
    pugi::xml_node push(const std::string& service, const std::string& name);
    void pushShowMessage(const std::string& key, const std::string& title, const std::string& text);

    void keyExchangeData(const pugi::xml_node& command);
    void init(const pugi::xml_node& command);
    void getGameConfiguration(const pugi::xml_node& command);
    void launchContent(const pugi::xml_node& command);
    void getConfiguredGamesInfo(const pugi::xml_node& command);
    void getCurrentCredits(const pugi::xml_node& command);
    void getExternalAccountCredits(const pugi::xml_node& command);
    void cashIn(const pugi::xml_node& command);
    void cashOut(const pugi::xml_node& command);
    void loginUser(const pugi::xml_node& command);
    void logoutUser(const pugi::xml_node& command);
    void primaryWager(const pugi::xml_node& command);
    void primaryGameEnded(const pugi::xml_node& command);
    void secondaryWager(const pugi::xml_node& command);
    void secondaryGameEnded(const pugi::xml_node& command);
    void secondaryGameRejected(const pugi::xml_node& command);
    bool answerWithError(const pugi::xml_node& command);

    Wallet& wallet();
    Round* round();
    Round& startRound(Round round);
    void closeRound();
    // Stores the exchange for a restore and, at idle, ends the round with a GameIdle push.
    void recordExchange(const pugi::xml_node& request, Round& round);
    void finishRoundIfOver(Round& round);
    void addSecondaryGameInfo(pugi::xml_node answer, const Round& round);
    void addRoundState(pugi::xml_node answer, const std::string& gameState);
    std::string loginStatusFor(const std::string& loginSessionId, bool playForFun);

    ServerState& _state;
    CommandLog& _log;
    std::string _name;
    std::unique_ptr<protocol::KeyAgreement> _agreement;
    std::optional<protocol::SecretKey> _key;
    Account* _account = nullptr;
    Wallet _funWallet;
    std::optional<Round> _funRound;
    RoundOrigin _origin;
    std::vector<Answer> _answers;
    int _commandsHandled = 0;
    bool _showMessageSent = false;
};

} // namespace devserver::game
