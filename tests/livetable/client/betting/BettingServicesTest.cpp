/*
 * Checks the betting service in both directions, on a bench that records what is sent and which
 * events are heard. Outgoing calls are compared as whole XML commands, including the CommandId
 * they take and the retry mark of a resend. Incoming commands are pushed as XML and read back from
 * the event each one raises, whose Timestamp is the CommandId of the command. An answer is
 * accepted when it matches a waiting request, whereas a push of type Request needs no match.
 */
#include "livetable/client/betting/BettingServices.h"

#include "foundation/client/LogCapture.h"
#include "session/client/interfaces/betting/event/BetAnnouncementEvents.h"
#include "session/client/interfaces/betting/event/MakeBetCompletedEvent.h"
#include "session/client/interfaces/betting/model/BetModel.h"
#include "session/client/interfaces/betting/model/BetStatusInfoModel.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <string>

using client::betting::BettingServices;
using client::testing::LogCapture;
namespace events = client::interfaces::betting::event;
namespace model = client::interfaces::betting::model;

namespace {

constexpr const char* SERVICE_LOGGER = "net.lumora.online.client.betting.BettingServices";

class BettingServicesTest : public ::testing::Test {
protected:
    // Builds one bet. An empty decision stands for none: the command then has no DecisionId
    // attribute at all.
    static model::BetModelPtr bet(const std::string& id, double stake, const std::string& type,
                                  const std::string& position, const std::string& decision = "") {
        auto made = std::make_shared<model::BetModel>();
        made->betId(id);
        made->stake(stake);
        made->betType(type);
        made->position(position);
        made->BetDecisionId(decision);
        return made;
    }
    // Wraps the bets for game G7 in EUR. The list is optional because a wager without a list and
    // one with an empty list are separate cases, both tested below.
    static std::shared_ptr<model::MakeBetModel> wager(std::optional<model::BetInfoModel::BetList> bets) {
        auto made = std::make_shared<model::MakeBetModel>();
        made->gameId("G7");
        made->currencyBet("EUR");
        made->bets(std::move(bets));
        return made;
    }
    // The CommandId a BetStart takes now, to see whether another operation took one.
    int nextIdThroughBetStart() {
        // This sends a real command and uses up the id it reports, so a caller has to allow for
        // one more sent command and one more id.
        service->betStart("G7");
        return std::stoi(bench.lastCommandId());
    }
    // A push of the server, with its own CommandId.
    void push(const std::string& command) { bench.receive(command); }

    // The names listed are the event types the bench listens for; the tests read what was heard
    // from here.
    client::testing::SessionServiceBench<BettingServices> bench{
        "BettingServices", {"makeBetCompleted", "betStart", "noMoreBets", "betPhaseChanged"}};
    // Refers to a member of the bench, so it has to be declared after it.
    std::shared_ptr<BettingServices>& service = bench.service;
};

} // namespace

TEST_F(BettingServicesTest, MakeBetCarriesEveryBetInOrderAndACancelledBetAsCancelWithoutChangingIt) {
    auto cancelled = bet("b1", 2.5, "BASE", "17", "D9");
    cancelled->canceled(true);
    auto live = bet("b2", 10, "SPLIT", "4.1");
    service->makeBetAsync(nullptr, wager(model::BetInfoModel::BetList{cancelled, live}));

    ASSERT_EQ(bench.transport->sent.size(), 1u);
    // The cancelled bet goes out with the type CANCEL in place of BASE but keeps its position and
    // decision. Amounts are written without needless decimals: 2.5 as "2.5" and 10 as "10".
    EXPECT_EQ(bench.lastCommand(),
              "<MakeBet Currency=\"EUR\" GameId=\"G7\" CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\">"
                  "<Bet BetId=\"b1\" Amount=\"2.5\" Type=\"CANCEL\" Position=\"17\" DecisionId=\"D9\"/>"
                  "<Bet BetId=\"b2\" Amount=\"10\" Type=\"SPLIT\" Position=\"4.1\"/></MakeBet>");
    // CANCEL belongs to the command alone; the caller's model must keep its own type.
    EXPECT_EQ(cancelled->betType(), "BASE");
    EXPECT_TRUE(cancelled->canceled());
}

TEST_F(BettingServicesTest, AResendKeepsTheCommandIdAndMarksTheRetry) {
    service->makeBetAsync(nullptr, wager(model::BetInfoModel::BetList{bet("b1", 1, "BASE", "1")}));
    auto resent = bench.lastSent();
    // The expected resend is the first command with one change. The 16 characters replaced are
    // CommandRetry="0" in full, so the CommandId and the bets must come back identical.
    resent.replace(resent.find("CommandRetry=\"0\""), 16, "CommandRetry=\"1\"");
    // Without an answer, this much time on the test clock brings exactly one resend.
    client::testing::testScheduler().advance(5000);
    ASSERT_EQ(bench.transport->sent.size(), 2u);
    EXPECT_EQ(bench.lastSent(), resent);
}

TEST_F(BettingServicesTest, WithoutBetsNothingIsSentAndNoCommandIdIsTaken) {
    LogCapture log(SERVICE_LOGGER);
    // Uses one id as the starting mark. If any of the three calls below took an id, the next
    // BetStart would get before + 2 or more instead of before + 1.
    const int before = nextIdThroughBetStart();
    service->makeBetAsync(nullptr, nullptr);
    service->makeBetAsync(nullptr, wager(std::nullopt));
    service->makeBetAsync(nullptr, wager(model::BetInfoModel::BetList{}));
    const auto sent = bench.transport->sent.size();
    EXPECT_EQ(nextIdThroughBetStart(), before + 1);
    EXPECT_EQ(bench.transport->sent.size(), sent + 1);
    EXPECT_TRUE(log.contains("FINE makeBet model not set"));
    // The null model has a message of its own; the missing list and the empty list share this one,
    // hence two.
    EXPECT_EQ(log.count("FINE No bets are going to be sent to server"), 2u);
}

TEST_F(BettingServicesTest, BetStartIsARequestForItsGameAndWithoutAGameIdNothingIsSent) {
    service->betStart("G7");
    EXPECT_EQ(bench.lastCommand(), "<BetStart GameId=\"G7\" CommandId=\"" + bench.lastCommandId() +
                                       "\" CommandType=\"Request\" CommandRetry=\"0\"/>");

    LogCapture log(SERVICE_LOGGER);
    service->betStart(std::nullopt);
    // Still the one command sent at the start of the test; the call without a game id added an
    // error to the log and nothing else.
    EXPECT_EQ(bench.transport->sent.size(), 1u);
    EXPECT_EQ(log.atLevel("SEVERE").size(), 1u);
}

TEST_F(BettingServicesTest, BetInfoGivesOneVerdictPerChildWhateverItsNameAndNoListWithoutChildren) {
    // The second child is called Other on purpose: each child of BetInfo counts as a verdict,
    // whatever its element name.
    push("<BetInfo CommandId=\"41\" CommandType=\"Request\" GameId=\"G7\">"
         "<Bet BetId=\"b1\" Position=\"3\" Status=\"OK\"/><Other BetId=\"b2\" Status=\"NOT_ON_TIME\"/>"
         "</BetInfo>");
    auto verdicts = bench.heardLast<events::MakeBetCompletedEvent>();
    ASSERT_TRUE(verdicts && verdicts->betInfoModel());
    // The Timestamp is the CommandId 41 as a number, not a time.
    EXPECT_EQ(verdicts->Timestamp(), 41);
    EXPECT_EQ(verdicts->betInfoModel()->gameId(), "G7");
    ASSERT_TRUE(verdicts->betInfoModel()->bets());
    ASSERT_EQ(verdicts->betInfoModel()->bets()->size(), 2u);
    // The list holds pointers to a base type, so the verdict has to be cast before its status can
    // be read.
    const auto second =
        std::dynamic_pointer_cast<model::BetStatusInfoModel>(verdicts->betInfoModel()->bets()->at(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->betId(), "b2");
    EXPECT_EQ(second->betStatus(), "NOT_ON_TIME");
    // The second child has no Position, which reads as an empty text.
    EXPECT_EQ(second->position(), "");

    push("<BetInfo CommandId=\"42\" CommandType=\"Request\" GameId=\"G7\"/>");
    verdicts = bench.heardLast<events::MakeBetCompletedEvent>();
    ASSERT_TRUE(verdicts && verdicts->betInfoModel());
    EXPECT_EQ(verdicts->Timestamp(), 42);
    // Without children the list is unset, which callers must tell apart from an empty list.
    EXPECT_FALSE(verdicts->betInfoModel()->bets());
}

TEST_F(BettingServicesTest, BetStartReadsItsStartAsSecondsSinceTheEpochAndItsIntervalAsALeadingNumber) {
    struct Case {
        const char* attributes;
        std::optional<double> startMs;
        std::int32_t interval;
    };
    // Start is in seconds and is read into milliseconds: "1.5" becomes 1500. A missing or empty
    // Start gives 0, while a text such as "soon" gives no date. Interval takes the number at the
    // front: " 12s" gives 12, "x" gives 0, and -5 keeps its sign.
    const Case cases[] = {
        {"Start=\"1.5\" Interval=\"30\"", 1500, 30},
        {"", 0, 0},
        {"Start=\"\" Interval=\" 12s\"", 0, 12},
        {"Start=\"soon\" Interval=\"x\"", std::nullopt, 0},
        {"Start=\"1700000000\" Interval=\"-5\"", 1700000000000.0, -5},
    };
    // Each push gets an id of its own, so the Timestamp check shows that the event belongs to this
    // push and not to the one before.
    int id = 100;
    for (const auto& c : cases) {
        push("<BetStart CommandId=\"" + std::to_string(++id) +
             "\" CommandType=\"Request\" GameId=\"G7\" "
             "GameDisplayId=\"T-1\" " +
             c.attributes + "/>");
        const auto event = bench.heardLast<events::BetStartEvent>();
        ASSERT_TRUE(event && event->betStartModel()) << c.attributes;
        EXPECT_EQ(event->Timestamp(), id);
        const auto& read = *event->betStartModel();
        EXPECT_EQ(read.gameId, "G7");
        EXPECT_EQ(read.gameDisplayId, "T-1");
        EXPECT_EQ(read.interval, c.interval) << c.attributes;
        // Must hold before the value is read below, because reading an unset date is undefined.
        ASSERT_EQ(read.dateTime.has_value(), c.startMs.has_value()) << c.attributes;
        if (c.startMs) {
            EXPECT_DOUBLE_EQ(read.dateTime->count(), *c.startMs) << c.attributes;
        }
    }
}

TEST_F(BettingServicesTest, BetPhaseChangedInformsTheUserOnlyForTrueInAnyCaseAndLogsAMissingPhase) {
    struct Case {
        const char* attributes;
        bool informUser;
    };
    // "TRUE" and "true" both count; "yes" and a missing attribute are false like any other text.
    const Case cases[] = {{"InformUser=\"TRUE\"", true},
                          {"InformUser=\"true\"", true},
                          {"InformUser=\"false\"", false},
                          {"InformUser=\"yes\"", false},
                          {"", false}};
    // The missing phase is logged under the name of the message reader, not under that of the
    // service.
    LogCapture log("net.lumora.online.client.betting.msg.BettingServiceMsg");
    int id = 200;
    for (const auto& c : cases) {
        push("<BetPhaseChanged CommandId=\"" + std::to_string(++id) +
             "\" CommandType=\"Request\" GameId=\"G7\" Phase=\"OPEN\" " + c.attributes + "/>");
        const auto event = bench.heardLast<events::BetPhaseChangedEvent>();
        ASSERT_TRUE(event && event->betPhaseChangedModel()) << c.attributes;
        EXPECT_EQ(event->Timestamp(), id);
        EXPECT_EQ(event->betPhaseChangedModel()->phase, "OPEN");
        EXPECT_EQ(event->betPhaseChangedModel()->informUser, c.informUser) << c.attributes;
    }
    // Checked before the push without a phase, which does log an error.
    EXPECT_TRUE(log.atLevel("SEVERE").empty());

    push("<BetPhaseChanged CommandId=\"300\" CommandType=\"Request\" GameId=\"G7\"/>");
    const auto event = bench.heardLast<events::BetPhaseChangedEvent>();
    ASSERT_TRUE(event && event->betPhaseChangedModel());
    // A missing phase does not hold the event back: it is raised with an empty phase, and the log
    // line is the one sign of the gap.
    EXPECT_EQ(event->betPhaseChangedModel()->phase, "");
    EXPECT_TRUE(log.contains("SEVERE attribute phase is missing in the message."));
}

TEST_F(BettingServicesTest, NoMoreBetsPassesItsTypeThrough) {
    push("<NoMoreBets CommandId=\"51\" CommandType=\"Request\" GameId=\"G7\" Type=\"LAST_CALL\"/>");
    const auto event = bench.heardLast<events::NoMoreBetsEvent>();
    ASSERT_TRUE(event && event->noMoreBetsModel());
    EXPECT_EQ(event->Timestamp(), 51);
    EXPECT_EQ(event->noMoreBetsModel()->gameId, "G7");
    EXPECT_EQ(event->noMoreBetsModel()->Type, "LAST_CALL");
}

TEST_F(BettingServicesTest, AMakeBetFromTheServerIsUnknownAndRaisesNothing) {
    LogCapture manager("net.Lumora.online.client.protocol.ProtocolManager");
    LogCapture log(SERVICE_LOGGER);
    // Handed to the service directly, because the returned info shows that the command was not
    // handled. MakeBet is a command this service sends, so it does not know it as an incoming one.
    const auto info = service->handleMessage(platform::xml::Node::createElement("MakeBet"), nullptr, nullptr);
    EXPECT_FALSE(info->handled());
    EXPECT_TRUE(bench.heard.empty());
    EXPECT_TRUE(manager.contains("WARNING Unknown element MakeBet"));
    EXPECT_EQ(log.atLevel("WARNING").size(), 1u);
}

TEST_F(BettingServicesTest, AnAnswerThatMatchesNoWaitingRequestIsDropped) {
    // No request with the id 999 is waiting, so the answer raises no event.
    push("<BetInfo CommandId=\"999\" CommandType=\"Response\" GameId=\"G7\"/>");
    EXPECT_TRUE(bench.heard.empty());

    service->makeBetAsync(nullptr, wager(model::BetInfoModel::BetList{bet("b1", 1, "BASE", "1")}));
    // The same kind of answer, now for the bet just sent: it matches the waiting request, and its
    // event carries that request's CommandId.
    bench.answer("BetInfo", "GameId=\"G7\"");
    const auto event = bench.heardLast<events::MakeBetCompletedEvent>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Timestamp(), std::stod(bench.lastCommandId()));
}
