/*
 * Gives transport tests a message made from literal XML, handlers that record what reaches them,
 * and an object that keeps the protocol schema in the shared settings for as long as it lives.
 * Event listeners and the send handler can write into one StepLog, so a test can assert the order
 * of events against handler calls. The recording handlers also keep the messages, commands and
 * requests they were given, for checks after the run.
 */
#pragma once

#include "comm/client/interfaces/models/GeneralServices.h"
#include "comm/client/interfaces/models/KeyExchangeData.h"
#include "comm/client/interfaces/models/Message.h"
#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/interfaces/transport/ITransportServices.h"
#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "comm/client/interfaces/transport/msg/ISendMessageHandler.h"
#include "comm/client/interfaces/util/protocol/IMessage.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/events/EventDispatcher.h"
#include "platform/xml/XmlParser.h"

#include <fstream>
#include <sstream>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace client::testing {

// A message whose envelope is the given XML text; an empty text makes getMessage fail.
class TextMessage : public interfaces::util::protocol::IMessage {
public:
    explicit TextMessage(std::string xml) : _xml(std::move(xml)) {}

    platform::xml::Node getMessage() const override {
        // The text is parsed anew on each call and not in the constructor, so a malformed text is
        // first noticed here. The empty case is caught before the parser is reached.
        if (_xml.empty()) {
            throw std::runtime_error("the envelope cannot be written");
        }
        return platform::xml::XmlParser::parse(_xml);
    }
    // Fixed answers: id 0, no type, not a restore. The setters drop their values, so a retry count
    // or guid set on this message cannot be read back.
    double getCommandId() const override { return 0; }
    std::optional<std::string> getCommandType() const override { return std::nullopt; }
    void setCommandRetry(int) override {}
    void setUserGuid(const std::string&) override {}
    bool isRestore() const override { return false; }

private:
    std::string _xml;
};

// The order in which events, send-handler calls and other steps happened.
using StepLog = std::vector<std::string>;

// Writes the type of every listed event into the log.
inline void logEvents(platform::events::Subscriptions& subscriptions,
                      platform::events::EventDispatcher& source, const std::vector<std::string>& types,
                      StepLog& log) {
    for (const auto& type : types) {
        // The callback holds only a reference to the log, so the log must outlive the
        // subscriptions.
        subscriptions.add(source, type,
                          [&log](const platform::events::EventPtr& event) { log.push_back(event->type()); });
    }
}

class RecordingSendHandler : public interfaces::transport::msg::ISendMessageHandler {
public:
    explicit RecordingSendHandler(StepLog& log) : _log(log) {}

    void onSendMessage(const interfaces::transport::ITransportServicesPtr&,
                       const interfaces::util::protocol::IMessagePtr& message,
                       const std::shared_ptr<interfaces::models::Message>&) override {
        messages.push_back(message);
        _log.push_back("onSendMessage handler");
    }
    void onDisconnectedEvent(const interfaces::transport::ITransportServicesPtr& transport) override {
        // The suffix shows the transport's state at the moment of the call: a closed one gives
        // "onDisconnectedEvent (closed)", an open or null one plain "onDisconnectedEvent".
        _log.push_back(std::string("onDisconnectedEvent") +
                       (transport && transport->isClosed() ? " (closed)" : ""));
    }

    std::vector<interfaces::util::protocol::IMessagePtr> messages;

private:
    StepLog& _log;
};

// Records the XML of every command and the request it came with.
class RecordingHandler : public interfaces::transport::msg::IMessageHandler {
public:
    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr&,
                  const platform::ObjectPtr& request) override {
        // Command and request are pushed together, a null request included, so commands[i] belongs
        // to requests[i].
        commands.push_back(command.toXmlString());
        requests.push_back(request);
        // Runs after the recording, so a hook that looks at commands finds the current one at the
        // back. Calling an empty std::function would throw, hence the check.
        if (onCommand) {
            onCommand(command);
        }
        auto info = std::make_shared<interfaces::transport::msg::MessageHandlerInfo>();
        info->handled(true);
        return info;
    }

    std::vector<std::string> commands;
    std::vector<platform::ObjectPtr> requests;
    std::function<void(const platform::xml::Node&)> onCommand;
};

// The protocol schema of the app compiled and installed in the settings holder while it lives.
class ProtocolSchemaInstalled {
public:
    ProtocolSchemaInstalled() {
        std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
        std::stringstream text;
        text << file.rdbuf();
        auto controller = std::make_shared<serialization::xmlserialization::XMLSerializationController>();
        auto& settings = settings::VariableHolder::getInstance();
        // The schema is parsed before either setting is written, so a parse that throws leaves the
        // settings as they were. The controller that parsed the schema is also the one installed.
        settings.CommunicationShema(controller->parseShema(platform::xml::XmlParser::parse(text.str()),
                                                           "dorazoduvere.xsd",
                                                           interfaces::models::ProtocolRecords::PACKAGE));
        settings.SerializationController(controller);
    }
    // Sets both settings to null and does not bring back earlier values, so two of these objects
    // must not overlap: the first to end would leave the other without a schema.
    ~ProtocolSchemaInstalled() {
        auto& settings = settings::VariableHolder::getInstance();
        settings.CommunicationShema(nullptr);
        settings.SerializationController(nullptr);
    }
    // A copy would clear the settings when it ended, while the first object was still in use.
    ProtocolSchemaInstalled(const ProtocolSchemaInstalled&) = delete;
    ProtocolSchemaInstalled& operator=(const ProtocolSchemaInstalled&) = delete;
};

// The typed envelope of one key agreement step, as the general service sends it.
inline std::shared_ptr<interfaces::models::Message> keyExchangeRecord(const std::string& status,
                                                                      const std::string& p,
                                                                      const std::string& g,
                                                                      const std::string& publicKey) {
    // Built from the inside out: the key data goes into the general services, and those into the
    // message. The texts are stored as given, so a test can also pass malformed numbers.
    auto data = std::make_shared<interfaces::models::KeyExchangeData>();
    data->Status = status;
    data->P = p;
    data->G = g;
    data->PublicKey = publicKey;
    data->CommandType = "ComplexRequest";
    auto general = std::make_shared<interfaces::models::GeneralServices>();
    general->KeyExchangeData = data;
    auto message = std::make_shared<interfaces::models::Message>();
    message->GeneralServices = general;
    return message;
}

} // namespace client::testing
