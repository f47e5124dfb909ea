#pragma once

// The client's half of the protocol, written for the tests from the protocol's description and
// independent of the server's code, so that the two sides do not agree only with themselves.

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace devserver::test {

using Bytes = std::vector<std::uint8_t>;

struct ClientCodec {
    static std::string compress(const std::string& text);
    static std::string uncompress(const std::string& base64);
    static std::string encrypt(const std::string& text, const Bytes& key);
    static std::string decrypt(const std::string& base64, const Bytes& key);
    static std::string frame(const std::string& payload, std::int32_t flags);
};

// Draws a 16-byte secret, answers the server's prime, generator and public value.
class ClientDiffieHellman {
public:
    ClientDiffieHellman(const std::string& primeHex, const std::string& generatorHex);
    std::string publicKeyHex() const { return _publicHex; }
    Bytes keyFor(const std::string& serverPublicHex) const;

private:
    std::string _primeHex;
    std::string _secretHex;
    std::string _publicHex;
};

// Client commands as the client writes them: the command's own attributes, then the stamp.
class ClientMessages {
public:
    std::string keyExchange(const std::string& status, const std::string& publicKey = "null");
    std::string init(const std::string& loginSessionId, bool playForFun,
                     const std::string& contentSessionId = "null", bool restore = false);
    std::string getGameConfiguration();
    std::string launchContent(int contentId);
    std::string getCurrentCredits();
    std::string cashIn(const std::string& amount);
    std::string cashOut(const std::string& amount);
    std::string loginUser(const std::string& userName, const std::string& password);
    std::string primaryWager(const std::string& amount);
    std::string primaryGameEnded(const std::string& gameId);
    std::string secondaryWager(const std::string& gameId, const std::string& secondaryGameId,
                               const std::string& colour, const std::string& amount);
    std::string secondaryGameEnded(const std::string& gameId, const std::string& secondaryGameId);
    std::string secondaryGameRejected(const std::string& gameId);

    int lastCommandId() const { return _nextId - 1; }

private:
    std::string command(const std::string& service, const std::string& name, const std::string& attributes,
                        const std::string& children = "");
    int _nextId = 1;
};

// A received message, parsed, with its first command at hand.
struct ReceivedMessage {
    explicit ReceivedMessage(const std::string& text);
    pugi::xml_node command() const;
    std::string name() const { return command().name(); }
    std::string attribute(const char* name) const { return command().attribute(name).value(); }

    std::shared_ptr<pugi::xml_document> document;
};

} // namespace devserver::test
