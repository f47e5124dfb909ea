/*
 * Exercises GameServices on a bench that records sent messages, queued commands and raised events.
 * Requests go in as models and are checked as the XML sent; answers go in as XML and come out as
 * typed events. Another group replays the stored answers of an unfinished round, which stand in
 * for the server until they are used up, do not fit the request, or the round ends. These arrive
 * on a later scheduler turn, so tests call runDue() before looking for them. Restore mode, the
 * service factory and the creators are process-wide and have to be put back after use.
 */
#include "session/client/game/GameServices.h"

#include "comm/client/interfaces/models/PrimaryGameEnded.h"
#include "comm/client/interfaces/models/PrimaryWager.h"
#include "comm/client/interfaces/models/SecondaryWager.h"
#include "comm/client/protocol/RestoreReplayScope.h"
#include "comm/client/queue/CommandQueue.h"
#include "foundation/client/LogCapture.h"
#include "foundation/client/interfaces/event/ResponseActionEvent.h"
#include "foundation/client/interfaces/restore/IRestoreService.h"
#include "foundation/client/service/ServiceCreators.h"
#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/util/GUID.h"
#include "platform/loop/TestScheduler.h"
#include "platform/xml/XmlParser.h"
#include "session/client/interfaces/betting/model/BetType.h"
#include "session/client/interfaces/game/event/GameIdleEvent.h"
#include "session/client/interfaces/game/event/PrimaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/PrimaryWagerResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/RouletteResultEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameEndedResponseReceivedEvent.h"
#include "session/client/interfaces/game/event/SecondaryGameRejectedResponseEvent.h"
#include "session/client/interfaces/game/event/SecondaryWagerResponseReceivedEvent.h"
#include "session/client/session/SessionServiceBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using client::game::GameServices;
using client::interfaces::betting::model::BetModel;
using client::interfaces::betting::model::BetType;
using client::interfaces::betting::model::MakeBetModel;
using client::interfaces::general::model::GenericParamsModel;
using client::interfaces::util::model::NamedParameter;
using client::testing::LogCapture;
using platform::events::EventPtr;
namespace events = client::interfaces::game::event;
namespace models = client::interfaces::game::model;

namespace {

// The log checks listen under this name. It has to match the name the service logs under, or the
// captures stay empty.
constexpr const char* SERVICE_LOGGER = "net.Lumora.online.client.game.GameServices";

std::shared_ptr<platform::Text> text(const std::string& value) {
    return std::make_shared<platform::Text>(value);
}

class GameServicesTest : public ::testing::Test {
protected:
    // StoredRound::replay() leaves restore mode switched on. Switching it off here also covers a
    // test that a failed assertion ended early, so the next test does not start in a restore.
    ~GameServicesTest() override { client::settings::VariableHolder::getInstance().RestoreMode(false); }
    GameServicesTest() {
        // Called for its effect, before the next statement reaches for the factory's eventServices
        // member directly.
        bench.factory->getEventServices();
        bench.factory->eventServices->addEventListener(
            client::interfaces::event::ResponseActionEvent::RESPONSE_ACTION_EVENT_RECEIVED,
            [this](const EventPtr&) { ++announced; });
    }

    // The plain wager that the tests start from. They change single fields of it afterwards, such
    // as the game id or the decision id, and look for that one difference in the message.
    std::shared_ptr<MakeBetModel> mainRoadWager(const std::string& betId, double stake) const {
        auto bet = std::make_shared<BetModel>();
        bet->betId(betId);
        bet->stake(stake);
        bet->betType(BetType::BET_PER_GAME);
        bet->position("ALL");
        auto wager = std::make_shared<MakeBetModel>();
        wager->addBet(bet);
        wager->currencyBet("EUR");
        wager->gameId("");
        return wager;
    }
    static std::shared_ptr<GenericParamsModel> deviceParams() {
        auto params = std::make_shared<GenericParamsModel>();
        params->AddNamedParameter("MobileAppUser", text("Android 14"));
        // A flag and not a text, so the wager test can see that it is written with Type "String"
        // and the value "false" like its neighbours.
        params->AddNamedParameter("PlayRealMode", std::make_shared<platform::Flag>(false));
        params->AddNamedParameter("MobileAppVersion", text("1.0.14612.3335"));
        return params;
    }

    client::testing::SessionServiceBench<GameServices> bench{
        "GameServices",
        {"primaryWagerResponse", "primaryGameEndedResponse", "GameIdle", "secondaryWagerResponse",
         "secondaryGameChoice", "secondaryGameEndedResponse", "secondaryGameRejectedResponse",
         "RouletteResult"}};
    // These references are shorthands into the bench and have to be declared after it, since
    // members are initialised in the order of declaration.
    std::shared_ptr<GameServices>& service = bench.service;
    std::shared_ptr<client::testing::RecordingTransport>& transport = bench.transport;
    std::shared_ptr<client::queue::CommandQueue>& queue = bench.queue;
    std::vector<EventPtr>& heard = bench.heard;
    // Counts the general announcement that a response has arrived, which is raised in addition to
    // the typed events collected in heard.
    int announced = 0;
};

TEST_F(GameServicesTest, SendsTheMainRoadWagerWithItsParametersAndOneBet) {
    const auto betId = client::util::GUID::create();
    // 36 characters is the usual text form of a GUID: 32 hexadecimal digits and 4 hyphens.
    ASSERT_EQ(betId.size(), 36U);
    service->primaryWagerAsync(mainRoadWager(betId, 0.3), deviceParams(), false);

    ASSERT_EQ(transport->sent.size(), 1U);
    // Compares the whole message, so the order of attributes, the indentation and the parameters
    // standing before the bet are all part of what is pinned. The command id is read back from the
    // bench because it is not known in advance.
    EXPECT_EQ(bench.lastSent(),
              "<Message>\n"
              "  <GameServices>\n"
              "    <PrimaryWager CommandId=\"" +
                  bench.lastCommandId() +
                  "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\" Currency=\"EUR\" "
                  "Freespin=\"false\">\n"
                  "      <Parameter Type=\"String\" Value=\"Android 14\" Name=\"MobileAppUser\"/>\n"
                  "      <Parameter Type=\"String\" Value=\"false\" Name=\"PlayRealMode\"/>\n"
                  "      <Parameter Type=\"String\" Value=\"1.0.14612.3335\" "
                  "Name=\"MobileAppVersion\"/>\n"
                  "      <Bet BetId=\"" +
                  betId +
                  "\" Amount=\"0.3\" Type=\"BET_PER_GAME\" Position=\"ALL\"/>\n"
                  "    </PrimaryWager>\n"
                  "  </GameServices>\n"
                  "</Message>");
    // The command stays queued after it is sent; its answer is matched against this entry later.
    ASSERT_EQ(queue->commands().size(), 1U);
}

TEST_F(GameServicesTest, WritesGameIdFreeSpinAndDecisionIdOnlyWhenGiven) {
    auto wager = mainRoadWager("B1", 1);
    wager->gameId("G7");
    // The list of bets holds general objects, so the entry has to be cast back before a bet field
    // can be set.
    std::dynamic_pointer_cast<BetModel>(wager->bets()->front())->BetDecisionId("D3");
    service->primaryWagerAsync(wager, nullptr, true);

    // The game id has its place between the currency and the free-spin flag. The full-message test
    // above shows the same element without it.
    EXPECT_NE(bench.lastSent().find("Currency=\"EUR\" GameId=\"G7\" Freespin=\"true\">"), std::string::npos)
        << bench.lastSent();
    EXPECT_NE(bench.lastSent().find("<Bet BetId=\"B1\" Amount=\"1\" Type=\"BET_PER_GAME\" Position=\"ALL\" "
                                    "DecisionId=\"D3\"/>"),
              std::string::npos);
    // No parameter model means no Parameter element at all, not an empty one.
    EXPECT_EQ(bench.lastSent().find("<Parameter"), std::string::npos);
}

TEST_F(GameServicesTest, SendsACanceledBetAsANewCancelBetAndLeavesTheCallersBet) {
    auto wager = mainRoadWager("B1", 1);
    auto withdrawn = std::make_shared<BetModel>();
    withdrawn->betId("B2");
    withdrawn->stake(2.5);
    withdrawn->betType(BetType::BET_PER_GAME);
    withdrawn->position("ALL");
    withdrawn->canceled(true);
    wager->addBet(withdrawn);
    // Leaves out the free-spin argument. Both bets go into the one message; the withdrawn bet
    // keeps its id, amount and position and differs in its type.
    service->primaryWagerAsync(wager, nullptr);

    EXPECT_NE(
        bench.lastSent().find("<Bet BetId=\"B1\" Amount=\"1\" Type=\"BET_PER_GAME\" Position=\"ALL\"/>\n"
                              "      <Bet BetId=\"B2\" Amount=\"2.5\" Type=\"CANCEL\" Position=\"ALL\"/>"),
        std::string::npos)
        << bench.lastSent();
    // The caller's model must not show the CANCEL type that was sent, so the type has to be
    // changed on a separate object.
    EXPECT_EQ(withdrawn->betType(), BetType::BET_PER_GAME);
}

TEST_F(GameServicesTest, SendsNothingForAWagerWithoutBets) {
    const LogCapture log(SERVICE_LOGGER);
    // A missing model and a model without bets are two different cases with a warning each. Both
    // end before anything reaches the transport.
    service->primaryWagerAsync(nullptr, deviceParams());
    service->primaryWagerAsync(std::make_shared<MakeBetModel>(), deviceParams());

    EXPECT_TRUE(transport->sent.empty());
    EXPECT_TRUE(log.contains("WARNING makeBet model not set"));
    EXPECT_TRUE(log.contains("WARNING No bets are going to be sent to server"));
}

TEST_F(GameServicesTest, CommandsThatCannotBeBuiltAreLoggedAndNotSent) {
    // Two different defects: this model holds a null entry in its list, the next one a named entry
    // whose value is null.
    auto nullEntry = std::make_shared<GenericParamsModel>();
    nullEntry->AddParameter(nullptr);
    auto nullValue = std::make_shared<GenericParamsModel>();
    nullValue->AddNamedParameter("gambleInput", nullptr);
    auto nullEndParams = std::make_shared<models::PrimaryGameEndedModel>("G1");
    nullEndParams->genericParams(nullValue);
    auto nullWagerParams = std::make_shared<models::SecondaryWagerModel>();
    // Uses the raw list of the broken model, so the null entry also reaches the secondary wager.
    nullWagerParams->params(nullEntry->params());
    auto notABet = std::make_shared<MakeBetModel>();
    // The list takes any object, so a text gets in here. It has to be noticed when the entries are
    // turned into bets.
    notABet->addBet(text("bet"));

    // Each operation is wrapped in a lambda so that it runs inside the loop, under the log capture
    // of its own case.
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"wager with a missing parameter",
         [&] { service->primaryWagerAsync(mainRoadWager("B", 1), nullEntry); }},
        {"wager with a parameter without value",
         [&] { service->primaryWagerAsync(mainRoadWager("B", 1), nullValue); }},
        {"wager with an entry that is no bet", [&] { service->primaryWagerAsync(notABet, nullptr); }},
        {"game end without model", [&] { service->primaryGameEnded(nullptr); }},
        {"game end with a parameter without value", [&] { service->primaryGameEnded(nullEndParams); }},
        {"secondary wager without model", [&] { service->secondaryWager(nullptr); }},
        {"secondary wager with a missing parameter", [&] { service->secondaryWager(nullWagerParams); }},
        {"secondary game rejected without model", [&] { service->secondaryGameRejected(nullptr); }},
        {"secondary game ended without model", [&] { service->secondaryGameEnded(nullptr); }},
        {"older wager with a missing bet", [&] { service->primaryWager({nullptr}, "EUR", nullptr); }},
    };
    for (const auto& [name, operation] : cases) {
        // A new capture for each case, so the count of one SEVERE entry below belongs to this case
        // alone.
        const LogCapture log(SERVICE_LOGGER);
        // The caller gets no exception: the service has to catch the failure itself and report it
        // in the log.
        EXPECT_NO_THROW(operation()) << name;
        EXPECT_TRUE(transport->sent.empty()) << name;
        EXPECT_EQ(log.atLevel("SEVERE").size(), 1U) << name;
    }
    // A command that failed while being built must not stay queued, where it would wait for an
    // answer that cannot come.
    EXPECT_TRUE(queue->commands().empty());
}

TEST_F(GameServicesTest, GivesConsecutiveCommandIdsToConsecutiveCommands) {
    service->primaryWagerAsync(mainRoadWager("B1", 1), nullptr);
    // Read before the second wager is sent, because the bench reports the id of the latest
    // message.
    const auto first = std::stoi(bench.lastCommandId());
    service->primaryWagerAsync(mainRoadWager("B2", 1), nullptr);
    EXPECT_EQ(std::stoi(bench.lastCommandId()), first + 1);
}

TEST_F(GameServicesTest, TheOlderWagerMakesEveryBetABaseBetWithANewId) {
    auto bet = std::make_shared<BetModel>();
    bet->betId("mine");
    bet->stake(1);
    bet->betType(BetType::BET_PER_GAME);
    // Unlike primaryWagerAsync(), this call changes the caller's bet in place: its type becomes
    // BASE and "mine" gives way to a new id. The checks therefore read the id back from the bet.
    // The position was never set and is written as the text "null".
    service->primaryWager({bet}, "EUR", deviceParams());

    EXPECT_EQ(bet->betType(), BetType::BASE);
    ASSERT_TRUE(bet->betId());
    EXPECT_EQ(bet->betId()->size(), 36U);
    EXPECT_NE(bench.lastSent().find("<Bet BetId=\"" + *bet->betId() +
                                    "\" Amount=\"1\" Type=\"BASE\" Position=\"null\"/>"),
              std::string::npos)
        << bench.lastSent();
    EXPECT_NE(bench.lastSent().find("Name=\"MobileAppUser\""), std::string::npos);
}

TEST_F(GameServicesTest, AnAnswerToTheQueuedWagerRaisesOneEventOnce) {
    service->primaryWagerAsync(mainRoadWager("B1", 1), nullptr);
    // The answer must carry this id to be matched with the queued wager.
    const auto id = bench.lastCommandId();
    const auto answer = "<PrimaryWagerResponse CommandId=\"" + id +
                        "\" CommandType=\"Response\" GameId=\"G1\" FinalCredits=\"99.5\">"
                        "<BetInfo BetId=\"B1\" Status=\"OK\"/></PrimaryWagerResponse>";
    bench.receive(answer);

    ASSERT_EQ(heard.size(), 1U);
    const auto event = bench.heardLast<events::PrimaryWagerResponseReceivedEvent>();
    ASSERT_TRUE(event);
    // The event's timestamp is the command id as a number and not a time of day.
    EXPECT_EQ(event->Timestamp(), std::stod(id));
    // An answer from the server comes without a request model. A replayed answer can carry one.
    EXPECT_EQ(event->RequestMessageModel(), nullptr);
    ASSERT_TRUE(event->primaryWagerResponseModel());
    EXPECT_EQ(event->primaryWagerResponseModel()->gameId(), "G1");
    EXPECT_EQ(event->primaryWagerResponseModel()->finalCredits(), 99.5);
    EXPECT_EQ(announced, 1);
    // The match takes the command out of the queue, which is what makes the second delivery fail
    // below.
    EXPECT_TRUE(queue->commands().empty());

    // Opened after the first delivery, so the warning found in it comes from the repeated answer.
    const LogCapture log(SERVICE_LOGGER);
    // The same text again finds no queued command with its id. It raises no event and leaves a
    // warning.
    bench.receive(answer);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_TRUE(log.contains("WARNING Could not handle the message: null"));
}

TEST_F(GameServicesTest, AReplayedWagerAnswerCarriesItsStoredRequest) {
    // Compared by pointer at the end: the event has to hand on this very object.
    const auto request = std::make_shared<client::interfaces::models::PrimaryWager>();
    const auto answer = platform::xml::XmlParser::parse(
        "<PrimaryWagerResponse CommandId=\"4\" CommandType=\"Response\"><Restore>true</Restore>"
        "</PrimaryWagerResponse>");
    // Only an answer that the replay injects may pass answer matching by its restore mark.
    const client::protocol::RestoreReplayScope replaying;
    // Calls the service directly because the stored request travels as the third argument. No
    // command with id 4 was ever queued, so ordinary matching would refuse the answer.
    const auto info = service->handleMessage(answer, nullptr, request);

    EXPECT_TRUE(info->handled());
    const auto event = bench.heardLast<events::PrimaryWagerResponseReceivedEvent>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->RequestMessageModel(), request);
}

// The stored exchanges of an unfinished round: the wager answer, the game end that gave the first
// free game, and the one that offered the gamble.
struct StoredRound {
    // Hands the stored answers over as the restore replay does, one after the other, each with
    // its request when it has one.
    static void replay(GameServices& service, const std::vector<std::string>& answers,
                       const std::vector<platform::ObjectPtr>& requests = {}) {
        // Stays on when this function returns, while the replay scope below ends with it. A caller
        // that needs restore mode off again has to switch it off.
        client::settings::VariableHolder::getInstance().RestoreMode(true);
        const client::protocol::RestoreReplayScope replaying;
        // The lists are paired by index, and the request list may be the shorter one: an answer
        // without a partner is handed over with a null request.
        for (std::size_t i = 0; i < answers.size(); ++i) {
            service.handleMessage(platform::xml::XmlParser::parse(answers[i]), nullptr,
                                  i < requests.size() ? requests[i] : nullptr);
        }
    }
    // Comes last in the round. The stored command ids rise from 4 to 7 in the order wager, free
    // game, offer, gamble, and tests pass the answers in that order.
    static std::string gamble() {
        return "<SecondaryWagerResponse CommandId=\"7\" CommandType=\"Response\" GameId=\"G1\" "
               "SecondaryGameId=\"S1\" SecondaryGame=\"true\" WinAmount=\"6\"><Restore>true</Restore>"
               "</SecondaryWagerResponse>";
    }
    // The one stored answer that is raised during the replay itself; those after it wait until the
    // game makes the matching request.
    static std::string wager() {
        return "<PrimaryWagerResponse CommandId=\"4\" CommandType=\"Response\"><Restore>true</Restore>"
               "</PrimaryWagerResponse>";
    }
    // Finished is "false", so the round goes on after this answer. That value sets it apart from
    // offer(), which answers the same kind of request.
    static std::string freeGame() {
        return "<PrimaryGameEndedResponse CommandId=\"5\" CommandType=\"Response\" GameId=\"G1\" "
               "Finished=\"false\" SecondaryGame=\"false\" GameState=\"GameCycleStates.PrimaryGameStarted\" "
               "TotalWin=\"1\" FinalCredits=\"98\"><Restore>true</Restore></PrimaryGameEndedResponse>";
    }
    static std::string offer() {
        return "<PrimaryGameEndedResponse CommandId=\"6\" CommandType=\"Response\" GameId=\"G1\" "
               "Finished=\"true\" SecondaryGame=\"true\" GameState=\"GameCycleStates.SecondaryGameChoice\" "
               "TotalWin=\"3\" FinalCredits=\"98\"><Restore>true</Restore></PrimaryGameEndedResponse>";
    }
};

TEST_F(GameServicesTest, StoredAnswersOfARestoreWaitForTheirRequestsWhichAreNotSentAgain) {
    StoredRound::replay(*service, {StoredRound::wager(), StoredRound::freeGame(), StoredRound::offer()});
    ASSERT_EQ(heard.size(), 1U) << "only the wager answer starts the round at once";
    EXPECT_TRUE(bench.heardLast<events::PrimaryWagerResponseReceivedEvent>());

    // Taken after the replay, so the comparisons below count just what the game's own requests
    // send.
    const auto sentBefore = transport->sent.size();
    // The two values are the Finished attributes expected in turn: "false" from the free game,
    // then "true" from the offer. Stored answers must be given out in the order in which they were
    // handed over.
    for (const char* finished : {"false", "true"}) {
        service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>("G1"));
        EXPECT_EQ(transport->sent.size(), sentBefore) << "a stored answer stands in for the request";
        const auto heardBefore = heard.size();
        // The stored answer is not raised inside primaryGameEnded(). It comes on a scheduler turn,
        // so the caller has returned before the event arrives, as with a real server.
        client::testing::testScheduler().runDue();
        ASSERT_EQ(heard.size(), heardBefore + 1) << "the stored answer comes on the next turn";
        const auto ended = bench.heardLast<events::PrimaryGameEndedResponseReceivedEvent>();
        ASSERT_TRUE(ended && ended->primaryGameEndedResponseModel());
        EXPECT_EQ(ended->primaryGameEndedResponseModel()->finished(), std::string(finished) == "true");
    }

    // Every stored answer taken, the round goes on at the server.
    auto collect = std::make_shared<models::SecondaryGameRejectedModel>();
    collect->gameId("G1");
    // Both stored answers are used up, so this request goes out and the number of sent messages
    // grows by one.
    service->secondaryGameRejected(collect);
    EXPECT_EQ(transport->sent.size(), sentBefore + 1);
    EXPECT_NE(bench.lastSent().find("<SecondaryGameRejected GameId=\"G1\""), std::string::npos);
}

TEST_F(GameServicesTest, ARequestThatTheStoredRoundDidNotMakeDropsTheStoredAnswersAndGoesToTheServer) {
    LogCapture log(SERVICE_LOGGER);
    // The wager answer is raised at once, which leaves the offer waiting. That is the one answer
    // counted in the warning.
    StoredRound::replay(*service, {StoredRound::wager(), StoredRound::offer()});
    auto collect = std::make_shared<models::SecondaryGameRejectedModel>();
    collect->gameId("G1");
    // Rejecting calls for a secondaryGameRejectedResponse, but the next stored answer is a
    // primaryGameEndedResponse. On such a mismatch the stored answer is not given out; what is
    // left is dropped and the request goes to the server.
    service->secondaryGameRejected(collect);
    EXPECT_NE(bench.lastSent().find("<SecondaryGameRejected GameId=\"G1\""), std::string::npos);
    EXPECT_TRUE(log.contains("WARNING The restored round asks for a secondaryGameRejectedResponse where the "
                             "stored round has a primaryGameEndedResponse; the 1 stored answers left are "
                             "dropped and the server is asked"));

    // Nothing stored is left to stand in for a later request.
    service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>("G1"));
    // This request would have fitted the dropped offer. It goes to the server instead, which shows
    // that the offer is really gone.
    EXPECT_NE(bench.lastSent().find("<PrimaryGameEnded GameId=\"G1\""), std::string::npos);
    client::testing::testScheduler().runDue();
    // Still just the replayed wager answer, even after a scheduler turn: the dropped offer was not
    // left behind as a scheduled event.
    EXPECT_EQ(heard.size(), 1U);
}

// The stored answer each request will get is known while it waits, with the request it answered,
// so that a step of the player can be played back; the kind of answer is known even where the
// stored request could not be read.
TEST_F(GameServicesTest, TheNextStoredAnswerIsKnownWithTheRequestItAnswered) {
    const auto gameEnd = std::make_shared<client::interfaces::models::PrimaryGameEnded>();
    // Requests pair with answers by position, so gameEnd belongs to the offer. The null for the
    // gamble stands for a stored request that could not be read.
    StoredRound::replay(*service, {StoredRound::wager(), StoredRound::offer(), StoredRound::gamble()},
                        {nullptr, gameEnd, nullptr});
    // Looks at the next answer without taking it: the request made below still receives it.
    auto next = service->nextRestoredAnswer();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type(),
              events::PrimaryGameEndedResponseReceivedEvent::PRIMARY_GAME_ENDED_RESPONSE_RECEIVED);
    EXPECT_EQ(next->RequestMessageModel(), gameEnd);
    service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>("G1"));
    client::testing::testScheduler().runDue();
    const auto answered = bench.heardLast<events::PrimaryGameEndedResponseReceivedEvent>();
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->RequestMessageModel(), gameEnd) << "a stored answer carries its request";

    // Taking the offer moves the gamble to the front. Its null request must not be read as having
    // no stored answer; the event is there and its type is known.
    next = service->nextRestoredAnswer();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type(), events::SecondaryWagerResponseReceivedEvent::SECONDARY_WAGER_RESPONSE_RECEIVED);
    EXPECT_EQ(next->RequestMessageModel(), nullptr) << "its stored request could not be read";
}

// The general service of the bench's factory, which the dispatcher tells that the restore ends.
class RestoreEnds : public client::interfaces::restore::IRestoreService {
public:
    void startRestoreMode() override {}
    void stopRestoreMode(bool) override {}
};

// However the restored round ends, what is left of its stored answers goes: none stands in for a
// later request, and a stored answer of that round that the replay still hands over is neither
// kept nor given to the game.
TEST_F(GameServicesTest, TheStoredAnswersLeftGoWhenTheRestoredRoundEndsHoweverItEnds) {
    using Bench = client::testing::SessionServiceBench<GameServices>;
    struct Case {
        // Added to the failure messages, so that a failing check names its case.
        const char* name;
        // Takes the bench as an argument because each case runs on a bench of its own, built
        // inside the loop.
        std::function<void(Bench&)> end;
        std::string warning;
        // A later request can still go to the server.
        bool connected;
    };
    // The warnings speak of 2 answers left because the replay hands over three and the wager
    // answer is raised at once, which leaves the offer and the gamble. Each way of ending has its
    // own wording, so a warning from the wrong path does not pass.
    const Case cases[] = {
        {"the server's idle answer",
         [](Bench& game) {
             game.receive("<GameIdle CommandId=\"77\" CommandType=\"Request\" GameId=\"G1\" "
                          "GameState=\"GameCycleStates.GameIdleActive\"/>");
         },
         "WARNING The restore has ended before the round asked for every stored answer; the 2 stored "
         "answers left are dropped and the server is asked",
         true},
        {"a round the client ends on an error", [](Bench& game) { game.service->endRestoredRound(); },
         "WARNING The client has ended the restored round; the 2 stored answers left are dropped", true},
        {"the game closed", [](Bench& game) { game.transport->close(); },
         "WARNING The restored round's connection is closed; the 2 stored answers left are dropped", false},
    };
    auto& settings = client::settings::VariableHolder::getInstance();
    auto& creators = client::service::ServiceCreators::instance();
    // The creators are shared by the whole process, so the current one is kept and put back after
    // the loop.
    const auto restoreCreator = creators.restore;
    const auto restoreService = std::make_shared<RestoreEnds>();
    // Refers to the local service by reference, so this creator is valid no longer than the test
    // itself.
    creators.restore = [&](const auto&) { return restoreService; };
    for (const auto& c : cases) {
        // A new bench for each case, so neither stored answers nor heard events carry over. The
        // fixture's own bench is not used in this test.
        Bench game{"GameServices",
                   {"primaryWagerResponse", "primaryGameEndedResponse", "secondaryWagerResponse",
                    "secondaryGameEndedResponse", "secondaryGameRejectedResponse"}};
        // The process-wide settings point to this bench's factory for the length of the case and
        // go back to null at its end.
        settings.setServiceFactory(game.factory);
        StoredRound::replay(*game.service,
                            {StoredRound::wager(), StoredRound::offer(), StoredRound::gamble()});
        // Makes sure that answers are really waiting; otherwise the null check after the end would
        // prove nothing.
        ASSERT_TRUE(game.service->nextRestoredAnswer()) << c.name;
        LogCapture log(SERVICE_LOGGER);
        c.end(game);
        EXPECT_EQ(game.service->nextRestoredAnswer(), nullptr) << c.name;
        EXPECT_TRUE(log.contains(c.warning)) << c.name;

        // Counted after the round has ended, so that just the late answer below could raise the
        // number.
        const auto heardBefore = game.heard.size();
        {
            const client::protocol::RestoreReplayScope replaying;
            // Hands over the gamble once more, now that the round is over. The replay scope is
            // open as in a normal replay, so the refusal has to come from the ended round and not
            // from answer matching.
            game.service->handleMessage(platform::xml::XmlParser::parse(StoredRound::gamble()), nullptr,
                                        nullptr);
        }
        EXPECT_EQ(game.service->nextRestoredAnswer(), nullptr) << c.name << ": a late stored answer was kept";
        // An accepted answer would come on a scheduler turn, so without this call the next check
        // could pass too early.
        client::testing::testScheduler().runDue();
        EXPECT_EQ(game.heard.size(), heardBefore) << c.name << ": a late stored answer reached the game";
        EXPECT_TRUE(log.contains("WARNING The restored round is over; its stored secondaryWagerResponse is "
                                 "dropped"))
            << c.name;

        // Left out for the closed game, whose transport can no longer take a request.
        if (c.connected) {
            const auto sentBefore = game.transport->sent.size();
            game.service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>("G1"));
            EXPECT_EQ(game.transport->sent.size(), sentBefore + 1) << c.name << ": the request was not sent";
            // The request has been sent, but nobody answers it on this bench. An event heard after
            // this turn could come just from a stored answer.
            client::testing::testScheduler().runDue();
            EXPECT_EQ(game.heard.size(), heardBefore) << c.name << ": a stored answer stood in";
        }
        // Restore mode was switched on by the replay of this case and must be off before the next
        // bench is built.
        settings.RestoreMode(false);
        settings.setServiceFactory(nullptr);
    }
    creators.restore = restoreCreator;
}

TEST_F(GameServicesTest, SendsTheGameEndWithItsGameIdFirstAndNullForAnUnsetId) {
    // The model was built without a game id. The attribute is still written, with the text "null",
    // and stands before the command id; in a primary wager the command id comes first.
    service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>());
    EXPECT_NE(bench.lastSent().find("<PrimaryGameEnded GameId=\"null\" CommandId=\"" + bench.lastCommandId() +
                                    "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>"),
              std::string::npos)
        << bench.lastSent();

    auto emptyList = std::make_shared<models::PrimaryGameEndedModel>("G1");
    // An empty parameter list has to act like none: the element closes itself and has no children.
    emptyList->genericParams()->params(std::make_shared<platform::List>());
    service->primaryGameEnded(emptyList);
    EXPECT_NE(bench.lastSent().find("<PrimaryGameEnded GameId=\"G1\" CommandId=\"" + bench.lastCommandId() +
                                    "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>"),
              std::string::npos)
        << bench.lastSent();
}

TEST_F(GameServicesTest, PlaysAWholeGambleAndCollects) {
    // Each answer in this test repeats the id of the latest command, so it has to be delivered
    // before the next request goes out.
    service->primaryGameEnded(std::make_shared<models::PrimaryGameEndedModel>("G1"));
    bench.receive("<PrimaryGameEndedResponse CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" Finished=\"true\" SecondaryGame=\"true\" "
                  "GameState=\"GameCycleStates.SecondaryGameChoice\" TotalWin=\"2\" FinalCredits=\"98\">"
                  "<SecondaryGameInfo SecondaryGameId=\"S1\" Name=\"Gamble\" Type=\"RedBlackGamble\" "
                  "MaxBetAmount=\"2\" "
                  "PossibleWinAmount=\"4\" Currency=\"EUR\"><Parameter Type=\"Decimal\" Value=\"1\" "
                  "Name=\"gambleSave\"/>"
                  "</SecondaryGameInfo></PrimaryGameEndedResponse>");
    const auto ended = bench.heardLast<events::PrimaryGameEndedResponseReceivedEvent>();
    ASSERT_TRUE(ended && ended->primaryGameEndedResponseModel());
    const auto& offer = ended->primaryGameEndedResponseModel()->secondaryGameInfos();
    // Checked fatally because the next line takes the first entry, which needs a list that is not
    // empty.
    ASSERT_TRUE(offer && offer->size() == 1U);
    const auto& entry = offer->front();
    ASSERT_TRUE(entry->GetNamedParameter("gambleSave"));

    auto stake = std::make_shared<models::SecondaryWagerModel>();
    // The stake is filled from the offer and not from constants, so the message below also proves
    // that the offer was read correctly: S1, EUR and the largest bet of 2.
    stake->gameId(ended->primaryGameEndedResponseModel()->gameId());
    stake->secondaryGameId(entry->secondaryGameId());
    stake->currency(entry->currency());
    stake->betAmount(entry->maxBetAmount());
    stake->AddNamedParameter("gambleInput", text("RED"));
    service->secondaryWager(stake);
    EXPECT_NE(bench.lastSent().find(
                  "<SecondaryWager CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\" Currency=\"EUR\" GameId=\"G1\" "
                  "BetAmount=\"2\" SecondaryGameId=\"S1\">\n"
                  "      <Parameter Type=\"String\" Value=\"RED\" Name=\"gambleInput\"/>\n"
                  "    </SecondaryWager>"),
              std::string::npos)
        << bench.lastSent();

    // The outcome parameter holds escaped markup inside an attribute, which must arrive as an
    // ordinary named parameter.
    bench.receive("<SecondaryWagerResponse CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" WinAmount=\"4\">"
                  "<Parameter Type=\"String\" Value=\"&lt;Slot/&gt;\" "
                  "Name=\"SlotGameOutcome\"/></SecondaryWagerResponse>");
    const auto result = bench.heardLast<events::SecondaryWagerResponseReceivedEvent>();
    ASSERT_TRUE(result && result->secondaryWagerResponseModel());
    EXPECT_EQ(result->secondaryWagerResponseModel()->winAmount(), 4);
    ASSERT_TRUE(result->secondaryWagerResponseModel()->GetNamedParameter("SlotGameOutcome"));

    auto close = std::make_shared<models::SecondaryGameEndedModel>();
    close->gameId("G1");
    close->secondaryGameId("S1");
    // Closes the gamble that was just played, so the ids are those of the stake. Both stand before
    // the command id in the message.
    service->secondaryGameEnded(close);
    EXPECT_NE(bench.lastSent().find("<SecondaryGameEnded GameId=\"G1\" SecondaryGameId=\"S1\" CommandId=\"" +
                                    bench.lastCommandId() +
                                    "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>"),
              std::string::npos)
        << bench.lastSent();
    // Offers another game, S2, with a largest bet of 4, the amount just won. The player could go
    // on from here.
    bench.receive("<SecondaryGameEndedResponse CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" SecondaryGameId=\"S1\" "
                  "GameState=\"GameCycleStates.Choice\" "
                  "FinalCredits=\"98\"><SecondaryGameInfo SecondaryGameId=\"S2\" Type=\"RedBlackGamble\" "
                  "MaxBetAmount=\"4\"/></SecondaryGameEndedResponse>");
    const auto next = bench.heardLast<events::SecondaryGameEndedResponseReceivedEvent>();
    ASSERT_TRUE(next && next->secondaryGameEndedResponseModel());
    ASSERT_TRUE(next->secondaryGameEndedResponseModel()->secondaryGameInfos());

    // Collecting is expressed as rejecting the open offer, and it needs the game id alone.
    auto collect = std::make_shared<models::SecondaryGameRejectedModel>();
    collect->gameId("G1");
    service->secondaryGameRejected(collect);
    EXPECT_NE(bench.lastSent().find("<SecondaryGameRejected GameId=\"G1\" CommandId=\"" +
                                    bench.lastCommandId() +
                                    "\" CommandType=\"ComplexRequest\" CommandRetry=\"0\"/>"),
              std::string::npos)
        << bench.lastSent();
    bench.receive("<SecondaryGameRejectedResponse CommandId=\"" + bench.lastCommandId() +
                  "\" CommandType=\"Response\" GameId=\"G1\" GameState=\"GameCycleStates.GameIdleActive\" "
                  "FinalCredits=\"102\"/>");
    const auto collected = bench.heardLast<events::SecondaryGameRejectedResponseEvent>();
    ASSERT_TRUE(collected && collected->secondaryGameRejectedResonseModel());
    // The final credits are the 98 of the earlier answers plus the win of 4.
    EXPECT_EQ(collected->secondaryGameRejectedResonseModel()->finalCredits(), 102);
    EXPECT_EQ(collected->Type(), "secondaryGameRejectedResponse");
    // One event for each of the four answers: game end, wager, gamble end and rejection. With the
    // four requests answered, the queue is empty again.
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_TRUE(queue->commands().empty());
}

TEST_F(GameServicesTest, SendsUnsetSecondaryWagerValuesAsNullAndNaN) {
    auto stake = std::make_shared<models::SecondaryWagerModel>();
    stake->AddNamedParameter("gambleInput", text("BLACK"));
    service->secondaryWager(stake);
    // Unset texts are written as "null" and an unset amount as "NaN". The attributes are not left
    // out, in contrast to the optional game id of a primary wager.
    EXPECT_NE(bench.lastSent().find(
                  "Currency=\"null\" GameId=\"null\" BetAmount=\"NaN\" SecondaryGameId=\"null\">"),
              std::string::npos)
        << bench.lastSent();
    EXPECT_NE(bench.lastSent().find("Value=\"BLACK\" Name=\"gambleInput\""), std::string::npos);
}

TEST_F(GameServicesTest, TheIdlePushRaisesItsEventWithoutModel) {
    // A push from the server: its type is Request and nothing was sent before it, so it needs no
    // queued command to be accepted.
    bench.receive("<GameIdle CommandId=\"77\" CommandType=\"Request\" GameId=\"G1\"><Parameter Type=\"Int\" "
                  "Value=\"1\"/>"
                  "</GameIdle>");
    const auto idle = bench.heardLast<events::GameIdleEvent>();
    ASSERT_TRUE(idle);
    // The event carries no model even though the message has a game id and a parameter, so a
    // listener has to cope with null here.
    EXPECT_EQ(idle->GameIdle(), nullptr);
    EXPECT_EQ(idle->Timestamp(), 77);
}

TEST_F(GameServicesTest, TheRoulettePushCarriesGameIdAndNumber) {
    // A missing number counts as 0, while one that cannot be read gives not-a-number. Listeners
    // can therefore tell a bad value from a missing one.
    const std::vector<std::pair<std::string, double>> cases{
        {"", 0}, {" Number=\"12\"", 12}, {" Number=\"x\"", NAN}};
    for (const auto& [number, drawn] : cases) {
        bench.receive("<RouletteResult CommandId=\"5\" CommandType=\"Request\" GameId=\"R1\"" + number +
                      "/>");
        const auto event = bench.heardLast<events::RouletteResultEvent>();
        ASSERT_TRUE(event) << number;
        EXPECT_EQ(event->gameId(), "R1");
        // Not-a-number is unequal to itself, so an equality check would fail for the unreadable
        // case even when the result is right.
        if (std::isnan(drawn)) {
            EXPECT_TRUE(std::isnan(event->numberDrawn())) << number;
        } else {
            EXPECT_EQ(event->numberDrawn(), drawn) << number;
        }
        EXPECT_EQ(event->Timestamp(), 5);
    }
}

TEST_F(GameServicesTest, AnUnknownCommandIsLoggedAndRaisesNothing) {
    // Two loggers take part: the protocol manager names the element it does not know, and the
    // service then reports that nothing was handled.
    const LogCapture managerLog("net.Lumora.online.client.general.GameServicesProtocolManager");
    const LogCapture serviceLog(SERVICE_LOGGER);
    const auto info = service->handleMessage(
        platform::xml::XmlParser::parse("<SpinNow CommandId=\"3\" CommandType=\"Request\"/>"), nullptr,
        nullptr);

    EXPECT_FALSE(info->handled());
    // No message is built for an unknown element, which is why the service's warning ends in
    // "null".
    EXPECT_EQ(info->message(), nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(managerLog.contains("WARNING Unknown element SpinNow"));
    EXPECT_TRUE(serviceLog.contains("WARNING Could not handle the message: null"));
}

TEST_F(GameServicesTest, IsATournamentOnlyWithATournamentId) {
    auto& settings = client::settings::VariableHolder::getInstance();
    // The id is a process-wide setting, so the old value is kept and written back at the end.
    const auto before = settings.TournamentId();
    settings.TournamentId(-1);
    EXPECT_FALSE(service->isTournament());
    // Zero counts as a real tournament id and -1 as none, so the test for a tournament must not
    // treat 0 as unset.
    settings.TournamentId(0);
    EXPECT_TRUE(service->isTournament());
    settings.TournamentId(before);
}

} // namespace
