/*
 * Turns the text of an incoming message into handler calls. DispatchMessage parses it, looks up
 * the root's child elements in the registry by local name, and gives the handler either the whole
 * root or one command at a time with its deserialized record. The settings singleton is shared
 * state: it receives the user guid, holds the restore flag and supplies the serialization
 * controller and the schema. A service has to be registered before its message arrives, since an
 * element of an unknown service is logged and skipped.
 */
#include "comm/client/transport/dispatcher/Dispatcher.h"

#include "foundation/client/util/MaskedMessageText.h"

#include "comm/client/interfaces/serialization/IXMLSerializationController.h"
#include "comm/client/interfaces/serialization/IXSDShema.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "comm/client/protocol/msg/Message.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/logging/Logger.h"
#include "platform/xml/XmlParser.h"

#include <optional>
#include <set>
#include <stdexcept>

namespace client::transport::dispatcher {

namespace {

using interfaces::transport::msg::MessageHandlerInfoPtr;
using platform::xml::Node;

logging::Logger& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.transport.dispatcher.Dispatcher");
    return *instance;
}

settings::VariableHolder& settingsHolder() {
    return settings::VariableHolder::getInstance();
}

// The FINE and FINER lines write whole elements; they are built only for a logger that keeps them.
bool logs(const logging::Level& level) {
    return logger().isLoggable(level);
}

// Session ids are bearer secrets; log lines show every other part of a message.
std::string logText(const std::string& xml) {
    return util::MaskedMessageText::withoutSessionIds(xml);
}

std::string logText(const Node& element) {
    return logText(element.toXmlString());
}

// The restore mark that a replayed answer carries belongs to the envelope; no command type of
// the schema declares it, and its mapper would drop the whole command for it. Only the replay
// marks answers, so a live answer is not searched for it: the search walks every child.
bool carriesUndeclaredRestoreMark(const Node& command,
                                  const client::interfaces::serialization::IXSDShema& shema) {
    if (!protocol::RestoreReplayScope::active() ||
        command.elements(protocol::msg::Message::RESTORE_TYPE).empty()) {
        return false;
    }
    // A command the schema does not know counts as not declaring the mark, so it is stripped as
    // well. Where the type does declare it, the command is mapped unchanged.
    const auto* entry = shema.getElementByName(command.localNameView());
    return !entry || !entry->getChildByName(protocol::msg::Message::RESTORE_TYPE);
}

// The command as its type describes it: a copy without the restore mark, in the namespaces the
// command is in.
Node withoutRestoreMark(const Node& command) {
    auto copy = Node::createElement(command.name());
    // The copy has no parent to inherit prefixes from, so the declarations in scope are gathered
    // from the command upwards. The innermost one wins: with xmlns:a="u1" on the command and
    // xmlns:a="u2" on the root, the insert fails for the root's and the copy keeps u1.
    std::set<std::string> declared;
    for (std::optional<Node> scope = command; scope && scope->isElement(); scope = scope->parent()) {
        for (const auto& space : scope->namespaceDeclarations()) {
            if (declared.insert(space.prefix).second) {
                copy.setAttribute(space.prefix.empty() ? "xmlns" : "xmlns:" + space.prefix, space.uri);
            }
        }
    }
    for (const auto& attribute : command.attributes()) {
        copy.setAttribute(attribute.name, attribute.value);
    }
    for (const auto& child : command.children()) {
        // Only direct child elements with the mark's local name are left out, whatever their
        // namespace; text and other nodes stay.
        if (!(child.isElement() && child.localName() == protocol::msg::Message::RESTORE_TYPE)) {
            copy.appendChild(child);
        }
    }
    return copy;
}

// Throws on a null result, so callers may dereference what they get. It returns its own argument
// by reference, and callers pass a temporary: they must copy the result in the same statement, as
// "const auto info" does.
const MessageHandlerInfoPtr& requireResult(const MessageHandlerInfoPtr& info,
                                           const MessageHandlerWrapper& to) {
    if (!info) {
        throw std::runtime_error("no result from the handler of " + to.serviceId);
    }
    return info;
}

} // namespace

void Dispatcher::registerService(const std::string& serviceId,
                                 const std::shared_ptr<interfaces::transport::msg::IMessageHandler>& handler,
                                 bool internalBatchProcessing) {
    MessageHandlerWrapper registration{handler, internalBatchProcessing, serviceId};
    if (logs(logging::Level::FINE)) {
        logger().fine("Registered " + registration.toString());
    }
    // Moves the registration away, so the log line has to come first.
    _registry[serviceId] = std::move(registration);
}

void Dispatcher::DispatchMessage(const std::string& message, const platform::ObjectPtr& request) {
    // One try covers the whole message: a standard exception from the parser, a handler or the end
    // of the restore is logged and drops the commands not yet reached. Those already handled stay
    // handled.
    try {
        if (logs(logging::Level::FINE)) {
            logger().fine("Incoming message: " + logText(message));
        }
        const auto root = platform::xml::XmlParser::parse(message);
        if (!root.isElement()) {
            throw std::runtime_error("the message holds no element");
        }
        // Stored before the handlers run, so one that reads the settings finds this message's
        // guid. A root without the attribute leaves the stored guid as it is.
        if (const auto guid = root.attribute(protocol::msg::Message::MESSAGE_USER_GUID)) {
            settingsHolder().userGuid(*guid);
        }
        const auto services = root.elements();
        // The index counts elements of unknown services too. If the first element is unknown, the
        // second still has index 1, and an unhandled command in it does not end the message.
        for (std::size_t index = 0; index < services.size(); ++index) {
            const auto& service = services[index];
            if (logs(logging::Level::FINER)) {
                logger().finer("Service element: " + logText(service));
            }
            const auto registration = _registry.find(service.localName());
            if (registration == _registry.end()) {
                logger().severe("Msg of unknown service.");
                continue;
            }
            if (registration->second.internalBatchProcessing) {
                dispatchBatch(registration->second, root);
            } else if (!dispatchCommands(registration->second, service, index, request)) {
                return;
            }
        }
    } catch (const std::exception& error) {
        logger().severe(std::string("Error while dispatching the message: ") + error.what());
    }
}

// The handler gets the root with neither record nor request. An unhandled batch is only logged;
// unlike dispatchCommands, it does not stop the service elements after it.
void Dispatcher::dispatchBatch(const MessageHandlerWrapper& registration, const Node& root) {
    const auto info =
        requireResult(registration.messageHandler->handleMessage(root, nullptr, nullptr), registration);
    if (!info->message()) {
        logger().warning("Message " + logText(root) + " could not be parsed at all!");
    } else if (!info->handled()) {
        logger().warning("Message " + logText(root) + " was parsed, but was not handled at all!");
    }
}

bool Dispatcher::dispatchCommands(const MessageHandlerWrapper& registration, const Node& service,
                                  std::size_t serviceIndex, const platform::ObjectPtr& request) {
    for (const auto& command : service.elements()) {
        if (logs(logging::Level::FINER)) {
            logger().finer("Command: " + logText(command));
        }
        // Comes before the handler call, so the command that reports the idle state is itself
        // handled with restore mode already off.
        checkRestore(command);
        const auto record = deserialize(command);
        const auto info =
            requireResult(registration.messageHandler->handleMessage(command, record, request), registration);
        if (!info->message()) {
            logger().warning("Message " + logText(command) + " could not be parsed at all!");
        }
        if (!info->handled()) {
            logger().warning("Message " + logText(command) + " was parsed, but was not handled at all!");
            // With service elements A and B, an unhandled second command in A drops A's third
            // command and the whole of B. An unhandled command in B has index 1, so it is logged
            // and the loop goes on.
            if (serviceIndex == 0) {
                logger().fine(
                    "Command response was already handled before. Ignoring all next methods in message!");
                return false;
            }
        }
    }
    return true;
}

void Dispatcher::checkRestore(const Node& command) {
    auto& settings = settingsHolder();
    // A command without the GameState attribute compares unequal and returns here as well.
    if (!settings.RestoreMode() || command.attribute("GameState") != IDLE_GAME_STATE) {
        return;
    }
    // Switched off before stopRestoreMode is called, so a message dispatched from within that call
    // does not end the restore again.
    settings.RestoreMode(false);
    const auto factory = settings.getServiceFactory();
    const auto& restoreOf = service::ServiceCreators::instance().restore;
    const auto restore = factory && restoreOf ? restoreOf(factory) : nullptr;
    // Reached when there is no factory, no registered creator, or the creator returns null. The
    // exception ends the message in DispatchMessage.
    if (!restore) {
        throw std::runtime_error("the general service cannot end the restore");
    }
    restore->stopRestoreMode();
}

// Null means that the controller or the schema is not set, or that the mapping failed. The handler
// is called all the same, with the raw command and a null record, so it must cope with both.
platform::ObjectPtr Dispatcher::deserialize(const Node& command) {
    const auto& settings = settingsHolder();
    const auto controller = settings.SerializationController();
    const auto shema = settings.CommunicationShema();
    if (!controller || !shema) {
        return nullptr;
    }
    // Mapping errors are caught here and not left to DispatchMessage, where a single command that
    // cannot be mapped would cost the rest of the message.
    try {
        if (carriesUndeclaredRestoreMark(command, *shema)) {
            return controller->deserializeObject(shema, withoutRestoreMark(command));
        }
        return controller->deserializeObject(shema, command);
    } catch (const std::exception& error) {
        logger().fine("Deserialization not completed correctly");
        logger().fine(std::string("Error = ") + error.what());
        return nullptr;
    }
}

} // namespace client::transport::dispatcher
