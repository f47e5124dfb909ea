/*
 * Exercises the user service over the recording bench: login, logout, registration, bans, avatars
 * and pushed player lists. Calls go in through the service and are checked as the exact XML sent;
 * answers come back through the bench and are checked as typed events. Login data also lands in
 * the process-wide settings, and the remembered login sits in a shared-object store, so the
 * fixture resets the settings around every test. Several tests also capture logs, either to count
 * refusals or to prove that secrets stay out of them.
 */
#include "session/client/user/UserServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/settings/SharedObjectManager.h"
#include "foundation/client/util/Constants.h"
#include "platform/store/StoreSupport.h"
#include "session/client/interfaces/user/event/AvatarsReceivedEvent.h"
#include "session/client/interfaces/user/event/BanUserResponseEvent.h"
#include "session/client/interfaces/user/event/GamePlayersReceivedEvent.h"
#include "session/client/interfaces/user/event/LoginUserCompletedEvent.h"
#include "session/client/interfaces/user/event/SetAvatarResponseEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using client::settings::SharedObjectManager;
using client::settings::VariableHolder;
using client::testing::LogCapture;
using client::user::UserServices;
using client::util::Constants;
namespace events = client::interfaces::user::event;
namespace models = client::interfaces::user::model;

namespace {

constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.user.UserServices";

class UserServicesTest : public ::testing::Test {
protected:
    // The settings are a singleton that outlives each test. A login id or user name left by an
    // earlier test would change what getUserIdentification returns, so both are cleared before and
    // after.
    UserServicesTest() {
        VariableHolder::getInstance().loginId(std::nullopt);
        VariableHolder::getInstance().username(std::nullopt);
    }
    ~UserServicesTest() override {
        VariableHolder::getInstance().loginId(std::nullopt);
        VariableHolder::getInstance().username(std::nullopt);
    }

    // The closing attributes shared by commands of type ComplexRequest. It reads the id of the
    // last message sent, so call it only after the operation under test. Logout and registration
    // go out as plain Request and spell their ending out instead.
    std::string tail() const {
        return "CommandId=\"" + bench.lastCommandId() +
               "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"";
    }

    // Declared before the bench, so it is in place when the service is created and is removed only
    // after the service is gone.
    platform::store::testsupport::TemporaryDataHome home;
    // These are event type strings, which need not match the class names: "SetAvatarReceivedEvent"
    // delivers a SetAvatarResponseEvent, and "GamePlayersEvent" a GamePlayersReceivedEvent.
    client::testing::SessionServiceBench<UserServices> bench{"UserServices",
                                                             {"loginUserCompleted", "AvatarsReceivedEvent",
                                                              "SetAvatarReceivedEvent", "GamePlayersEvent",
                                                              "BanUserResponseEvent"}};
    std::shared_ptr<UserServices>& service = bench.service;
};

TEST_F(UserServicesTest, ALoginWithoutUserNameOrPasswordSendsNothing) {
    const LogCapture log(SERVICE_LOGGER);
    // An empty password, an absent password and an empty user name are all refused alike, each
    // with one FINE entry.
    service->loginUserAsync(nullptr, "demo", "");
    service->loginUserAsync(nullptr, "demo", std::nullopt);
    service->loginUserAsync(nullptr, "", "secret");
    EXPECT_TRUE(bench.transport->sent.empty());
    EXPECT_EQ(log.count("FINE Username and/or password not set"), 3U);
}

TEST_F(UserServicesTest, ALoginSendsNameThenPasswordThenSwitchAndLogsNeitherPasswordNorLoginId) {
    // The loggers of the layers a login passes through on its way out and back; a new layer that
    // logs messages belongs in this list.
    const std::vector<std::string> loggers{SERVICE_LOGGER,
                                           "net.Lumora.online.client.user.UserServiceProtocolManager",
                                           "net.Lumora.online.client.transport.dispatcher.Dispatcher",
                                           "net.Lumora.online.client.queue.CommandQueue", "net.Lumora.online.client.protocol.ProtocolManager"};
    std::vector<std::unique_ptr<LogCapture>> logs;
    for (const auto& name : loggers) {
        logs.push_back(std::make_unique<LogCapture>(name));
    }
    // The captures have to exist before this first login, or its log lines would go unchecked.
    service->loginUserAsync(nullptr, "demo", "s3cret-Pass");
    EXPECT_EQ(bench.lastCommand(),
              "<LoginUser Username=\"demo\" Password=\"s3cret-Pass\" Switch=\"false\" " + tail() + "/>");
    service->loginUserAsync(nullptr, "demo", "s3cret-Pass", true);
    EXPECT_NE(bench.lastCommand().find("Switch=\"true\""), std::string::npos);
    // Answers the second login, the last command sent.
    bench.answer("LoginData", "Id=\"LOGIN-SECRET-9\" Username=\"demo\" LoginStatusCode=\"OK\"");
    // Shows that the login id really was processed, so its absence from the logs below means
    // something.
    EXPECT_EQ(VariableHolder::getInstance().loginId(), "LOGIN-SECRET-9");

    for (std::size_t index = 0; index < logs.size(); ++index) {
        // Without this, a logger that wrote nothing, or a misspelled logger name, would pass the
        // search for secrets.
        EXPECT_FALSE(logs[index]->lines().empty()) << loggers[index];
        for (const auto& line : logs[index]->lines()) {
            EXPECT_EQ(line.find("s3cret-Pass"), std::string::npos) << loggers[index] << ": " << line;
            EXPECT_EQ(line.find("LOGIN-SECRET-9"), std::string::npos) << loggers[index] << ": " << line;
        }
    }
}

TEST_F(UserServicesTest, LoginDataGoesIntoTheSettingsWhateverItsStatus) {
    struct Case {
        const char* name;
        const char* attributes;
        std::string loginId;
        std::string username;
    };
    // The settings take whatever the answer holds. A refused login stores "-1" as its login id, so
    // a stored id does not prove that the login succeeded, and an answer without attributes stores
    // empty strings.
    const std::vector<Case> cases{
        {"accepted", "Id=\"L-7\" Username=\"demo\" Name=\"Demo\" Surname=\"Player\" LoginStatusCode=\"OK\"",
         "L-7", "demo"},
        {"refused", "Id=\"-1\" Username=\"demo\" LoginStatusCode=\"AUTHENTICATION_FAILED\"", "-1", "demo"},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        service->loginUserAsync(nullptr, "demo", "pw");
        bench.answer("LoginData", c.attributes);
        const auto event = bench.heardLast<events::LoginUserCompletedEvent>();
        ASSERT_TRUE(event) << c.name;
        // Set for the refused and the empty answer too, so a listener has to look at the login
        // data to learn the outcome.
        EXPECT_TRUE(event->launchLobby) << c.name;
        EXPECT_EQ(event->Timestamp(), std::stod(bench.lastCommandId())) << c.name;
        EXPECT_EQ(event->loginData()->loginId, c.loginId) << c.name;
        EXPECT_EQ(VariableHolder::getInstance().loginId(), c.loginId) << c.name;
        EXPECT_EQ(VariableHolder::getInstance().username(), c.username) << c.name;
        const auto copy = event->clone();
        // The clone points to the same login data object; it is not a deep copy.
        EXPECT_EQ(copy->loginData(), event->loginData());
        EXPECT_TRUE(copy->launchLobby);
        // Keeps the next round from finding this round's event if its own answer raises none.
        bench.heard.clear();
    }
}

TEST_F(UserServicesTest, LogoutForgetsTheRememberedLoginAndTheIdentityFallsBackToIt) {
    SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME, Constants::SHARED_OBJECT_LOGIN_USERNAME,
                                 "kept");
    SharedObjectManager::SetData(Constants::SHARED_OBJECT_NAME, Constants::SHARED_OBJECT_LOGIN_SESSION_ID,
                                 "sid");
    // The fixture cleared the live settings, so the name comes from the store.
    EXPECT_EQ(service->getUserIdentification(), "kept");
    VariableHolder::getInstance().loginId("L-1");
    VariableHolder::getInstance().username("live");
    EXPECT_EQ(service->getUserIdentification(), "live");
    // Only the login id is dropped; the user name "live" is still set when logout is called.
    VariableHolder::getInstance().loginId(std::nullopt);

    service->logoutUser();
    EXPECT_EQ(bench.lastCommand(), "<LogoutUser CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\"/>");
    EXPECT_TRUE(bench.queue->commands().empty()) << "a plain request is not kept for resending";
    EXPECT_EQ(SharedObjectManager::GetData(Constants::SHARED_OBJECT_NAME,
                                           Constants::SHARED_OBJECT_LOGIN_SESSION_ID),
              std::nullopt);
    // The stored name "kept" no longer serves as a fallback either, so no identity remains.
    EXPECT_EQ(service->getUserIdentification(), std::nullopt);
}

TEST_F(UserServicesTest, ARegistrationWritesTheGivenFieldsInOrderAndNeverLogsThePassword) {
    const LogCapture log("net.Lumora.online.client.user.msg.CreateUserMsg");
    auto model = std::make_shared<models::CreateUserModel>();
    // The list holds pointers to members, so this blanks each listed field in turn. Blank fields
    // are left out of the command, which is why the first registration shows just three attributes
    // and an empty UserProfile.
    for (auto field : models::CreateUserModel::userProfileFields) {
        (*model).*field = "";
    }
    // Assigned after the loop, so that it cannot blank them again.
    model->email = "a@b.c";
    model->userName = "newbie";
    model->password = "Hidden-99";
    service->createUserAsync(nullptr, model);
    EXPECT_EQ(bench.lastCommand(),
              "<CreateUser Email=\"a@b.c\" Username=\"newbie\" Password=\"Hidden-99\" CommandId=\"" +
                  bench.lastCommandId() +
                  "\" CommandType=\"Request\" CommandRetry=\"0\"><UserProfile/></CreateUser>");

    // Absent differs from empty: a reset gender is written as "null", while the empty one above
    // was left out.
    model->gender.reset();
    model->addUserProfileItem("Hobby", "chess");
    // The same key again replaces the earlier value, so the profile holds one Hobby, "go".
    model->addUserProfileItem("Hobby", "go");
    service->createUserAsync(nullptr, model);
    EXPECT_NE(bench.lastCommand().find("<CreateUser Gender=\"null\" Email="), std::string::npos)
        << bench.lastCommand();
    EXPECT_NE(bench.lastCommand().find("<UserProfile><Hobby>go</Hobby></UserProfile>"), std::string::npos);

    // An empty log would make the password check below pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("Hidden-99"), std::string::npos) << line;
    }
}

TEST_F(UserServicesTest, ABanNamesTheProtocolsKindAndLeavesOutWhatIsNotSet) {
    struct Case {
        const char* type;
        std::int32_t configuredContentId;
        std::optional<std::string> reason;
        // The expected start of the command, ending in a space so that tail() can be appended
        // directly.
        std::string command;
    };
    // A content id of -1 means not set and is left out, while 0 is a real id and is written. A
    // reason is left out whether it is empty or absent. The model's kinds get other names on the
    // wire: BAN_LIVE, for example, is sent as COMPLETE.
    const std::vector<Case> cases{
        {models::BanUserModel::BAN_VOICE, -1, "",
         "<BanUser UserId=\"42\" Type=\"CHAT_VOICE\" Content=\"false\" ValidFor=\"60\" "},
        {models::BanUserModel::BAN_CHAT, 0, std::nullopt,
         "<BanUser UserId=\"42\" Type=\"CHAT\" Content=\"false\" ConfiguredContentId=\"0\" ValidFor=\"60\" "},
        {models::BanUserModel::BAN_LIVE, 7, "spam",
         "<BanUser UserId=\"42\" Type=\"COMPLETE\" Content=\"false\" ConfiguredContentId=\"7\" "
         "ValidFor=\"60\" "
         "Reason=\"spam\" "},
    };
    for (const auto& c : cases) {
        auto model = std::make_shared<models::BanUserModel>();
        model->Id = 42;
        model->Type = c.type;
        model->ConfiguredContentId = c.configuredContentId;
        model->Duration = 60;
        model->Reason = c.reason;
        service->banUser(model);
        // tail() runs after banUser, so it picks up the id of this round's command.
        EXPECT_EQ(bench.lastCommand(), c.command + tail() + "/>") << c.type;
    }

    // Answers the last ban of the loop. "True" with a capital counts as true, and the missing
    // Disconnected attribute reads as false.
    bench.answer("BanUserResponse", "UserId=\"42\" BanUserStatus=\"OK\" EmailSent=\"True\"");
    const auto event = bench.heardLast<events::BanUserResponseEvent>();
    ASSERT_TRUE(event && event->Model);
    EXPECT_EQ(event->Model->Id, 42);
    EXPECT_EQ(event->Model->Status, "OK");
    EXPECT_TRUE(event->Model->EmailSent);
    EXPECT_FALSE(event->Model->Disconnected);
}

TEST_F(UserServicesTest, AnAvatarChoiceSendsItsPartsInOrderAndMissingModelsSendNothing) {
    auto model = std::make_shared<models::SetAvatarModel>();
    model->predefinedAvatarId = 2;
    model->avatarType = "CUSTOM";
    model->addAvatarPartItem(3);
    model->addAvatarPartItem(7);
    service->setAvatar(model);
    // The parts become child elements in the order they were added, after the command's
    // attributes.
    EXPECT_EQ(bench.lastCommand(), "<SetAvatar PredefinedAvatarId=\"2\" Type=\"CUSTOM\" " + tail() +
                                       "><AvatarPart PartId=\"3\"/><AvatarPart PartId=\"7\"/></SetAvatar>");
    bench.answer("SetAvatarResponse", "Status=\"OK\"");
    const auto status = bench.heardLast<events::SetAvatarResponseEvent>();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status(), "OK");

    const LogCapture log(SERVICE_LOGGER);
    // One avatar command has already gone out, so the null calls are measured against this count
    // rather than against an empty list.
    const auto sent = bench.transport->sent.size();
    service->setAvatar(nullptr);
    service->banUser(nullptr);
    EXPECT_EQ(bench.transport->sent.size(), sent);
    EXPECT_EQ(log.count("WARNING Model is not set!"), 2U);
}

TEST_F(UserServicesTest, TheAvatarCatalogueKeepsItsTypesAndParts) {
    service->getAvatars();
    EXPECT_EQ(bench.lastCommand(), "<GetAvatars " + tail() + "/>");
    // Two avatars stand directly under the root, and three parts sit inside one part type. The
    // sizes checked below show that nested parts stay with their type and do not mix with the
    // avatars.
    bench.receive(
        "<Avatars CommandId=\"" + bench.lastCommandId() +
        "\" CommandType=\"Response\">"
        "<PredefinedAvatar Id=\"1\" ImageUrl=\"a1.png\"/><PredefinedAvatar Id=\"2\" ImageUrl=\"a2.png\"/>"
        "<PredefinedAvatarPartType Id=\"9\" Name=\"Hair\"><PredefinedAvatarPart Id=\"11\" ImageUrl=\"h1\"/>"
        "<PredefinedAvatarPart Id=\"12\" ImageUrl=\"h2\"/><PredefinedAvatarPart Id=\"13\" ImageUrl=\"h3\"/>"
        "</PredefinedAvatarPartType></Avatars>");
    const auto event = bench.heardLast<events::AvatarsReceivedEvent>();
    ASSERT_TRUE(event && event->avatarsModel());
    const auto& avatars = *event->avatarsModel();
    ASSERT_EQ(avatars.predefinedAvatar.size(), 2U);
    EXPECT_EQ(avatars.predefinedAvatar[1]->id, 2);
    EXPECT_EQ(avatars.predefinedAvatar[1]->imageUrl, "a2.png");
    ASSERT_EQ(avatars.predefinedAvatarPartType.size(), 1U);
    const auto& hair = *avatars.predefinedAvatarPartType[0];
    EXPECT_EQ(hair.id, 9);
    EXPECT_EQ(hair.name, "Hair");
    ASSERT_EQ(hair.predefinedAvatarPart.size(), 3U);
    EXPECT_EQ(hair.predefinedAvatarPart[2]->id, 13);
    EXPECT_EQ(hair.predefinedAvatarPart[2]->imageUrl, "h3");
}

TEST_F(UserServicesTest, PushedPlayersAreReadWithTheirAvatarsAndAnUnmatchedAnswerIsDropped) {
    // A Request pushed by the server needs no earlier command: id 70 was never sent, yet the event
    // is raised. "TRUE" in capitals reads as true.
    bench.receive(
        "<GamePlayers CommandId=\"70\" CommandType=\"Request\">"
        "<Player Id=\"1\" ExternalId=\"501\" Username=\"ann\" PositionId=\"P1\" SittingPlayer=\"TRUE\">"
        "<Avatar PredefinedAvatarId=\"4\" PredefinedAvatarImageUrl=\"x.png\">"
        "<AvatarPart PartId=\"3\"/><AvatarPart PartId=\"7\"/></Avatar></Player>"
        "<Player Id=\"2\" SittingPlayer=\"false\"/></GamePlayers>");
    const auto event = bench.heardLast<events::GamePlayersReceivedEvent>();
    ASSERT_TRUE(event);
    ASSERT_EQ(event->gamePlayers().size(), 2U);
    const auto& ann = *event->gamePlayers()[0];
    EXPECT_EQ(ann.ExternalId, 501);
    EXPECT_EQ(ann.positionId, "P1");
    EXPECT_TRUE(ann.sittingPlayer);
    EXPECT_EQ(ann.avatar->predefinedAvatarId, 4);
    EXPECT_EQ(ann.avatar->avatarPart(), (std::vector<std::int32_t>{3, 7}));
    const auto& second = *event->gamePlayers()[1];
    EXPECT_FALSE(second.sittingPlayer);
    // A player without an Avatar element still gets an avatar object, with id 0 and no parts, so
    // readers need no null check.
    ASSERT_TRUE(second.avatar);
    EXPECT_EQ(second.avatar->predefinedAvatarId, 0);
    EXPECT_TRUE(second.avatar->avatarPart().empty());

    // Empties the list so that the final check sees only what the next message raises.
    bench.heard.clear();
    // The same element as a Response is dropped, because no command with id 71 was sent for it to
    // answer.
    bench.receive("<GamePlayers CommandId=\"71\" CommandType=\"Response\"><Player Id=\"1\"/></GamePlayers>");
    EXPECT_TRUE(bench.heard.empty());
}

TEST_F(UserServicesTest, AnUnknownCommandIsLoggedAndRaisesNothing) {
    const LogCapture log("net.Lumora.online.client.protocol.ProtocolManager");
    // Correctly addressed to the service, so only the element name is unfamiliar; the protocol
    // manager logs that name.
    bench.receive("<GameRulesChangeShown CommandId=\"3\" CommandType=\"Request\" Id=\"1\"/>");
    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(log.contains("WARNING Unknown element GameRulesChangeShown"));
}

} // namespace
