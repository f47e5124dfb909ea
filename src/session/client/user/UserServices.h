#pragma once

#include "comm/client/interfaces/transport/msg/IMessageHandler.h"
#include "foundation/client/event/BaseEvent.h"
#include "foundation/client/interfaces/service/IServiceFactory.h"
#include "foundation/client/service/BaseService.h"
#include "session/client/interfaces/user/IUserServices.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client::user {

// The client side of the service element "UserServices": the framework's own login, logout and
// registration, the player's identity, avatars and bans. The login it reports goes into the
// global settings; remembering it on the device is the host's business, and logout forgets it.
class UserServices : public service::BaseService,
                     public interfaces::user::IUserServices,
                     public interfaces::transport::msg::IMessageHandler {
    struct Passkey {};

public:
    static constexpr const char* USER_SERVICE_ID = "UserServices";

    // The service of that factory, registered with the factory's transport as the handler of
    // its service element.
    static std::shared_ptr<UserServices>
    create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

    void loginUserAsync(const platform::ObjectPtr& correlation, const std::optional<std::string>& username,
                        const std::optional<std::string>& password, bool switchUser = false) override;
    void createUserAsync(const platform::ObjectPtr& correlation,
                         const std::shared_ptr<interfaces::user::model::CreateUserModel>& model) override;
    void logoutUser() override;
    std::optional<std::string> getUserIdentification() const override;
    void getAvatars() override;
    void setAvatar(const std::shared_ptr<interfaces::user::model::SetAvatarModel>& model) override;
    void banUser(const std::shared_ptr<interfaces::user::model::BanUserModel>& model) override;

    std::string getServiceId() const override { return USER_SERVICE_ID; }

    interfaces::transport::msg::MessageHandlerInfoPtr
    handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& record,
                  const platform::ObjectPtr& request) override;

    std::string className() const override { return "UserServices"; }

    UserServices(Passkey, const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory);

private:
    void send(const std::string& operation,
              const std::function<interfaces::util::protocol::IMessagePtr()>& build) const;
    // The event of a parsed message; none when no event comes of it.
    static client::event::BaseEventPtr eventFor(const interfaces::util::protocol::IMessagePtr& message);
};

} // namespace client::user
