#pragma once

#include "foundation/client/interfaces/service/IService.h"

#include <optional>
#include <string>

namespace client::interfaces::chat {

// The chat service of a connection; a plain event dispatcher, its events skip the event services.
// An operation whose required text is absent sends nothing; what goes out names the logged-in
// user as its sender, and without one nothing that names a sender goes out.
class IChatServices : public service::IService {
public:
    using Text = std::optional<std::string>;

    virtual void banUser(const Text& userName, const Text& chatRoomName) = 0;
    virtual void enterChatRoom(const Text& chatRoomName) = 0;
    virtual void enumChatRooms() = 0;
    // The room only decides whether anything is sent; the request names none.
    virtual void getUserInfo(const Text& chatRoomName, const Text& user) = 0;
    virtual void getUserList(const Text& chatRoomName) = 0;
    virtual void grantVoice(const Text& userName, const Text& chatRoomName) = 0;
    virtual void leaveChatRoom(const Text& chatRoomName) = 0;
    virtual void revokeVoice(const Text& userName, const Text& chatRoomName) = 0;
    // A fromUser other than the identification is not used.
    virtual void sendMessage(const Text& message, const Text& chatRoomName, const Text& fromUser) = 0;
    virtual void sendPrivateMessage(const Text& chatRoomName, const Text& fromUser, const Text& toUser,
                                    const Text& message) = 0;
    virtual void unBanUser(const Text& userName, const Text& chatRoomName) = 0;
    // The logged-in user's name; none without one.
    virtual Text getUserIdentification() const = 0;
};

} // namespace client::interfaces::chat
