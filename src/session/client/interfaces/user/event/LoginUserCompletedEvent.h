#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/user/model/LoginDataModel.h"

#include <memory>

namespace client::interfaces::user::event {

// The result of a framework login: raised by the user service for a LoginData answer, with
// launchLobby true, and by the host when Init reports a login.
class LoginUserCompletedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* LOGIN_USER_COMPLETED = "loginUserCompleted";

    explicit LoginUserCompletedEvent(model::LoginDataModelPtr loginData)
        : BaseEvent(LOGIN_USER_COMPLETED), _loginData(std::move(loginData)) {}

    const model::LoginDataModelPtr& loginData() const { return _loginData; }
    bool launchLobby = false;
    // Set by no code of the system; a copy does not carry it.
    platform::ObjectPtr correlation;

    // A copy for a further listener: the login data and launchLobby.
    std::shared_ptr<LoginUserCompletedEvent> clone() const {
        auto copy = std::make_shared<LoginUserCompletedEvent>(_loginData);
        copy->launchLobby = launchLobby;
        return copy;
    }

    std::string className() const override { return "LoginUserCompletedEvent"; }

private:
    model::LoginDataModelPtr _loginData;
};

} // namespace client::interfaces::user::event
