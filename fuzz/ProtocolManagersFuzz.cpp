// The services' protocol managers: each command of a received message turned into its
// service's message class, and the message read as the services read it.
#include "FuzzTarget.h"

#include "client/game/GameServicesProtocolManager.h"
#include "client/general/GeneralServicesProtocolManager.h"
#include "client/lobby/LobbyServiceProtocolManager.h"
#include "client/money/MoneyServicesProtocolManager.h"
#include "client/user/UserServiceProtocolManager.h"
#include "platform/xml/XmlParser.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using client::protocol::IProtocolManager;

std::map<std::string, std::unique_ptr<IProtocolManager>> managers() {
    std::map<std::string, std::unique_ptr<IProtocolManager>> made;
    made["GeneralServices"] = std::make_unique<client::general::GeneralServicesProtocolManager>();
    made["GameServices"] = std::make_unique<client::game::GameServicesProtocolManager>();
    made["MoneyServices"] = std::make_unique<client::money::MoneyServicesProtocolManager>();
    made["UserServices"] = std::make_unique<client::user::UserServiceProtocolManager>();
    made["LobbyServices"] = std::make_unique<client::lobby::LobbyServiceProtocolManager>();
    return made;
}

void read(const client::interfaces::util::protocol::IMessage& message) {
    message.getCommandId();
    message.getCommandType();
    message.isRestore();
    message.getMessage().toXmlString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    fuzz::useManualTime();
    std::optional<platform::xml::Node> root;
    try {
        root = platform::xml::XmlParser::parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    auto byService = managers();
    for (const auto& service : root->elements()) {
        const auto manager = byService.find(service.localName());
        if (manager == byService.end()) {
            continue;
        }
        for (const auto& command : service.elements()) {
            if (const auto message = manager->second->parseMessage(command)) {
                read(*message);
                message->setCommandRetry(1);
                message->setUserGuid("guid");
                read(*message);
            }
        }
    }
    return 0;
}
