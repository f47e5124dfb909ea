#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "session/client/interfaces/chat/IChatServices.h"

#include <memory>
#include <string>

namespace client::chat {

// The client side of the service element "ChatServices". It is no BaseService: it takes whole
// incoming messages and raises its events on itself, with Timestamp 0, so none of them becomes a
// logic action. Within one message the events of the single commands come first, in command
// order, then one event with every presence and one with every chat message.
//
// What it sends names the logged-in user as the sender: a sender given by the caller that is
// someone else is not used, and without a logged-in user nothing that names a sender is sent.
class ChatServices : public interfaces::chat::IChatServices,
                     public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* CHAT_SERVICE_MESSAGE_TYPE = "ChatServices";

    // The service of that factory, registered with the factory's transport as the batch handler
    // of its service element.
    static std::shared_ptr<ChatServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void banUser(const Text& userName, const Text& chatRoomName) override;
    void enterChatRoom(const Text& chatRoomName) override;
    void enumChatRooms() override;
    void getUserInfo(const Text& chatRoomName, const Text& user) override;
    void getUserList(const Text& chatRoomName) override;
    void grantVoice(const Text& userName, const Text& chatRoomName) override;
    void leaveChatRoom(const Text& chatRoomName) override;
    void revokeVoice(const Text& userName, const Text& chatRoomName) override;
    void sendMessage(const Text& message, const Text& chatRoomName, const Text& fromUser) override;
    void sendPrivateMessage(const Text& chatRoomName, const Text& fromUser, const Text& toUser,
                            const Text& message) override;
    void unBanUser(const Text& userName, const Text& chatRoomName) override;
    Text getUserIdentification() const override;

    std::string getServiceId() const override { return CHAT_SERVICE_MESSAGE_TYPE; }

    // xmlMessage is the whole incoming message; the other two are not used.
    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& xmlMessage, const platform::ObjectPtr& obj = nullptr,
                  const platform::ObjectPtr& request = nullptr) override;

    std::string className() const override { return "ChatServices"; }

    ChatServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    struct PresenceRule;

    void sendPresence(const PresenceRule& rule, const Text& userName, const Text& chatRoomName);
    void sendChatMessage(const Text& message, const Text& chatRoomName, const Text& fromUser,
                         const Text& toUser);
    // The identification, or none (logged) when nobody is logged in.
    Text sender(const std::string& operation) const;
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build);

    // The factory owns its services, so the service only looks back at it.
    std::weak_ptr<interfaces::service::IServiceFactory> _serviceFactory;
};

} // namespace client::chat
