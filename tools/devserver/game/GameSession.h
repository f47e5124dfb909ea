#pragma once

#include "devserver/CommandLog.h"
#include "devserver/game/MoneyCommands.h"
#include "devserver/game/Player.h"
#include "devserver/game/RoundCommands.h"
#include "devserver/game/ServerState.h"
#include "devserver/game/SessionAnswers.h"
#include "devserver/protocol/Envelope.h"
#include "devserver/protocol/KeyAgreement.h"

#include <map>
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
    // The answer with that push added behind its commands, so that the end of the session cannot
    // reach the client before the answer does.
    OutgoingMessage withSessionStatus(const OutgoingMessage& answer, const std::string& status);

    const std::optional<protocol::SecretKey>& secretKey() const { return _key; }
    int commandsHandled() const { return _commandsHandled; }
    // How many commands of that element name this session has handled.
    int commandsHandled(const std::string& name) const {
        const auto count = _handledByName.find(name);
        return count == _handledByName.end() ? 0 : count->second;
    }
    const std::string& name() const { return _name; }

private:
    void handleCommand(const pugi::xml_node& command);
    // A money command runs once; sent again, it gets the first answer again. False when the
    // command was not answered before.
    bool answeredBefore(const pugi::xml_node& command);
    // The money commands answered for whoever plays on this session.
    AnsweredCommands& answered();
    // The error form of a command's answer, for the test switch.
    void answerWithError(const pugi::xml_node& command);

    void keyExchangeData(const pugi::xml_node& command);
    void init(const pugi::xml_node& command);
    std::string loginStatusFor(const std::string& loginSessionId, bool playForFun);
    void getGameConfiguration(const pugi::xml_node& command);
    void launchContent(const pugi::xml_node& command);
    void getConfiguredGamesInfo(const pugi::xml_node& command);
    void loginUser(const pugi::xml_node& command);

    ServerState& _state;
    CommandLog& _log;
    std::string _name;
    Player _player;
    SessionAnswers _answers;
    RoundCommands _rounds;
    MoneyCommands _money;
    std::unique_ptr<protocol::KeyAgreement> _agreement;
    std::optional<protocol::SecretKey> _key;
    RoundOrigin _origin;
    // The login session of real play; empty in fun play.
    std::string _loginSessionId;
    AnsweredCommands _funAnswered;
    int _commandsHandled = 0;
    std::map<std::string, int> _handledByName;
    bool _showMessageSent = false;
};

} // namespace devserver::game
