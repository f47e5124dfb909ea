#pragma once

#include "foundation/client/interfaces/service/IService.h"
#include "platform/Object.h"
#include "session/client/interfaces/user/model/BanUserModel.h"
#include "session/client/interfaces/user/model/CreateUserModel.h"
#include "session/client/interfaces/user/model/SetAvatarModel.h"

#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::user {

// The user service of a connection: framework login, logout and registration, the player's
// identity, avatars and bans. The correlation objects are ignored.
class IUserServices : public service::IService {
public:
    // Sends nothing unless both the user name and the password are given and not empty;
    // answered by "loginUserCompleted".
    virtual void loginUserAsync(const platform::ObjectPtr& correlation,
                                const std::optional<std::string>& username,
                                const std::optional<std::string>& password, bool switchUser = false) = 0;
    // A plain request: no answer comes.
    virtual void createUserAsync(const platform::ObjectPtr& correlation,
                                 const std::shared_ptr<model::CreateUserModel>& model) = 0;
    // Also forgets the remembered login of this device.
    virtual void logoutUser() = 0;
    // The logged-in user name, else the remembered one; none when neither is known.
    virtual std::optional<std::string> getUserIdentification() const = 0;
    virtual void getAvatars() = 0;
    virtual void setAvatar(const std::shared_ptr<model::SetAvatarModel>& model) = 0;
    virtual void banUser(const std::shared_ptr<model::BanUserModel>& model) = 0;
};

} // namespace client::interfaces::user
