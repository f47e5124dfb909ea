/*
 * Runs the chat service in a session bench, in both directions. XML commands handed to the bench
 * are read by the service and come out as typed events, which the bench collects in the order
 * raised. Calls on the service leave commands, whose text is read back from the bench's transport.
 * Who is logged in comes from the process-wide VariableHolder, so the fixture logs a user in
 * before each test and out again after it. A last test checks the text escaping that message data
 * goes through, without a bench.
 */
#include "livetable/client/chat/ChatServices.h"

#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/ServerText.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/chat/event/ChatRoomsEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

using client::chat::ChatServices;
using client::testing::LogCapture;
namespace events = client::interfaces::chat::event;

namespace {

// The tests read log lines by this logger name, so it has to equal the one the service logs under;
// otherwise the captures stay empty.
constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.chat.ChatServices";

class ChatServicesTest : public ::testing::Test {
protected:
    ChatServicesTest() {
        // The result is dropped: the call is made so that the eventServices member can be used on
        // the next line.
        bench.factory->getEventServices();
        bench.factory->eventServices->addEventListener(
            client::interfaces::event::ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED,
            [this](const platform::events::EventPtr&) { ++announced; });
        logIn("anna");
    }
    // The settings singleton outlives the fixture, so a login left in it would carry over into the
    // next test.
    ~ChatServicesTest() override { logIn(std::nullopt); }

    // Sets or clears the login id and the user name together. A test that needs a name without a
    // login has to set the name itself afterwards.
    static void logIn(const std::optional<std::string>& user) {
        auto& settings = client::settings::VariableHolder::getInstance();
        settings.loginId(user ? std::optional<std::string>("session-1") : std::nullopt);
        settings.username(user);
    }
    // Gives nullptr both when fewer events were heard and when the event at that position is of
    // another type, so one ASSERT_TRUE on the result covers both.
    template <typename Event> std::shared_ptr<Event> heard(std::size_t at) const {
        return at < bench.heard.size() ? std::dynamic_pointer_cast<Event>(bench.heard[at]) : nullptr;
    }

    // The second argument lists the event names to listen for. An event whose name is not in the
    // list would not show up in bench.heard.
    client::testing::SessionServiceBench<ChatServices> bench{"ChatServices",
                                                             {"chatRooms", "userList", "cautionUserResponse",
                                                              "userInfo", "customProperties",
                                                              "presenceReceived", "chatMessageReceived"}};
    // A reference to the bench's own pointer, not a second owner. Members are initialised in
    // declaration order, so bench has to stay above it.
    std::shared_ptr<ChatServices>& service = bench.service;
    // Counts the response action events that arrive at the factory's event services, which are
    // separate from the events gathered in bench.heard.
    int announced = 0;
};

// Four commands give three events. The room list is raised first although it stands second in the
// text, the presences follow, and the Messages commands 1 and 4 are merged into one last event
// that keeps their order.
TEST_F(ChatServicesTest, OneMessageRaisesSingleCommandEventsFirstThenAllPresencesThenAllMessages) {
    bench.receive(
        "<Messages CommandId=\"1\" CommandType=\"Request\"><Message Data=\"Hi%20there%21\" From=\"bert\" "
        "To=\"Lobby\"/></Messages>"
        "<ChatRooms CommandId=\"2\" CommandType=\"Request\" From=\"srv\"><ChatRoom Id=\"7\" Name=\"Lobby\"/>"
        "<ChatRoom Name=\"Hall\"/><Other Id=\"9\"/></ChatRooms>"
        "<Presences CommandId=\"3\" CommandType=\"Request\"><Presence Type=\"AVAILABLE\" From=\"cleo\">"
        "<Group Name=\"mods\"/></Presence><Anything Type=\"UNAVAILABLE\"/></Presences>"
        "<Messages CommandId=\"4\" CommandType=\"Request\"><Message Data=\"%u20AC5\"/></Messages>");

    ASSERT_EQ(bench.heard.size(), 3U);
    const auto rooms = heard<events::ChatRoomsEvent>(0);
    ASSERT_TRUE(rooms && rooms->chatRoomsModel());
    EXPECT_EQ(rooms->chatRoomsModel()->From, "srv");
    ASSERT_EQ(rooms->chatRoomsModel()->ChatRooms.size(), 2U) << "children of other names are ignored";
    EXPECT_EQ(rooms->chatRoomsModel()->ChatRooms[0]->Id, 7);
    EXPECT_EQ(rooms->chatRoomsModel()->ChatRooms[1]->Id, 0) << "a room without Id";
    EXPECT_EQ(rooms->chatRoomsModel()->ChatRooms[1]->Name, "Hall");

    const auto presences = heard<events::PresenceReceivedEvent>(1);
    ASSERT_TRUE(presences);
    ASSERT_EQ(presences->presences.size(), 2U) << "every child is a presence, whatever its name";
    EXPECT_EQ(presences->presences[0]->From, "cleo");
    EXPECT_TRUE(presences->presences[0]->isInGroup("mods"));
    EXPECT_EQ(presences->presences[1]->Type, "UNAVAILABLE");
    EXPECT_FALSE(presences->presences[1]->GroupTypes()) << "a presence without groups has no group list";
    EXPECT_FALSE(presences->presences[1]->isInGroup("mods"));

    const auto messages = heard<events::ChatMessageReceivedEvent>(2);
    ASSERT_TRUE(messages);
    ASSERT_EQ(messages->messages.size(), 2U);
    EXPECT_EQ(messages->messages[0]->Data, "Hi there!");
    EXPECT_EQ(messages->messages[0]->From, "bert");
    // %u20AC is the euro sign, three bytes in UTF-8. The literal is split because a hex escape
    // takes in all hex digits that follow, so a 5 directly after \xAC would become part of the
    // escape.
    EXPECT_EQ(messages->messages[1]->Data, "\xE2\x82\xAC"
                                           "5");

    // Each of the three events is a BaseEvent, and Timestamp reads 0 for all of them.
    for (const auto& event : bench.heard) {
        EXPECT_EQ(std::dynamic_pointer_cast<client::event::BaseEvent>(event)->Timestamp(), 0);
    }
    EXPECT_EQ(announced, 0) << "chat events reach no logic";
}

// An empty batch is still news for listeners: they get an event with an empty list instead of no
// event, so an event is raised per kind of batch received, not per child found.
TEST_F(ChatServicesTest, BatchCommandsWithoutChildrenStillRaiseTheirEventsWithEmptyLists) {
    bench.receive("<Presences CommandId=\"1\" CommandType=\"Request\"/>"
                  "<Messages CommandId=\"2\" CommandType=\"Request\"/>");
    ASSERT_EQ(bench.heard.size(), 2U);
    ASSERT_TRUE(heard<events::PresenceReceivedEvent>(0));
    EXPECT_TRUE(heard<events::PresenceReceivedEvent>(0)->presences.empty());
    ASSERT_TRUE(heard<events::ChatMessageReceivedEvent>(1));
    EXPECT_TRUE(heard<events::ChatMessageReceivedEvent>(1)->messages.empty());
}

// None of these four commands is batched: each raises its own event, so the positions 0 to 3
// follow the order of the text.
TEST_F(ChatServicesTest, UserListsInformationPropertiesAndCautionAnswersAreRead) {
    bench.receive(
        "<UserInfo CommandId=\"1\" CommandType=\"Request\" From=\"srv\" To=\"anna\">"
        "<UserInfoParam Name=\"age\" Value=\"30\"/><UserInfoParam Name=\"age\" Value=\"31\"/></UserInfo>"
        "<UserList CommandId=\"2\" CommandType=\"Request\"><User Username=\"bert\"/><User Username=\"cleo\"/>"
        "</UserList>"
        "<CustomProperties CommandId=\"3\" CommandType=\"Request\"><CustomProperty Name=\"c\" Value=\"1\"/>"
        "</CustomProperties>"
        "<CautionUserResponse CommandId=\"4\" CommandType=\"Request\" User=\"bert\" CautionId=\"c1\" "
        "Status=\"OK\"/>");
    ASSERT_EQ(bench.heard.size(), 4U);
    const auto info = heard<events::UserInfoEvent>(0);
    ASSERT_TRUE(info && info->userInfoModel());
    EXPECT_EQ(info->userInfoModel()->To, "anna");
    // A repeated name keeps its last value: age is given as 30 and then 31, and the map ends with
    // the single entry 31.
    EXPECT_EQ(info->userInfoModel()->UserInfoParams(), (std::map<std::string, std::string>{{"age", "31"}}));
    const auto users = heard<events::UserListEvent>(1);
    ASSERT_TRUE(users && users->userListModel());
    EXPECT_EQ(users->userListModel()->UserList(), (std::vector<std::string>{"bert", "cleo"}));
    const auto properties = heard<events::CustomPropertiesEvent>(2);
    ASSERT_TRUE(properties && properties->customPropertiesModel());
    EXPECT_EQ(properties->customPropertiesModel()->CustomProperties().at("c"), "1");
    const auto caution = heard<events::CautionUserResponseEvent>(3);
    ASSERT_TRUE(caution && caution->cautionUserResponseModel());
    EXPECT_EQ(caution->cautionUserResponseModel()->User, "bert");
    EXPECT_EQ(caution->cautionUserResponseModel()->CautionId, "c1");
    EXPECT_EQ(caution->cautionUserResponseModel()->Status, "OK");
}

// Two loggers are captured because the complaints come from two places: the protocol manager names
// the unknown element, while the service reports what it could not handle.
TEST_F(ChatServicesTest, UnknownAndUnmatchedCommandsAreLoggedAndTheRestIsStillHandled) {
    LogCapture log(SERVICE_LOGGER);
    LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    // Goes straight to the dispatcher with an empty ChatServices element, so there is no command
    // to read. That gives a warning and no event.
    bench.dispatcher.DispatchMessage("<Message><ChatServices/></Message>");
    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(log.contains("WARNING Could not handle the message: null"));

    bench.receive("<Shout CommandId=\"1\" CommandType=\"Request\"/>"
                  "<ChatRooms CommandId=\"999\" CommandType=\"Response\"/>"
                  "<UserList CommandId=\"2\" CommandType=\"Request\"/>");
    EXPECT_TRUE(manager.contains("WARNING Unknown element Shout"));
    // The capture is open since the start of the test, so the count also shows that the empty
    // message above added no SEVERE line. Id 999 belongs to no request that was sent.
    EXPECT_EQ(log.atLevel("SEVERE").size(), 2U) << "the unknown command and the unmatched answer";
    ASSERT_EQ(bench.heard.size(), 1U);
    EXPECT_TRUE(heard<events::UserListEvent>(0));
}

// Entering and leaving are sent from the plain user name to the room. The four acts on another
// user are sent to that user, from the room and the acting user joined by a slash, as in
// Lobby/anna.
TEST_F(ChatServicesTest, PresencesGoFromThePlayerOrFromThePlayerInTheRoom) {
    struct Case {
        const char* name;
        std::function<void(ChatServices&)> operation;
        const char* presence;
    };
    for (const auto& c : std::vector<Case>{
             {"enter", [](auto& s) { s.enterChatRoom("Lobby"); },
              "<Presence Type=\"AVAILABLE\" Reason=\"ITSELF\" From=\"anna\" To=\"Lobby\"/>"},
             {"leave", [](auto& s) { s.leaveChatRoom("Lobby"); },
              "<Presence Type=\"UNAVAILABLE\" Reason=\"ITSELF\" From=\"anna\" To=\"Lobby\"/>"},
             {"ban", [](auto& s) { s.banUser("bert", "Lobby"); },
              "<Presence Type=\"UNAVAILABLE\" Reason=\"BAN\" From=\"Lobby/anna\" To=\"bert\"/>"},
             {"unban", [](auto& s) { s.unBanUser("bert", "Lobby"); },
              "<Presence Type=\"AVAILABLE\" Reason=\"BAN\" From=\"Lobby/anna\" To=\"bert\"/>"},
             {"grant", [](auto& s) { s.grantVoice("bert", "Lobby"); },
              "<Presence Type=\"IRRELEVANT\" Reason=\"GRANT_VOICE\" From=\"Lobby/anna\" To=\"bert\"/>"},
             {"revoke", [](auto& s) { s.revokeVoice("bert", "Lobby"); },
              "<Presence Type=\"IRRELEVANT\" Reason=\"REVOKE_VOICE\" From=\"Lobby/anna\" To=\"bert\"/>"},
         }) {
        c.operation(*service);
        // The id is taken from the command just sent, as the table does not fix it. All the rest
        // is compared as exact text, so a changed attribute order fails too.
        EXPECT_EQ(bench.lastCommand(), "<Presences CommandId=\"" + bench.lastCommandId() +
                                           "\" CommandType=\"Request\" CommandRetry=\"0\">" + c.presence +
                                           "</Presences>")
            << c.name;
    }
    // After six sends the queue is still empty, in contrast to the complex requests further down,
    // which are sent again while no answer has come.
    EXPECT_TRUE(bench.queue->commands().empty()) << "presences are plain requests";
}

TEST_F(ChatServicesTest, MessagesGoFromTheLoggedInUserWithTheirTextsEscaped) {
    LogCapture log(SERVICE_LOGGER);
    logIn("mia");
    // The third argument is not used as the sender. With mia logged in and zed passed, the message
    // goes out from mia and the mismatch costs one warning.
    service->sendMessage("a b", "Hall", "zed");
    EXPECT_EQ(bench.lastCommand(), "<Messages CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\">"
                                       "<Message Data=\"a%20b\" From=\"mia\" To=\"Hall\"/></Messages>");
    EXPECT_EQ(log.atLevel("WARNING").size(), 1U) << "the other sender is named in the log";

    service->sendPrivateMessage("Lobby", "mia", "bert", "hi");
    EXPECT_NE(bench.lastCommand().find("<Message Data=\"hi\" From=\"mia\" To=\"Lobby/bert\"/>"),
              std::string::npos);
    // Without a sender argument there is nothing to disagree with the login, so no warning is
    // added. A missing receiver does not stop the message: it is written as the word null after
    // the room.
    service->sendPrivateMessage("Lobby", std::nullopt, std::nullopt, "hi");
    EXPECT_NE(bench.lastCommand().find("From=\"mia\" To=\"Lobby/null\""), std::string::npos);
    EXPECT_EQ(log.atLevel("WARNING").size(), 1U);
}

// Without a logged-in user nothing goes out under a name: not even the remembered login name.
TEST_F(ChatServicesTest, WithNobodyLoggedInNothingThatNamesASenderIsSent) {
    LogCapture log(SERVICE_LOGGER);
    logIn(std::nullopt);
    // Puts back the name while the login id stays empty. This shows that the login id decides
    // whether somebody is logged in, and that a name alone is not enough.
    client::settings::VariableHolder::getInstance().username("remembered");
    service->enterChatRoom("Lobby");
    service->banUser("bert", "Lobby");
    service->sendMessage("hi", "Lobby", "remembered");
    EXPECT_TRUE(bench.transport->sent.empty());
    // One warning for each of the three refused calls.
    EXPECT_EQ(log.atLevel("WARNING").size(), 3U);
    EXPECT_EQ(service->getUserIdentification(), std::nullopt);
}

// The user anna is logged in here, so each refusal comes from the missing text alone. Either
// missing argument is enough: some rows leave out the user, others the room. The check after the
// loop covers all rows at once.
TEST_F(ChatServicesTest, AnOperationWithoutItsRequiredTextsSendsNothing) {
    LogCapture log(SERVICE_LOGGER);
    struct Case {
        std::function<void(ChatServices&)> operation;
        const char* line;
    };
    for (const auto& c : std::vector<Case>{
             {[](auto& s) { s.enterChatRoom(std::nullopt); }, "Presence model for entering chatroom not set"},
             {[](auto& s) { s.leaveChatRoom(std::nullopt); }, "Presence model for leaving chatroom not set"},
             {[](auto& s) { s.banUser(std::nullopt, "Lobby"); }, "Presence model for banning user not set"},
             {[](auto& s) { s.unBanUser("bert", std::nullopt); },
              "Presence model for unbanning user not set"},
             {[](auto& s) { s.grantVoice(std::nullopt, "Lobby"); },
              "Presence model for granting voice not set"},
             {[](auto& s) { s.revokeVoice("bert", std::nullopt); },
              "Presence model for revoking voice not set"},
             {[](auto& s) { s.sendMessage(std::nullopt, "Lobby", "anna"); },
              "ChatMessage model could not be set."},
             {[](auto& s) { s.sendPrivateMessage(std::nullopt, "anna", "bert", "hi"); },
              "ChatMessage model could not be set."},
             {[](auto& s) { s.getUserList(std::nullopt); }, "getUserList model could not be set"},
             {[](auto& s) { s.getUserInfo(std::nullopt, "bert"); }, "Get user info model could not be set"},
         }) {
        c.operation(*service);
        EXPECT_TRUE(log.contains(std::string("FINE ") + c.line)) << c.line;
    }
    EXPECT_TRUE(bench.transport->sent.empty());
}

TEST_F(ChatServicesTest, ListAndInformationRequestsAreComplexRequestsWithoutTheRoom) {
    service->getUserList("Lobby");
    const auto id = bench.lastCommandId();
    EXPECT_EQ(bench.lastCommand(),
              "<GetUserList CommandId=\"" + id + "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    // With no answer after 5000 on the test scheduler, the same command goes out again. Its id is
    // unchanged and only CommandRetry rises from 0 to 1, so one answer fits either sending.
    client::testing::testScheduler().advance(5000);
    EXPECT_EQ(bench.lastCommand(),
              "<GetUserList CommandId=\"" + id + "\" CommandType=\"ComplexRequest\" CommandRetry=\"1\"/>");
    // The answer has to carry the id of the waiting request; a Response with an unknown id is only
    // logged, as the test with id 999 shows.
    bench.receive("<UserList CommandId=\"" + id + "\" CommandType=\"Response\"/>");
    EXPECT_TRUE(heard<events::UserListEvent>(0));

    // The room does not appear in the command, yet it is required: the table above shows that the
    // call sends nothing without it.
    service->getUserInfo("Lobby", "bert");
    EXPECT_EQ(bench.lastCommand(), "<GetUserInfo User=\"bert\" CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
    service->enumChatRooms();
    EXPECT_EQ(bench.lastCommand(), "<GetChatRooms CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>");
}

// The chat texts travel in the escaped form of the scripting language's escape function.
TEST(ChatTextCodec, EscapeAndUnescapeRoundTripEveryCharacter) {
    struct Case {
        const char* plain;
        const char* escaped;
    };
    // The form depends on the character's UTF-16 value. Up to FF it is two digits, so U+00E9 gives
    // %E9; from U+0100 on it is %u with four digits. A character beyond FFFF becomes two units:
    // U+1F3B0 gives %uD83C%uDFB0, and reading has to join the pair again.
    for (const auto& c : std::vector<Case>{
             {"a b", "a%20b"},
             {"Hi there!", "Hi%20there%21"},
             {"@*_+-./", "@*_+-./"},
             {"caf\xC3\xA9", "caf%E9"},
             {"\xC4\x80", "%u0100"},
             {"5\xE2\x82\xAC", "5%u20AC"},
             {"\xF0\x9F\x8E\xB0", "%uD83C%uDFB0"},
             {"<b>&\"'", "%3Cb%3E%26%22%27"},
             {"", ""},
         }) {
        EXPECT_EQ(client::util::ServerText::escape(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(client::util::ServerText::unescape(c.escaped), c.plain) << c.escaped;
    }
    // A percent sign that does not start a complete sequence is kept as plain text: no digits,
    // wrong digits, too few digits, or a G among the four.
    for (const char* kept : {"100%", "%zz", "%u12", "%u12G4"}) {
        EXPECT_EQ(client::util::ServerText::unescape(kept), kept);
    }
    // Reading takes lower-case hex digits as well, although escape writes upper-case ones.
    EXPECT_EQ(client::util::ServerText::unescape("%u20ac%e9"), "\xE2\x82\xAC\xC3\xA9");
}

} // namespace
