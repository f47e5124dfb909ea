/*
 * Sends the player's user commands and turns the server's answers into events. Requests return
 * nothing: an answer comes in later through handleMessage, is parsed by the protocol manager,
 * mapped by eventFor and raised on this service. The last login is kept in the global
 * VariableHolder, not in the instance, so all instances share it; eventFor writes it and
 * getUserIdentification reads it.
 */
#include "session/client/user/UserServices.h"

#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "session/client/interfaces/user/event/AvatarsReceivedEvent.h"
#include "session/client/interfaces/user/event/BanUserResponseEvent.h"
#include "session/client/interfaces/user/event/GamePlayersReceivedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"
#include "session/client/interfaces/user/event/SetAvatarResponseEvent.h"
#include "session/client/session/ServiceTransport.h"
#include "session/client/user/UserServiceProtocolManager.h"
#include "session/client/user/msg/AvatarsMsg.h"
#include "session/client/user/msg/BanUserMsg.h"
#include "session/client/user/msg/CreateUserMsg.h"
#include "session/client/user/msg/LoginUserMsg.h"
#include "session/client/user/msg/SetAvatarMsg.h"

#include <stdexcept>

namespace client::user {

namespace {

namespace events = interfaces::user::event;
namespace models = interfaces::user::model;
using interfaces::util::protocol::IMessagePtr;
using util::Constants;

constexpr const char* STATUS_OK = "OK";
// A login id with this value does not count as a successful login.
constexpr const char* NOBODY = "-1";

logging::Logger& logger() {
    static const auto instance = logging::Logger::getLogger("net.Lumora.online.client.user.UserServices");
    return *instance;
}

// One manager serves every instance of the service.
UserServiceProtocolManager& protocolManager() {
    static UserServiceProtocolManager manager;
    return manager;
}

// A text that is set but empty counts as not given.
bool isGiven(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

std::shared_ptr<UserServices>
UserServices::create(const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory) {
    // make_shared needs a public constructor; the private Passkey type, which outside code cannot
    // name, points callers to create. Registration has to follow construction because the
    // transport is given a shared pointer to the finished service.
    auto service = std::make_shared<UserServices>(Passkey{}, serviceFactory);
    session::ServiceTransport::registerHandler(serviceFactory, USER_SERVICE_ID, service, logger());
    return service;
}

UserServices::UserServices(Passkey,
                           const std::shared_ptr<interfaces::service::IServiceFactory>& serviceFactory)
    : BaseService(serviceFactory) {}

void UserServices::send(const std::string& operation, const std::function<IMessagePtr()>& build) const {
    session::ServiceTransport::send(Factory(), operation, build, logger());
}

// With a missing or empty name or password nothing is sent and no event follows; the caller gets
// no sign but a log line at fine level. The correlation object is not used.
void UserServices::loginUserAsync(const platform::ObjectPtr& /*correlation*/,
                                  const std::optional<std::string>& username,
                                  const std::optional<std::string>& password, bool switchUser) {
    if (!isGiven(username) || !isGiven(password)) {
        logger().fine("Username and/or password not set");
        return;
    }
    // Capturing by reference works because send runs the build before it returns; it must not be
    // kept for later.
    send("loginUserAsync", [&] {
        auto model = std::make_shared<models::LoginUserModel>();
        model->username = username;
        model->password = password;
        model->switchUser = switchUser;
        return std::make_shared<msg::LoginUserMsg>(model);
    });
}

void UserServices::createUserAsync(const platform::ObjectPtr& /*correlation*/,
                                   const std::shared_ptr<models::CreateUserModel>& model) {
    send("createUserAsync", [&] { return std::make_shared<msg::CreateUserMsg>(model); });
}

void UserServices::logoutUser() {
    send("logoutUser", [] { return std::make_shared<msg::LogoutUserMsg>(); });
    // Runs whether or not the logout could be sent, since send logs a missing transport instead of
    // throwing. The stored data is therefore cleared offline too, without waiting for an answer.
    settings::SharedObjectManager::ClearData(Constants::SHARED_OBJECT_NAME);
}

// The global settings come first. The name stored on the device is read only while no login id is
// set, for example before the first login answer of the process.
std::optional<std::string> UserServices::getUserIdentification() const {
    const auto& settings = settings::VariableHolder::getInstance();
    if (settings.loginId()) {
        return settings.username();
    }
    return settings::SharedObjectManager::GetData(Constants::SHARED_OBJECT_NAME,
                                                  Constants::SHARED_OBJECT_LOGIN_USERNAME);
}

void UserServices::getAvatars() {
    send("getAvatars", [] { return std::make_shared<msg::GetAvatarsMsg>(); });
}

void UserServices::setAvatar(const std::shared_ptr<models::SetAvatarModel>& model) {
    // Refused here, so that SetAvatarMsg is not built from a null model.
    if (!model) {
        logger().warning("Model is not set!");
        return;
    }
    send("setAvatar", [&] { return std::make_shared<msg::SetAvatarMsg>(model); });
}

// Handles a null model as setAvatar does: a warning, and nothing is sent.
void UserServices::banUser(const std::shared_ptr<models::BanUserModel>& model) {
    if (!model) {
        logger().warning("Model is not set!");
        return;
    }
    send("banUser", [&] { return std::make_shared<msg::BanUserMsg>(model); });
}

interfaces::transport::msg::MessageHandlerInfoPtr
UserServices::handleMessage(const platform::xml::Node& command, const platform::ObjectPtr& /*record*/,
                            const platform::ObjectPtr& /*request*/) {
    return session::ServiceTransport::handle(command, protocolManager(), eventFor, *this, logger());
}

// Chooses by the message's concrete class. Returning none makes ServiceTransport::handle log the
// command as not handled.
client::event::BaseEventPtr UserServices::eventFor(const IMessagePtr& message) {
    if (const auto login = std::dynamic_pointer_cast<msg::LoginDataMsg>(message)) {
        const auto data = login->getLoginDataModel();
        // A login answer without data leaves the settings as they were and raises no event.
        if (!data) {
            return nullptr;
        }
        auto& settings = settings::VariableHolder::getInstance();
        // Written before the event is raised, so a listener that calls getUserIdentification
        // already gets the name from this answer.
        settings.loginId(data->loginId);
        settings.username(data->username);
        // Decides the log line only. An answer with id "-1", or with a status other than "OK",
        // skips the line but raises the same event, so listeners have to read the outcome from the
        // data.
        if (data->loginId != NOBODY && data->statusCode == STATUS_OK) {
            logger().fine("Login ok.");
        }
        auto event = std::make_shared<events::LoginUserCompletedEvent>(data);
        event->launchLobby = true;
        return event;
    }
    if (const auto avatars = std::dynamic_pointer_cast<msg::AvatarsMsg>(message)) {
        return std::make_shared<events::AvatarsReceivedEvent>(avatars->getAvatarsModel());
    }
    if (const auto status = std::dynamic_pointer_cast<msg::SetAvatarResponseMsg>(message)) {
        return std::make_shared<events::SetAvatarResponseEvent>(status->getStatus());
    }
    if (const auto players = std::dynamic_pointer_cast<msg::GamePlayersMsg>(message)) {
        // A missing player list becomes an empty one, so listeners need not tell the two apart.
        return std::make_shared<events::GamePlayersReceivedEvent>(
            players->getPlayerList().value_or(std::vector<interfaces::general::model::PlayerModelPtr>{}));
    }
    if (const auto ban = std::dynamic_pointer_cast<msg::BanUserResponseMsg>(message)) {
        auto event = std::make_shared<events::BanUserResponseEvent>();
        event->Model = ban->getBanUserResponseModel();
        return event;
    }
    // A null message ends here too, because each cast above gives null for it.
    return nullptr;
}

} // namespace client::user
