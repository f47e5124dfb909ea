/*
 * Sends chat requests and turns incoming chat messages into events. Outgoing presences and chat
 * texts are checked for missing arguments, get the logged-in user as sender, and leave through
 * send, which hands a message builder to ServiceTransport. Incoming messages enter at
 * handleMessage, which parses each command with the shared protocol manager. Most commands become
 * an event at once through singleEventFor, while presences and chat messages are collected and
 * raised as one event each after the last command. An instance comes from create, which also
 * registers it as handler.
 */
#include "livetable/client/chat/ChatServices.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/client/util/MaskedMessageText.h"
#include "foundation/client/util/ServerText.h"
#include "foundation/logging/Logger.h"
#include "livetable/client/chat/ChatServicesProtocolManager.h"
#include "livetable/client/chat/msg/ChatRoomsMsg.h"
#include "livetable/client/chat/msg/PresencesMsg.h"
#include "session/client/interfaces/chat/event/ChatRoomsEvent.h"
#include "session/client/session/ServiceTransport.h"

#include <exception>
#include <vector>

namespace client::chat {

namespace {

namespace events = interfaces::chat::event;
namespace model = interfaces::chat::model;
using interfaces::util::protocol::IMessagePtr;
using util::Constants;

constexpr const char* MESSAGE_NOT_SET = "ChatMessage model could not be set.";
constexpr const char* USER_LIST_NOT_SET = "getUserList model could not be set";
constexpr const char* USER_INFO_NOT_SET = "Get user info model could not be set";

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.chat.ChatServices");
    return *instance;
}

// One manager serves every instance of the service.
ChatServicesProtocolManager& protocolManager() {
    static ChatServicesProtocolManager manager;
    return manager;
}

// Keeps a private message private in form: sendChatMessage takes an unset recipient to mean the
// whole room, so a missing one has to become text first. For room "r7" and no recipient the
// address is "r7/null", not "r7".
std::string nullIfAbsent(const std::optional<std::string>& text) {
    return text.value_or("null");
}

// The event of a single command, raised at once; none for a batched or unknown one.
platform::events::EventPtr singleEventFor(const IMessagePtr& message) {
    // The message classes tested here all derive directly from ChatServiceMsg and not from each
    // other, so no test can catch another's message and their order is free. The event is built
    // from whatever the getter gives, even none after a failed read, so a listener has to expect a
    // missing model.
    if (const auto rooms = std::dynamic_pointer_cast<msg::ChatRoomsMsg>(message)) {
        return std::make_shared<events::ChatRoomsEvent>(rooms->getChatRoomsModel());
    }
    if (const auto users = std::dynamic_pointer_cast<msg::UserListMsg>(message)) {
        return std::make_shared<events::UserListEvent>(users->getUserListModel());
    }
    if (const auto caution = std::dynamic_pointer_cast<msg::CautionUserResponseMsg>(message)) {
        return std::make_shared<events::CautionUserResponseEvent>(caution->getCautionUserResponseModel());
    }
    if (const auto info = std::dynamic_pointer_cast<msg::UserInfoMsg>(message)) {
        return std::make_shared<events::UserInfoEvent>(info->getUserInfoModel());
    }
    if (const auto properties = std::dynamic_pointer_cast<msg::CustomPropertiesMsg>(message)) {
        return std::make_shared<events::CustomPropertiesEvent>(properties->getCustomPropertiesModel());
    }
    return nullptr;
}

template <typename Item>
void append(std::vector<Item>& batch, const std::optional<std::vector<Item>>& items) {
    // An unset list is a failed read and adds nothing; the batch keeps what earlier commands
    // brought.
    if (items) {
        batch.insert(batch.end(), items->begin(), items->end());
    }
}

} // namespace

// What a presence operation sends: a player's own presence goes from the player to the room, a
// moderator's from the player in the room to the user concerned.
struct ChatServices::PresenceRule {
    // Type and reason are references, so a rule is meant to live only for the sendPresence call it
    // is written in; storing one would need copies.
    const std::string& type;
    const std::string& reason;
    bool moderated;
    const char* refused;
};

std::shared_ptr<ChatServices>
ChatServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    // Registration needs a finished shared_ptr to the service, which a constructor cannot give, so
    // both steps are joined here. The constructor is public for make_shared, and its private
    // Passkey type steers other code to this function.
    auto service = std::make_shared<ChatServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, CHAT_SERVICE_MESSAGE_TYPE, service, logger(),
                                               true);
    return service;
}

ChatServices::ChatServices(Passkey,
                           const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : _serviceFactory(serviceFactory) {}

void ChatServices::enterChatRoom(const Text& chatRoomName) {
    sendPresence({Constants::PRESENCE_TYPE_AVAILABLE, Constants::PRESENCE_REASON_ITSELF, false,
                  "Presence model for entering chatroom not set"},
                 std::nullopt, chatRoomName);
}

void ChatServices::leaveChatRoom(const Text& chatRoomName) {
    sendPresence({Constants::PRESENCE_TYPE_UNAVAILABLE, Constants::PRESENCE_REASON_ITSELF, false,
                  "Presence model for leaving chatroom not set"},
                 std::nullopt, chatRoomName);
}

void ChatServices::banUser(const Text& userName, const Text& chatRoomName) {
    // Banning and unbanning share the reason and differ only in the type: unavailable bans,
    // available lifts the ban.
    sendPresence({Constants::PRESENCE_TYPE_UNAVAILABLE, Constants::PRESENCE_REASON_BAN, true,
                  "Presence model for banning user not set"},
                 userName, chatRoomName);
}

void ChatServices::unBanUser(const Text& userName, const Text& chatRoomName) {
    sendPresence({Constants::PRESENCE_TYPE_AVAILABLE, Constants::PRESENCE_REASON_BAN, true,
                  "Presence model for unbanning user not set"},
                 userName, chatRoomName);
}

void ChatServices::grantVoice(const Text& userName, const Text& chatRoomName) {
    // For voice it is the other way round: the type is the same for granting and revoking, and the
    // reason alone tells them apart.
    sendPresence({Constants::PRESENCE_TYPE_IRRELEVANT, Constants::PRESENCE_REASON_GRANT_VOICE, true,
                  "Presence model for granting voice not set"},
                 userName, chatRoomName);
}

void ChatServices::revokeVoice(const Text& userName, const Text& chatRoomName) {
    sendPresence({Constants::PRESENCE_TYPE_IRRELEVANT, Constants::PRESENCE_REASON_REVOKE_VOICE, true,
                  "Presence model for revoking voice not set"},
                 userName, chatRoomName);
}

void ChatServices::sendPresence(const PresenceRule& rule, const Text& userName, const Text& chatRoomName) {
    // The user name is required only for a moderator's rule; entering and leaving pass none. Only
    // unset values are refused, so an empty room name gets through.
    if (!chatRoomName || (rule.moderated && !userName)) {
        logger().fine(rule.refused);
        return;
    }
    const auto self = sender(rule.type + "/" + rule.reason);
    if (!self) {
        return;
    }
    auto presence = std::make_shared<model::PresenceModel>();
    presence->Type = rule.type;
    presence->Reason = rule.reason;
    // When "anna" enters room "r7", From is "anna" and To is "r7". When she bans "ben" there, From
    // is "r7/anna" and To is "ben", so the room travels in the sender's address.
    presence->From = rule.moderated ? *chatRoomName + "/" + *self : *self;
    presence->To = rule.moderated ? *userName : *chatRoomName;
    // The lambda captures by reference, so it has to be run before this function returns; keeping
    // it for later would leave it with dangling references.
    send("presence", [&] { return std::make_shared<msg::PresencesMsg>(std::vector{presence}); });
}

void ChatServices::sendMessage(const Text& message, const Text& chatRoomName, const Text& fromUser) {
    sendChatMessage(message, chatRoomName, fromUser, std::nullopt);
}

void ChatServices::sendPrivateMessage(const Text& chatRoomName, const Text& fromUser, const Text& toUser,
                                      const Text& message) {
    sendChatMessage(message, chatRoomName, fromUser, nullIfAbsent(toUser));
}

void ChatServices::sendChatMessage(const Text& message, const Text& chatRoomName, const Text& fromUser,
                                   const Text& toUser) {
    if (!chatRoomName || !message) {
        logger().fine(MESSAGE_NOT_SET);
        return;
    }
    const auto self = sender("message");
    if (!self) {
        return;
    }
    // A differing sender is only reported and the message still goes out. The comparison has to
    // follow the lookup of the logged-in user, whose name replaces the given one.
    if (fromUser && *fromUser != *self) {
        logger().warning("A chat message names another sender than the logged-in user; it goes out from " +
                         *self);
    }
    auto chatMessage = std::make_shared<model::ChatMessageModel>();
    chatMessage->Data = *message;
    chatMessage->From = *self;
    // To room "r7" the address is "r7"; to "ben" in that room it is "r7/ben".
    chatMessage->To = toUser ? *chatRoomName + "/" + *toUser : *chatRoomName;
    send("message", [&] { return std::make_shared<msg::ChatMessagesMsg>(std::vector{chatMessage}); });
}

void ChatServices::enumChatRooms() {
    send("enumChatRooms", [] { return std::make_shared<msg::GetChatroomsMsg>(); });
}

void ChatServices::getUserList(const Text& chatRoomName) {
    // The room name only decides whether the request goes out; it is not handed to the message.
    if (!chatRoomName) {
        logger().fine(USER_LIST_NOT_SET);
        return;
    }
    send("getUserList", [] { return std::make_shared<msg::GetUserListMsg>(); });
}

void ChatServices::getUserInfo(const Text& chatRoomName, const Text& user) {
    if (!chatRoomName) {
        logger().fine(USER_INFO_NOT_SET);
        return;
    }
    send("getUserInfo", [&] { return std::make_shared<msg::GetUserInfoMsg>(user); });
}

ChatServices::Text ChatServices::getUserIdentification() const {
    const auto& settings = settings::VariableHolder::getInstance();
    // A user name left in the settings does not count without a login id, so both are needed
    // before anything with a sender can be sent.
    return settings.loginId() ? settings.username() : std::nullopt;
}

ChatServices::Text ChatServices::sender(const std::string& operation) const {
    auto self = getUserIdentification();
    if (!self) {
        logger().warning("Nobody is logged in: the chat " + operation + " is not sent");
    }
    return self;
}

void ChatServices::send(const std::string& operation, const std::function<IMessagePtr()>& build) {
    // lock() gives null once the factory is gone, and that null is passed on as it is. While the
    // factory exists, the temporary pointer keeps it alive for the length of the call.
    session::ServiceTransport::send(_serviceFactory.lock(), operation, build, logger());
}

interfaces::transport::msg::MessageHandlerInfoPtr
ChatServices::handleMessage(const platform::xml::Node& xmlMessage, const platform::ObjectPtr& /*obj*/,
                            const platform::ObjectPtr& /*request*/) {
    auto info = std::make_shared<interfaces::transport::msg::MessageHandlerInfo>();
    std::vector<model::PresenceModelPtr> presences;
    std::vector<model::ChatMessageModelPtr> messages;
    // These flags tell "nothing was read" from "an empty list was read": a presence command that
    // reads well but holds no entries still raises an event, with an empty list.
    bool anyPresences = false;
    bool anyMessages = false;
    if (logger().isFineEnabled()) {
        logger().fine("handleMessage: " + util::MaskedMessageText::of(xmlMessage.toXmlString()));
    }
    for (const auto& service : xmlMessage.elements(CHAT_SERVICE_MESSAGE_TYPE)) {
        for (const auto& command : service.elements()) {
            // The guard is set around each command, so one that throws is logged and the following
            // commands are still handled.
            try {
                const auto message = protocolManager().parseMessage(command);
                // Set before the null test, so info is also given the null result of a command
                // that could not be parsed.
                info->message(message);
                if (!message) {
                    logger().severe("Message " + util::MaskedMessageText::of(command.toXmlString()) +
                                    " could not be parsed at all!");
                } else if (const auto event = singleEventFor(message)) {
                    // Marked before the dispatch, so the command counts as handled even if an
                    // exception comes out of dispatchEvent. One recognised command is enough for
                    // the whole message.
                    info->handled(true);
                    dispatchEvent(event);
                } else if (const auto presence = std::dynamic_pointer_cast<msg::PresencesMsg>(message)) {
                    // Marked before reading: a presence command whose read fails is still handled,
                    // it just adds nothing to the batch.
                    info->handled(true);
                    const auto read = presence->getPresences();
                    anyPresences = anyPresences || read.has_value();
                    append(presences, read);
                } else if (const auto chat = std::dynamic_pointer_cast<msg::ChatMessagesMsg>(message)) {
                    info->handled(true);
                    const auto read = chat->getChatMessages();
                    anyMessages = anyMessages || read.has_value();
                    append(messages, read);
                }
            } catch (const std::exception& error) {
                logger().severe(std::string("Error handling a chat command: ") + error.what());
            }
        }
    }
    if (anyPresences) {
        auto event = std::make_shared<events::PresenceReceivedEvent>();
        // The list is moved into the event, so presences must not be used after this point.
        event->presences = std::move(presences);
        dispatchEvent(event);
    }
    if (anyMessages) {
        for (const auto& message : messages) {
            // The models are reached through shared pointers, so the text is changed in place and
            // the event below carries the unescaped form. This has to happen once for each message
            // and before the dispatch.
            message->Data = util::ServerText::unescape(message->Data);
        }
        auto event = std::make_shared<events::ChatMessageReceivedEvent>();
        event->messages = std::move(messages);
        dispatchEvent(event);
    }
    // Reached when there was no chat service element, when it was empty, or when none of its
    // commands was recognised.
    if (!info->handled()) {
        session::ServiceTransport::logUnhandled(*info, logger());
    }
    return info;
}

} // namespace client::chat
