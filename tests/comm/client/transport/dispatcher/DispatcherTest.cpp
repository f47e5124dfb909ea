/*
 * Tests how a Dispatcher takes a message apart, which service each command reaches, and what it
 * logs when something cannot be read or handled. The fixture's two handlers write into one list,
 * so the order of calls across services can be asserted. Each handler passes its commands through
 * a protocol manager, which refuses an answer that no sent request is waiting for; the command
 * queue learns of requests through the recording link. The queue, the settings holder and the
 * service creators are shared by the whole process, so the fixture puts back what its tests
 * change.
 */
#include "comm/client/transport/dispatcher/Dispatcher.h"

#include "comm/client/CommandMsgDouble.h"
#include "comm/client/RecordingTransport.h"
#include "comm/client/protocol/ProtocolManager.h"
#include "comm/client/protocol/msg/Message.h"
#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "platform/loop/TestScheduler.h"

#include <gtest/gtest.h>

#include "comm/client/interfaces/models/ProtocolRecords.h"
#include "comm/client/serialization/XMLSerialization/XMLSerializationController.h"
#include "platform/xml/XmlParser.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using client::interfaces::transport::msg::MessageHandlerInfo;
using client::interfaces::transport::msg::MessageHandlerInfoPtr;
using client::protocol::msg::Message;
using client::queue::CommandQueue;
using client::settings::VariableHolder;
using client::testing::CommandMsgDouble;
using client::testing::LogCapture;
using client::transport::dispatcher::Dispatcher;
using platform::xml::Node;

namespace {

// Has to be the name the dispatcher logs under, or the captures would stay empty.
const char* const LOGGER = "net.Lumora.online.client.transport.dispatcher.Dispatcher";

// Takes every command through a protocol manager, as the services do, and acts on each message
// that it accepts.
class ServiceHandler : public client::interfaces::transport::msg::IMessageHandler,
                       private client::protocol::ProtocolManager {
public:
    ServiceHandler(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}

    MessageHandlerInfoPtr handleMessage(const Node& command, const platform::ObjectPtr& record,
                                        const platform::ObjectPtr& request) override {
        // Recorded before any decision, so refused commands show up too. An entry reads
        // "GameServices:A", with "+record" or "+request" added when that argument is not null.
        _calls.push_back(_name + ":" + command.localName() + (record ? "+record" : "") +
                         (request ? "+request" : ""));
        if (onCommand) {
            onCommand(command);
        }
        // The info starts with no message and not handled, and what is filled in decides the
        // warnings. "Unparsable" and a refused command leave both unset and give two warnings;
        // "Ignored" sets the message only and gives one; other accepted commands set both.
        auto info = std::make_shared<MessageHandlerInfo>();
        if (command.localName() == "Unparsable") {
            return info;
        }
        auto message = std::make_shared<CommandMsgDouble>(_name, command);
        if (checkMessage(message)) {
            info->message(message);
            info->handled(command.localName() != "Ignored");
        }
        return info;
    }

    std::function<void(const Node&)> onCommand;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// The general service of the current factory, as the restore service it also is.
class RestoreDouble : public client::interfaces::restore::IRestoreService {
public:
    void startRestoreMode() override {}
    void stopRestoreMode(bool showMessage) override {
        stopped.push_back(showMessage);
        // Keeps the mode as it is during the call, so a test can tell whether it was switched off
        // before or after the service was told.
        restoreModeWhenStopped = VariableHolder::getInstance().RestoreMode();
    }
    std::vector<bool> stopped;
    // Starts as true, the value the test does not want, so a call that never came cannot pass for
    // a correct one.
    bool restoreModeWhenStopped = true;
};

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        client::testing::testScheduler();
        CommandQueue::getInstance()->stopQueue();
        // As a send handler of the link, the queue is told of each request that goes out. That is
        // what makes an answer with the same id acceptable later.
        link->registerSendMessageHandler(CommandQueue::getInstance());
        VariableHolder::getInstance().messageRetry(true);
        dispatcher.registerService("GameServices", game, false);
        dispatcher.registerService("MoneyServices", money, false);
    }
    void TearDown() override {
        CommandQueue::getInstance()->stopQueue();
        auto& settings = VariableHolder::getInstance();
        settings.RestoreMode(false);
        settings.setServiceFactory(nullptr);
        // Back to no value instead of an empty text, because an empty guid is a value that a
        // server message can set.
        settings.userGuid(std::nullopt);
        // A test may have stored a lambda here that refers to its own local variables; it must not
        // outlive that test.
        client::service::ServiceCreators::instance() = client::service::ServiceCreators();
    }

    // Sends a complex request with this id over the link, so that one answer with the same
    // CommandId is expected.
    void request(double id) {
        link->sendMessage(
            CommandMsgDouble::outgoing("GameServices", "Req", id, Message::MESSAGE_TYPE_COMPLEX_REQUEST));
    }

    // Declared before the handlers because they keep a reference to it: it is built first and
    // destroyed last.
    std::vector<std::string> calls;
    std::shared_ptr<ServiceHandler> game = std::make_shared<ServiceHandler>("GameServices", calls);
    std::shared_ptr<ServiceHandler> money = std::make_shared<ServiceHandler>("MoneyServices", calls);
    std::shared_ptr<client::testing::RecordingTransport> link =
        std::make_shared<client::testing::RecordingTransport>();
    Dispatcher dispatcher;
};

} // namespace

TEST_F(DispatcherTest, EachCommandReachesTheServiceOfItsElementInOrder) {
    dispatcher.DispatchMessage(R"(<Message>
        <GameServices><A CommandType="Request"/><B CommandType="Request"/></GameServices>
        <MoneyServices><C CommandType="Request"/></MoneyServices>
    </Message>)");
    // No entry has "+record", as no schema is installed, and none has "+request", as no request
    // was passed to DispatchMessage.
    EXPECT_EQ(calls, (std::vector<std::string>{"GameServices:A", "GameServices:B", "MoneyServices:C"}));
}

TEST_F(DispatcherTest, UnknownServiceElementsAreLoggedAndSkipped) {
    LogCapture log(LOGGER);
    dispatcher.DispatchMessage("<Message/>");
    dispatcher.DispatchMessage(R"(<Message><ChatServices><X/></ChatServices><LiveServices/>
        <GameServices><A CommandType="Request"/></GameServices></Message>)");
    EXPECT_EQ(calls, (std::vector<std::string>{"GameServices:A"}));
    // One line each for ChatServices and LiveServices, the latter although it has no commands. A
    // message without service elements adds none.
    EXPECT_EQ(log.count("SEVERE Msg of unknown service."), 2u);
}

TEST_F(DispatcherTest, TheServerGuidIsStoredEvenWhenEmpty) {
    dispatcher.DispatchMessage(R"(<Message Guid="g-1"/>)");
    EXPECT_EQ(VariableHolder::getInstance().userGuid(), "g-1");
    // An empty guid replaces "g-1" and is not taken for a missing one. After the last message,
    // which has no Guid at all, the stored value is still an empty text and not nullopt.
    dispatcher.DispatchMessage(R"(<Message Guid=""/>)");
    EXPECT_EQ(VariableHolder::getInstance().userGuid(), "");
    dispatcher.DispatchMessage(R"(<Message/>)");
    EXPECT_EQ(VariableHolder::getInstance().userGuid(), "");
}

TEST_F(DispatcherTest, ADuplicateAnswerInTheFirstServiceElementDropsTheRestOfTheMessage) {
    // Makes the first answer with id 21 an expected one, so that only its repetition is refused.
    request(21);
    const std::string answer = R"(<Message>
        <GameServices><Answer CommandId="21" CommandType="Response"/><Next CommandType="Request"/></GameServices>
        <MoneyServices><C CommandType="Request"/></MoneyServices>
    </Message>)";
    dispatcher.DispatchMessage(answer);
    // Answer, Next and C all arrive the first time. The second time Answer is refused, and neither
    // Next in the same element nor C in the following one is called.
    EXPECT_EQ(calls.size(), 3u);
    calls.clear();
    LogCapture log(LOGGER);
    dispatcher.DispatchMessage(answer);
    EXPECT_EQ(calls, (std::vector<std::string>{"GameServices:Answer"}));
    // A refused answer leaves the handler's info without a message and not handled, hence both
    // warnings for one command.
    EXPECT_EQ(log.atLevel("WARNING").size(), 2u) << "not parsed, and not handled";
    EXPECT_TRUE(log.contains(
        "FINE Command response was already handled before. Ignoring all next methods in message!"));
}

TEST_F(DispatcherTest, ADuplicateAnswerInALaterServiceElementDropsNothing) {
    // No request 77 was sent, so this answer is refused like a repeated one. It stands in the
    // second service element, though, and both C beside it and D after it still arrive.
    dispatcher.DispatchMessage(R"(<Message>
        <GameServices><A CommandType="Request"/></GameServices>
        <MoneyServices><Answer CommandId="77" CommandType="Response"/><C CommandType="Request"/></MoneyServices>
        <GameServices><D CommandType="Request"/></GameServices>
    </Message>)");
    EXPECT_EQ(calls, (std::vector<std::string>{"GameServices:A", "MoneyServices:Answer", "MoneyServices:C",
                                               "GameServices:D"}));
}

TEST_F(DispatcherTest, ParsedButUnhandledAndUnparsableCommandsAreWarnedAbout) {
    LogCapture log(LOGGER);
    // The empty MoneyServices element has no command and so adds no warning. Ignored gives one
    // line, Unparsable two.
    dispatcher.DispatchMessage(R"(<Message><MoneyServices/><GameServices><Ignored/></GameServices>
        <MoneyServices><Unparsable/></MoneyServices></Message>)");
    EXPECT_EQ(
        log.atLevel("WARNING"),
        (std::vector<std::string>{"WARNING Message <Ignored/> was parsed, but was not handled at all!",
                                  "WARNING Message <Unparsable/> could not be parsed at all!",
                                  "WARNING Message <Unparsable/> was parsed, but was not handled at all!"}));
}

TEST_F(DispatcherTest, TheIdleGameStateEndsRestoreModeBeforeItsServiceSeesTheCommand) {
    auto factory = std::make_shared<client::testing::ServiceFactoryDouble>();
    auto general = std::make_shared<RestoreDouble>();
    // Both locals are captured by reference, so this creator is only valid during this test;
    // TearDown replaces it.
    client::service::ServiceCreators::instance().restore = [&](const auto& asked) {
        EXPECT_EQ(asked, factory) << "the restore service of the current factory";
        return general;
    };
    auto& settings = VariableHolder::getInstance();
    settings.setServiceFactory(factory);

    // Two idle states in one message: the first ends restore mode, and the second then finds it
    // off, so the service must be told only once.
    const std::string idle = R"(<Message><GameServices><State GameState="GameCycleStates.GameIdleActive"/>
        <State GameState="GameCycleStates.GameIdleActive"/></GameServices></Message>)";
    dispatcher.DispatchMessage(idle);
    EXPECT_TRUE(general->stopped.empty()) << "restore mode was off";

    settings.RestoreMode(true);
    // Runs inside the handler for both commands. A count of 1 at the first one shows that the stop
    // came before the service was called, and at the second that it was not repeated.
    game->onCommand = [&](const Node&) { EXPECT_EQ(general->stopped.size(), 1u); };
    dispatcher.DispatchMessage(idle);
    EXPECT_FALSE(settings.RestoreMode());
    // One call, with showMessage false.
    EXPECT_EQ(general->stopped, std::vector<bool>{false});
    EXPECT_FALSE(general->restoreModeWhenStopped);
    // Two commands in each of the two messages: ending restore mode does not use up the command
    // that caused it.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(DispatcherTest, ABatchServiceGetsTheWholeMessageOncePerElementOfItsName) {
    auto chat = std::make_shared<ServiceHandler>("ChatServices", calls);
    // The true makes this a batch service: its handler is given the root element, which is why the
    // entries below read "ChatServices:Message" and not "ChatServices:Say".
    dispatcher.registerService("ChatServices", chat, true);
    VariableHolder::getInstance().RestoreMode(true);
    dispatcher.DispatchMessage(R"(<Message><ChatServices><Say GameState="GameCycleStates.GameIdleActive"/>
        </ChatServices><GameServices><A CommandType="Request"/></GameServices><ChatServices/></Message>)");
    // ChatServices occurs twice, so the whole message is handed over twice, with the command of
    // GameServices in between as in the document.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ChatServices:Message", "GameServices:A", "ChatServices:Message"}));
    EXPECT_TRUE(VariableHolder::getInstance().RestoreMode()) << "batch commands skip the restore check";
}

TEST_F(DispatcherTest, TheRestoreRequestTravelsWithEveryCommand) {
    dispatcher.DispatchMessage(R"(<Message><GameServices><A CommandType="Response"><Restore>true</Restore></A>
        </GameServices></Message>)",
                               std::make_shared<platform::Text>("stored request"));
    EXPECT_EQ(calls, (std::vector<std::string>{"GameServices:A+request"}));
}

// The texts are an unclosed root, an empty text, a text without markup and two roots. In the first
// one the command A is complete, yet it is not delivered, because the whole text has to parse
// before any service is called.
TEST_F(DispatcherTest, AMalformedMessageGivesOneSevereLineAndReachesNoService) {
    const char* const texts[] = {"<Message><GameServices><A/></GameServices>", "", "no markup",
                                 "<Message/><Message/>"};
    for (const char* text : texts) {
        // A new capture for each text, so the count of one holds for each text separately.
        LogCapture log(LOGGER);
        dispatcher.DispatchMessage(text);
        EXPECT_EQ(log.atLevel("SEVERE").size(), 1u) << text;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, AHandlerWithoutResultEndsTheMessageWithASevereLine) {
    class Silent : public client::interfaces::transport::msg::IMessageHandler {
        MessageHandlerInfoPtr handleMessage(const Node&, const platform::ObjectPtr&,
                                            const platform::ObjectPtr&) override {
            return nullptr;
        }
    };
    // Registering a name again replaces its handler, so the fixture's game handler is out of the
    // way.
    dispatcher.registerService("GameServices", std::make_shared<Silent>(), false);
    LogCapture log(LOGGER);
    dispatcher.DispatchMessage(R"(<Message><GameServices><A/></GameServices>
        <MoneyServices><C CommandType="Request"/></MoneyServices></Message>)");
    // C belongs to another service whose handler works, yet it is not called: a null result ends
    // the whole message and not just the one command.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.atLevel("SEVERE").size(), 1u);
}

TEST_F(DispatcherTest, AResendFromInsideAHandlerGoesOutBeforeTheNextCommandIsRead) {
    std::vector<std::size_t> sentWhenCalled;
    game->onCommand = [&](const Node& command) {
        // Noted before the reply is sent, so the entry for A is 0. B then sees 1, which shows that
        // the reply left while A was still being handled.
        sentWhenCalled.push_back(link->sent.size());
        if (command.localName() == "A") {
            link->sendMessage(
                CommandMsgDouble::outgoing("GameServices", "Reply", 31, Message::MESSAGE_TYPE_REQUEST));
        }
    };
    dispatcher.DispatchMessage(R"(<Message><GameServices><A CommandType="Request"/><B CommandType="Request"/>
        </GameServices></Message>)");
    EXPECT_EQ(sentWhenCalled, (std::vector<std::size_t>{0, 1}));
}

TEST_F(DispatcherTest, SessionIdsNeverReachTheLog) {
    LogCapture log(LOGGER);
    // "Ignored" is used because its warning quotes the whole command, which is where the ids could
    // show up.
    dispatcher.DispatchMessage(
        R"(<Message><GameServices><Ignored ContentSessionId="s3cr3t" LoginSessionId="t0k3n"/>
        </GameServices></Message>)");
    // Without any line the loop below would check nothing and pass.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("t0k3n"), std::string::npos) << line;
    }
    // The attribute names stay readable; only their values are replaced.
    EXPECT_TRUE(log.contains(
        R"(WARNING Message <Ignored ContentSessionId="***" LoginSessionId="***"/> was parsed, but was not handled at all!)"));
}

TEST_F(DispatcherTest, EachCommandTravelsWithItsTypedRecordWhenTheSchemaHasOne) {
    std::ifstream file(std::string(VELBROOK_ASSETS) + "/dorazoduvere.xsd");
    const std::string xsd((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto controller = std::make_shared<client::serialization::xmlserialization::XMLSerializationController>();
    auto& settings = VariableHolder::getInstance();
    settings.SerializationController(controller);
    settings.CommunicationShema(controller->parseShema(platform::xml::XmlParser::parse(xsd),
                                                       "dorazoduvere.xsd",
                                                       client::interfaces::models::ProtocolRecords::PACKAGE));
    // With no schema the records would be null for another reason than the one tested, so the test
    // stops here.
    ASSERT_NE(settings.CommunicationShema(), nullptr);

    std::vector<std::string> records;
    class Typed : public client::interfaces::transport::msg::IMessageHandler {
    public:
        explicit Typed(std::vector<std::string>& records) : _records(records) {}
        MessageHandlerInfoPtr handleMessage(const Node&, const platform::ObjectPtr& record,
                                            const platform::ObjectPtr&) override {
            // A null record is written down as "none", so the list keeps one entry per command.
            _records.push_back(record ? record->className() : "none");
            auto info = std::make_shared<MessageHandlerInfo>();
            info->handled(true);
            return info;
        }

    private:
        std::vector<std::string>& _records;
    };
    // The fixture registers nothing under this name; without this line the commands would be
    // skipped as belonging to an unknown service.
    dispatcher.registerService("GeneralServices", std::make_shared<Typed>(records), false);
    dispatcher.DispatchMessage(R"(<Message><GeneralServices>
        <KeyExchangeData CommandId="0" CommandType="ComplexRequest" CommandRetry="0" Status="KEY" P="0a" G="02"
                         PublicKey="1f"/>
        <NoSuchCommand/></GeneralServices></Message>)");
    // TearDown does not touch these two settings, so the test clears them itself, before the last
    // check.
    settings.SerializationController(nullptr);
    settings.CommunicationShema(nullptr);
    // The schema has no type for NoSuchCommand, yet the command is still delivered, only with a
    // null record.
    EXPECT_EQ(records, (std::vector<std::string>{"KeyExchangeData", "none"}));
}
