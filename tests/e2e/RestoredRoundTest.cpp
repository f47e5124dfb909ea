// An unfinished round as a player meets it, in every game: the app ends mid-round, is started
// again, the player signs in and opens the game, confirms the notice, and the round is played out
// from the stored answers and ended at the server, its win paid once; the credit the game and then
// the lobby show is the server's, and the next round plays as any other. The gamble is played so
// too, live and restored, against a server that answers it with only what the protocol names.

#include "e2e/DevServerFixture.h"
#include "e2e/GamePlayFixture.h"
#include "e2e/StartMenuAppSupport.h"
#include "foundation/params/MobileParameter.h"
#include "games/halvanelib/ActionCreator.h"
#include "games/pyrelle/action/ActionCreator.h"
#include "games/quellorylib/action/ActionCreator.h"
#include "host/content/init/MainInit.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/input/KeyInput.h"
#include "platform/input/Keyboard.h"
#include "platform/random/CurrentRandom.h"
#include "platform/random/SeededRandom.h"
#include "shell/mobile/view/StartMenuMediator.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/logic/BrivaneGambleLogic.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/models/GambleKey.h"
#include "slotgame/common/models/GambleResultModel.h"
#include "slotgame/components/panel/ICommonPanelGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {
namespace {

using A = common::actions::BrivaneActionCreator;
using games::common::mvc::models::CommonGameStateModel;
using games::slot::common::actions::SlotCommonActionsCreator;

// Where the app ends in the round.
enum class Cut {
    // Once the wager's answer is in: the reels run.
    Wagered,
    // Once the outcome of that free game is in.
    FreeGame,
    // With the gamble offered.
    GambleOffered,
    // With the row's colours played and the last one's result shown.
    GambleAnswered,
    // With the row's colours played and the gamble offered again after the last.
    GambleOfferedAgain,
    // Once the game's feature has opened.
    Feature,
};

struct CutRound {
    const char* name;
    const char* contentId;
    std::vector<std::string> server;
    Cut cut;
    // Cut::FreeGame: the free game; Cut::Feature: the action that opens the feature.
    int freeGame = 0;
    // Its address only: the table is made before every game library's ids are.
    const std::string* feature = nullptr;
    // The restored round is cut again at that free game of its replay and restored once more.
    int cutAgainAtFreeGame = 0;
    // The games the server deals, one a line, in place of switches that force them.
    std::vector<std::string> script = {};
    // Cut::GambleAnswered and Cut::GambleOfferedAgain: the colours played before the cut.
    std::vector<std::int32_t> colours = {};
    // The colours the player plays at the gamble's offers after the restore, before collecting.
    std::vector<std::int32_t> playedAfter = {};
};

constexpr std::int32_t RED = common::models::GambleKey::RED;
constexpr std::int32_t BLACK = common::models::GambleKey::BLACK;

// A won round whose every gamble draws red.
CutRound gambleRow(const char* name, const char* contentId, Cut cut, std::vector<std::int32_t> colours,
                   std::vector<std::int32_t> playedAfter, std::vector<std::string> server = {}) {
    std::vector<std::string> switches = {"--force", "win", "--gamble-draw", "RED"};
    switches.insert(switches.end(), server.begin(), server.end());
    return {name, contentId, switches, cut, 0, nullptr, 0, {}, std::move(colours), std::move(playedAfter)};
}

// Cindral's pick-a-fire of three fires, awarding ten free games without a win among them, so
// that the series is as short as the award.
std::vector<std::string> cindralSeries() {
    std::vector<std::string> lines = {"stops=5,11,11,0,0 award=10"};
    lines.insert(lines.end(), 10, "stops=0,0,0,0,0");
    return lines;
}

void PrintTo(const CutRound& row, std::ostream* out) {
    *out << row.name;
}

const std::vector<CutRound>& rows() {
    static const std::vector<CutRound> table = {
        {"QuintelWin", "9", {"--force", "win"}, Cut::Wagered},
        {"AstrevoWin", "17", {"--force", "win"}, Cut::Wagered},
        {"VelkaraWin", "29", {"--force", "win"}, Cut::Wagered},
        {"LorimontWin", "30", {"--force", "win"}, Cut::Wagered},
        {"PyrelleWin", "16", {"--force", "win"}, Cut::Wagered},
        {"CindralWin", "10", {"--force", "win"}, Cut::Wagered},
        {"VorrickWin", "12", {"--force", "win"}, Cut::Wagered},
        {"HalvaneWin", "6", {"--force", "win"}, Cut::Wagered},
        {"QuintelFreeGames", "9", {"--force", "freegames"}, Cut::FreeGame, 2},
        {"AstrevoFreeGames", "17", {"--force", "freegames"}, Cut::FreeGame, 2},
        {"VelkaraFreeGames", "29", {"--force", "freegames"}, Cut::FreeGame, 2},
        {"LorimontFreeGames", "30", {"--force", "freegames"}, Cut::FreeGame, 2},
        {"CindralFreeGames", "10", {}, Cut::FreeGame, 4, nullptr, 0, cindralSeries()},
        {"QuintelGambleOffered", "9", {"--force", "win"}, Cut::GambleOffered, 0, nullptr, 0, {}, {}, {RED}},
        {"VelkaraGambleOffered", "29", {"--force", "win"}, Cut::GambleOffered, 0, nullptr, 0, {}, {}, {RED}},
        {"LorimontGambleOffered", "30", {"--force", "win"}, Cut::GambleOffered, 0, nullptr, 0, {}, {}, {RED}},
        {"HalvaneGambleOffered", "6", {"--force", "win"}, Cut::GambleOffered, 0, nullptr, 0, {}, {}, {RED}},
        gambleRow("QuintelGambleWonThenCollected", "9", Cut::GambleAnswered, {RED}, {}),
        gambleRow("QuintelGambleWonThenTheSameColour", "9", Cut::GambleAnswered, {RED}, {RED}),
        gambleRow("QuintelGambleWonThenTheOtherColour", "9", Cut::GambleAnswered, {RED}, {BLACK}),
        gambleRow("QuintelGambleLost", "9", Cut::GambleAnswered, {BLACK}, {}),
        gambleRow("QuintelGambleWonTwice", "9", Cut::GambleAnswered, {RED, RED}, {}),
        gambleRow("QuintelGambleWonAndOfferedAgain", "9", Cut::GambleOfferedAgain, {RED}, {}),
        gambleRow("VelkaraGambleWonThenCollected", "29", Cut::GambleAnswered, {RED}, {}),
        gambleRow("HalvaneGambleWonTwiceThenTheOtherColour", "6", Cut::GambleAnswered, {RED, RED}, {BLACK}),
        // The server refuses the colour played after the restore: the player is told, and collects.
        gambleRow("QuintelGambleRefusedAfterTheRestore", "9", Cut::GambleOffered, {}, {RED},
                  {"--error-command", "SecondaryWager"}),
        {"PyrelleBonusWheels",
         "16",
         {"--force", "bonus"},
         Cut::Feature,
         0,
         &pyrelle::action::ActionCreator::BONUS_WIN},
        {"CindralPickAFire",
         "10",
         {},
         Cut::Feature,
         0,
         &quellorylib::action::ActionCreator::FREE_GAME_OCCURED,
         0,
         cindralSeries()},
        {"HalvaneJokerRound",
         "6",
         {"--force", "jokerround"},
         Cut::Feature,
         0,
         &halvanelib::ActionCreator::JOKER_ROUND_OCCURED},
        {"CindralCutAgainInItsRestore", "10", {}, Cut::FreeGame, 2, nullptr, 5, cindralSeries()},
    };
    return table;
}

// Notes the colour and the amount of each gamble step the game shows.
class GambleObserver : public GameObserver {
public:
    using GameObserver::GameObserver;

    std::vector<std::int32_t> colours;
    // None where the step's answer named no amount.
    std::vector<std::optional<double>> amounts;

protected:
    void heard(const std::string& actionId, const platform::ObjectPtr& model) override {
        if (const auto colour = std::dynamic_pointer_cast<platform::Number>(model);
            colour && actionId == A::ON_GAMBLE_RED_BLACK_SELECTED) {
            colours.push_back(static_cast<std::int32_t>(colour->value()));
        } else if (const auto result = std::dynamic_pointer_cast<common::models::GambleResultModel>(model);
                   result && actionId == A::ANIMATE_GAMBLE_RESULT) {
            amounts.push_back(result->winAmount());
        }
    }
};

// What the server's log says of the round: the amount it pays (the win of its last game, or
// what the last gamble left), and the free games it dealt.
struct ServerRound {
    double paid = 0;
    int freeGames = 0;
    int warnings = 0;
};

std::optional<double> attribute(const std::string& line, const std::string& name) {
    std::smatch match;
    if (!std::regex_search(line, match, std::regex(" " + name + "=([0-9.]+)"))) {
        return std::nullopt;
    }
    return std::stod(match[1].str());
}

ServerRound readServerRound(const std::string& log) {
    ServerRound round;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" WARNING ") != std::string::npos) {
            ++round.warnings;
        } else if (line.find("-> GameServices.PrimaryGameEndedResponse") != std::string::npos) {
            if (line.find(" Finished=false") != std::string::npos) {
                ++round.freeGames;
            } else {
                round.paid = attribute(line, "TotalWin").value_or(0);
            }
        } else if (line.find("-> GameServices.SecondaryWagerResponse") != std::string::npos) {
            // A refused gamble names no amount and leaves the offer as it was.
            round.paid = attribute(line, "WinAmount").value_or(round.paid);
        }
    }
    return round;
}

class RestoreFixture : public DevServerFixture {
protected:
    ~RestoreFixture() override { app.reset(); }

    // Starts the server for the row's round, logging every command.
    bool startServerFor(const CutRound& round) {
        row = round;
        auto switches = row.server;
        switches.push_back("--verbose");
        if (!row.script.empty()) {
            const auto path =
                std::filesystem::path(::testing::TempDir()) / (std::string(row.name) + ".script");
            std::ofstream file(path);
            for (const auto& line : row.script) {
                file << line << "\n";
            }
            switches.insert(switches.end(), {"--script", path.string()});
        }
        return startServer(switches);
    }

    // A new start of the app, signed in, with the game of the content id opened (the row's by
    // default); the notice of an unfinished game is not answered yet.
    void startApp(std::string contentId = "") {
        if (contentId.empty()) {
            contentId = row.contentId;
        }
        app.reset();
        app = std::make_unique<StartMenuApp>(
            HostAddress{endpoints.host, endpoints.socketPort, endpoints.httpPort},
            StartMenuApp::Clock::AheadOfRealTime);
        ASSERT_TRUE(app->runUntil([this] { return app->host() && app->atLogin(); }));
        ASSERT_TRUE(app->logIn("demo", "demo1234"));
        ASSERT_TRUE(app->startGame(contentId));
        observer = std::make_shared<GambleObserver>(logics());
        logics()->defineExternalLogic(GameObserver::ID, observer);
        for (const std::string& action :
             {SlotCommonActionsCreator::START_FREE_GAMES_ACTION,
              SlotCommonActionsCreator::START_SPINNING_ACTION, A::SHOW_GAMBLE_RESULT_ACTION,
              A::ON_GAMBLE_RED_BLACK_SELECTED, A::ANIMATE_GAMBLE_RESULT}) {
            logics()->defineExternalLogicAction(action, GameObserver::ID);
        }
        if (row.feature) {
            logics()->defineExternalLogicAction(*row.feature, GameObserver::ID);
        }
    }

    online::mvc::client::logic::LogicFactoryC* logics() const {
        return app->host()->getMainInit()->frameworkFactories().logicFactory.get();
    }
    common::logic::BrivaneGambleLogic& gamble() const {
        return dynamic_cast<common::logic::BrivaneGambleLogic&>(
            *logics()->getLogicInstance(common::logic::BrivaneLogicCreator::GAMBLE_LOGIC_ID));
    }
    bool offered() const { return gamble().state() == common::logic::BrivaneGambleLogic::STATE_GAMBLE_OFFER; }
    // An offer that waits for the player, not one that plays back a stored choice.
    bool offeredToThePlayer() const { return offered() && !gamble().playsBackStoredChoice(); }
    void playColour(std::int32_t colour) {
        app->invoke(A::GAMBLE_PLAY_RED_BLACK, std::make_shared<platform::Number>(colour));
    }
    int freeGamesStarted() const { return observer->seen[SlotCommonActionsCreator::START_FREE_GAMES_ACTION]; }

    // Turns the app until the condition holds, reading the server's log as it goes.
    bool runUntil(const std::function<bool()>& condition) {
        return app->runUntil([&] {
            server->errorsSoFar();
            return condition();
        });
    }

    // Opens the row's game and starts a round from idle, until its wager's answer is in; gives the
    // server's credit before the round and the stake the answer names.
    void startRound(std::optional<double>& before, double& stake) {
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_TRUE(runUntil([this] { return app->gameAtIdle(); }));
        before = app->serverCredits();
        ASSERT_TRUE(before);
        app->invoke(A::START);
        ASSERT_TRUE(runUntil([&] { return atCut(Cut::Wagered, 0); }));
        stake = app->gameState().PrimaryWagerResponse()->totalStake();
    }

    // Confirms the notice of the unfinished game and waits for the stored round to start.
    void confirmRestore() {
        ASSERT_TRUE(runUntil([this] { return app->pressRestoreNotice(); }))
            << "no notice of the unfinished game";
        ASSERT_TRUE(runUntil([this] {
            return app->gameState().GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED;
        })) << "the stored round was not played";
    }

    // Plays the round on to its end: at the offers to the player, the row's colours after the
    // restore and then a collect. A refusal's notice is confirmed.
    bool finish() {
        std::size_t played = 0;
        return runUntil([&] {
            noteCreditShown();
            if (app->showsDialog(BET_REJECTED)) {
                ++refusalsShown;
                app->pressDialog(BET_REJECTED);
            } else if (offeredToThePlayer()) {
                if (played < row.playedAfter.size()) {
                    playColour(row.playedAfter[played++]);
                } else {
                    app->invoke(A::GAMBLE_COLLECT);
                }
            }
            return app->gameAtIdle();
        });
    }

    // Plays the round on to idle as finish() does, with the interface the player's again; gives
    // what the server's log, which has no warning, says of it, and the server's credits then.
    void finishAtTheServer(ServerRound& round, std::optional<double>& after) {
        ASSERT_TRUE(finish()) << "the round did not come back to idle: state " << app->gameState().GameState()
                              << ", game " << app->gameState().CurrentGameId().value_or("none") << "\n"
                              << server->errorsSoFar();
        EXPECT_TRUE(app->gameState().interfaceEnabled());
        after = app->serverCredits();
        ASSERT_TRUE(after);
        round = readServerRound(server->errorsSoFar());
        EXPECT_EQ(round.warnings, 0) << server->errorsSoFar();
    }

    // A credit that the panel shows as no figure (an unknown amount is shown blank) is noted.
    void noteCreditShown() {
        const auto gui = app->panel();
        const auto field = gui ? gui->creditValueGui() : nullptr;
        if (field && field->text().find_first_of("0123456789") == std::string::npos) {
            creditsShownBlank.push_back(app->gameState().GameState() + ": \"" + field->text() + "\"");
        }
    }

    // The lobby comes back and shows the credits as its "Credit:" line.
    void expectLobbyShows(double credits) {
        app->goToStartMenu();
        ASSERT_TRUE(runUntil([this] { return app->atLobby(); })) << "the lobby did not come back";
        EXPECT_TRUE(runUntil([&] {
            return app->screenText("userCreditTxt") ==
                   "Credit: " + mobile::view::StartMenuMediator::numberFormat(credits, 2, true, false);
        })) << app->screenText("userCreditTxt");
    }

    // The moment the row ends the app at; freeGame counts the free games started in this start.
    bool atCut(Cut cut, int freeGame) {
        switch (cut) {
        case Cut::Wagered:
            return app->gameState().GameState() == CommonGameStateModel::PRIMARY_GAME_STARTED;
        case Cut::FreeGame:
            return freeGamesStarted() >= freeGame;
        case Cut::GambleOffered:
            return offered();
        case Cut::GambleAnswered:
        case Cut::GambleOfferedAgain: {
            const auto shown = observer->amounts.size();
            if (offered() && observer->colours.size() == shown && shown < row.colours.size()) {
                playColour(row.colours[shown]);
            }
            if (shown < row.colours.size()) {
                return false;
            }
            return cut == Cut::GambleAnswered || (offered() && observer->colours.size() == shown);
        }
        case Cut::Feature:
            return observer->seen[*row.feature] > 0;
        }
        return false;
    }

    platform::random::SeededRandom random{7};
    platform::random::CurrentRandom currentRandom{random};
    static constexpr const char* BET_REJECTED = "Your bet was rejected";

    std::unique_ptr<StartMenuApp> app;
    std::shared_ptr<GambleObserver> observer;
    int refusalsShown = 0;
    std::vector<std::string> creditsShownBlank;
    CutRound row{"", "", {}, Cut::Wagered};
};

class RestoredRoundTest : public RestoreFixture, public ::testing::WithParamInterface<CutRound> {};

TEST_P(RestoredRoundTest, ARoundCutOffIsPlayedOutAfterTheNextSignInAndPaidOnceAtTheServersBalance) {
    ASSERT_TRUE(startServerFor(GetParam()));
    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_TRUE(runUntil([this] { return app->gameAtIdle(); }));
    const auto before = app->serverCredits();
    ASSERT_TRUE(before);
    app->invoke(A::START);
    ASSERT_TRUE(runUntil([&] { return atCut(row.cut, row.freeGame); })) << "the round did not reach its cut";
    const double stake = app->gameState().PrimaryWagerResponse()->totalStake();
    const auto stepsShown = observer->amounts;
    // The app ends here, with nothing more said to the server.
    app.reset();

    if (row.cutAgainAtFreeGame > 0) {
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_NO_FATAL_FAILURE(confirmRestore());
        ASSERT_TRUE(runUntil([&] { return freeGamesStarted() >= row.cutAgainAtFreeGame; }))
            << "the restored round did not reach its second cut";
        app.reset();
    }

    ASSERT_NO_FATAL_FAILURE(startApp());
    ASSERT_NO_FATAL_FAILURE(confirmRestore());
    ServerRound round;
    std::optional<double> after;
    ASSERT_NO_FATAL_FAILURE(finishAtTheServer(round, after)) << "the restored round";
    if (row.cut == Cut::Wagered) {
        EXPECT_GT(round.paid, 0) << "the round cut off had no win";
    }
    EXPECT_EQ(cents(*after), cents(*before - stake + round.paid)) << "the win was not paid once";
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*after)) << "the game shows another credit";
    // The stored free games are played again in order, then the rest of the series.
    EXPECT_EQ(freeGamesStarted(), round.freeGames);
    // The gamble's stored steps are shown again as they were played, then the player's own.
    const auto stored = static_cast<std::ptrdiff_t>(row.colours.size());
    ASSERT_GE(observer->colours.size(), row.colours.size()) << "the stored colours were not played back";
    EXPECT_EQ(std::vector(observer->colours.begin(), observer->colours.begin() + stored), row.colours);
    EXPECT_EQ(std::vector(observer->colours.begin() + stored, observer->colours.end()), row.playedAfter);
    ASSERT_GE(observer->amounts.size(), stepsShown.size());
    EXPECT_EQ(std::vector(observer->amounts.begin(), observer->amounts.begin() + stored), stepsShown)
        << "the stored amounts were not shown again";
    const bool refusing =
        std::find(row.server.begin(), row.server.end(), "--error-command") != row.server.end();
    EXPECT_EQ(refusalsShown, refusing ? 1 : 0) << "the player was not told of the refusal";
    EXPECT_EQ(creditsShownBlank, std::vector<std::string>{}) << "the credit was shown blank";

    // The round is over at the server: the next one plays as any other.
    ASSERT_TRUE(app->playRound()) << "the next round did not play";
    const auto next = app->serverCredits();
    ASSERT_TRUE(next);
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*next));
    expectLobbyShows(*next);
}

class RestoreInAnotherGameTest : public RestoreFixture {};

// The player whose Quintel round was cut off opens Astrevo: Quintel is opened for its restore,
// its round finished and paid there, and the player goes on in it and then in Astrevo.
TEST_F(RestoreInAnotherGameTest, TheUnfinishedGameOpensForItsRestoreWhicheverGameIsChosen) {
    ASSERT_TRUE(startServerFor({"QuintelWin", "9", {"--force", "win"}, Cut::Wagered}));
    std::optional<double> before;
    double stake = 0;
    ASSERT_NO_FATAL_FAILURE(startRound(before, stake));
    app.reset();

    ASSERT_NO_FATAL_FAILURE(startApp("17"));
    EXPECT_EQ(params::MobileParameter::CONTENT_ID, "9") << "the chosen game was opened";
    ASSERT_NO_FATAL_FAILURE(confirmRestore());
    ServerRound round;
    std::optional<double> after;
    ASSERT_NO_FATAL_FAILURE(finishAtTheServer(round, after)) << "the restored round";
    EXPECT_GT(round.paid, 0);
    EXPECT_EQ(cents(*after), cents(*before - stake + round.paid));
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*after));
    ASSERT_TRUE(app->playRound()) << "the player could not go on in the restored game";

    const auto* restored = logics();
    app->goToStartMenu();
    ASSERT_TRUE(runUntil([this] { return app->atLobby(); }));
    ASSERT_TRUE(app->startGame("17")) << "the chosen game did not open after the restore";
    EXPECT_EQ(params::MobileParameter::CONTENT_ID, "17");
    ASSERT_TRUE(runUntil([&] {
        const auto driver = app->host()->getMainInit();
        const auto* now = driver ? driver->frameworkFactories().logicFactory.get() : nullptr;
        return now && now != restored && app->gameAtIdle();
    })) << "the chosen game did not come to idle";
    ASSERT_TRUE(app->playRound());
    const auto last = app->serverCredits();
    ASSERT_TRUE(last);
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*last));
}

INSTANTIATE_TEST_SUITE_P(EightGames, RestoredRoundTest, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return std::string(info.param.name); });

// The server answers the gamble with only what the protocol names of it, in every game with a
// gamble: a won colour played back and another played after it, a lost colour played back, and a
// collect at the restored offer.
const std::vector<CutRound>& bareGambleRows() {
    const std::vector<std::string> bare = {"--bare-gamble"};
    static const std::vector<CutRound> table = {
        gambleRow("QuintelWon", "9", Cut::GambleAnswered, {RED}, {RED}, bare),
        gambleRow("QuintelLost", "9", Cut::GambleAnswered, {BLACK}, {}, bare),
        gambleRow("QuintelCollected", "9", Cut::GambleOffered, {}, {}, bare),
        gambleRow("VelkaraWon", "29", Cut::GambleAnswered, {RED}, {RED}, bare),
        gambleRow("VelkaraLost", "29", Cut::GambleAnswered, {BLACK}, {}, bare),
        gambleRow("VelkaraCollected", "29", Cut::GambleOffered, {}, {}, bare),
        gambleRow("LorimontWon", "30", Cut::GambleAnswered, {RED}, {RED}, bare),
        gambleRow("LorimontLost", "30", Cut::GambleAnswered, {BLACK}, {}, bare),
        gambleRow("LorimontCollected", "30", Cut::GambleOffered, {}, {}, bare),
        gambleRow("HalvaneWon", "6", Cut::GambleAnswered, {RED}, {RED}, bare),
        gambleRow("HalvaneLost", "6", Cut::GambleAnswered, {BLACK}, {}, bare),
        gambleRow("HalvaneCollected", "6", Cut::GambleOffered, {}, {}, bare),
    };
    return table;
}

INSTANTIATE_TEST_SUITE_P(BareGamble, RestoredRoundTest, ::testing::ValuesIn(bareGambleRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// A round played live against the server's bare gamble: the colours played at its offers, then a
// collect.
struct LiveGamble {
    const char* name;
    const char* contentId;
    std::vector<std::int32_t> colours;
};

void PrintTo(const LiveGamble& row, std::ostream* out) {
    *out << row.name;
}

class BareGambleTest : public RestoreFixture, public ::testing::WithParamInterface<LiveGamble> {};

// Each colour's step is shown as played, with its card and the amount the server names, and none
// is taken for a refusal; the credit shown is always a figure, and the round is paid at the
// server's balance, which the lobby then shows too.
TEST_P(BareGambleTest, ALiveGambleAnsweredWithWhatTheProtocolNamesIsPlayedAndPaidAtTheServersBalance) {
    const LiveGamble& live = GetParam();
    ASSERT_TRUE(startServerFor(
        gambleRow(live.name, live.contentId, Cut::GambleOffered, {}, live.colours, {"--bare-gamble"})));
    std::optional<double> before;
    double stake = 0;
    ASSERT_NO_FATAL_FAILURE(startRound(before, stake));
    ServerRound round;
    std::optional<double> after;
    ASSERT_NO_FATAL_FAILURE(finishAtTheServer(round, after));
    EXPECT_EQ(refusalsShown, 0) << "a step was taken for a refusal";
    EXPECT_EQ(observer->colours, live.colours);
    ASSERT_EQ(observer->amounts.size(), live.colours.size()) << "a step's result was not shown";
    if (!live.colours.empty()) {
        ASSERT_TRUE(observer->amounts.back()) << "the last step names no amount";
        EXPECT_EQ(cents(*observer->amounts.back()), cents(round.paid))
            << "the last step shows another amount";
    }
    EXPECT_EQ(creditsShownBlank, std::vector<std::string>{}) << "the credit was shown blank";
    EXPECT_EQ(cents(*after), cents(*before - stake + round.paid)) << "the round was not paid once";
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*after)) << "the game shows another credit";

    ASSERT_TRUE(app->playRound()) << "the next round did not play";
    const auto next = app->serverCredits();
    ASSERT_TRUE(next);
    EXPECT_EQ(cents(app->gameState().CurrentMoney()), cents(*next));
    expectLobbyShows(*next);
}

INSTANTIATE_TEST_SUITE_P(
    BareGamble, BareGambleTest,
    ::testing::Values(LiveGamble{"QuintelWon", "9", {RED}}, LiveGamble{"QuintelLost", "9", {BLACK}},
                      LiveGamble{"QuintelCollected", "9", {}}, LiveGamble{"VelkaraWon", "29", {RED}},
                      LiveGamble{"VelkaraLost", "29", {BLACK}}, LiveGamble{"VelkaraCollected", "29", {}},
                      LiveGamble{"LorimontWon", "30", {RED}}, LiveGamble{"LorimontLost", "30", {BLACK}},
                      LiveGamble{"LorimontCollected", "30", {}}, LiveGamble{"HalvaneWon", "6", {RED}},
                      LiveGamble{"HalvaneLost", "6", {BLACK}}, LiveGamble{"HalvaneCollected", "6", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A round cut off once its wager's answer is in, played at a bet the player chose, and the panel
// of the game started again for its restore.
class RestoredPanelFixture : public RestoreFixture {
protected:
    static constexpr const char* NOTICE = "It will now be completed.";

    std::shared_ptr<components::panel::ICommonPanelGui> panel() const { return app->panel(); }
    std::string shown(const std::shared_ptr<platform::display::TextField>& field) const {
        return field ? field->text() : "";
    }
    std::string betShown() const { return panel() ? shown(panel()->betValueGui()) : ""; }
    // The notice of the unfinished game is shown, and the panel below it has the first money.
    bool noticeOverTheCredit() const {
        return app->showsDialog(NOTICE) && panel() && !shown(panel()->creditValueGui()).empty();
    }
    // Whether the player can press the panel's button.
    static bool enabled(const platform::display::MovieClipPtr& button) {
        return button && button->buttonMode();
    }
    // The wagers the server's log shows it received.
    std::size_t wagersReceived() const {
        const std::string log = server->errorsSoFar();
        std::size_t count = 0;
        for (auto at = log.find("<- GameServices.PrimaryWager "); at != std::string::npos;
             at = log.find("<- GameServices.PrimaryWager ", at + 1)) {
            ++count;
        }
        return count;
    }

    // From idle, the bet up until the BET meter reads the points; false when it never does.
    bool raiseBetTo(int points) {
        for (int step = 0; step < 20 && betShown() != std::to_string(points); ++step) {
            app->invoke(games::slot::common::actions::SlotCommonActionsCreator::BET_UP_ACTION);
        }
        return betShown() == std::to_string(points);
    }

    // The row's round played at the bet of the points and cut once its wager's answer is in; the
    // app is started again, signed in and in the game, with the notice not yet answered. Gives
    // the server's credit before the round and the stake its answer names.
    void cutAtBet(const CutRound& round, int points, std::optional<double>& before, double& stake) {
        ASSERT_TRUE(startServerFor(round));
        ASSERT_NO_FATAL_FAILURE(startApp());
        ASSERT_TRUE(runUntil([this] { return app->gameAtIdle(); }));
        before = app->serverCredits();
        ASSERT_TRUE(before);
        ASSERT_TRUE(raiseBetTo(points)) << "the bet could not be raised to " << points << ": " << betShown();
        app->invoke(A::START);
        ASSERT_TRUE(runUntil([&] { return atCut(Cut::Wagered, 0); }));
        stake = app->gameState().PrimaryWagerResponse()->totalStake();
        ASSERT_EQ(cents(stake), points) << "the server took another stake";
        app.reset();
        ASSERT_NO_FATAL_FAILURE(startApp());
    }
};

struct StakeRow {
    CutRound round;
    // The bet in points, above the game's lowest.
    int bet;
};

void PrintTo(const StakeRow& row, std::ostream* out) {
    *out << row.round.name << " at " << row.bet;
}

class RestoredStakeTest : public RestoredPanelFixture, public ::testing::WithParamInterface<StakeRow> {};

// Under the notice, while the restored round plays and back at idle the BET meter reads the stake
// of the round cut off; the win shown is the one the server pays for that stake, and the next
// round is played at it.
TEST_P(RestoredStakeTest, ARoundCutOffAtARaisedBetIsShownPaidAndLeftAtThatBet) {
    std::optional<double> before;
    double stake = 0;
    ASSERT_NO_FATAL_FAILURE(cutAtBet(GetParam().round, GetParam().bet, before, stake));
    const std::string bet = std::to_string(GetParam().bet);
    ASSERT_TRUE(runUntil([this] { return noticeOverTheCredit(); })) << "no notice of the unfinished game";
    EXPECT_EQ(betShown(), bet) << "under the notice";

    ASSERT_NO_FATAL_FAILURE(confirmRestore());
    EXPECT_EQ(betShown(), bet) << "while the reels turn";
    std::string otherBet;
    double winShown = 0;
    ASSERT_TRUE(runUntil([&] {
        if (betShown() != bet) {
            otherBet = betShown();
        }
        const std::string win = shown(panel()->winValueGui());
        if (!win.empty()) {
            winShown = std::max(winShown, std::stod(win));
        }
        if (offered()) {
            app->invoke(A::GAMBLE_COLLECT);
        }
        return app->gameAtIdle();
    })) << "the restored round did not come back to idle";
    EXPECT_EQ(otherBet, "") << "the BET meter left the round's stake";
    EXPECT_EQ(betShown(), bet) << "at idle";

    const auto after = app->serverCredits();
    ASSERT_TRUE(after);
    const auto round = readServerRound(server->errorsSoFar());
    EXPECT_EQ(round.warnings, 0) << server->errorsSoFar();
    ASSERT_GT(round.paid, 0) << "the round cut off had no win";
    EXPECT_EQ(cents(*after), cents(*before - stake + round.paid)) << "the win was not paid once";
    EXPECT_EQ(std::lround(winShown), cents(round.paid)) << "the win shown is not the one paid for the stake";

    ASSERT_TRUE(app->playRound()) << "the next round did not play";
    EXPECT_EQ(cents(app->gameState().PrimaryWagerResponse()->totalStake()), cents(stake))
        << "the game did not stay at the restored round's bet";
    EXPECT_EQ(betShown(), bet);
}

INSTANTIATE_TEST_SUITE_P(
    RaisedBets, RestoredStakeTest,
    ::testing::Values(StakeRow{{"QuintelWin", "9", {"--force", "win"}, Cut::Wagered}, 100},
                      StakeRow{{"VorrickWin", "12", {"--force", "win"}, Cut::Wagered}, 50}),
    [](const auto& info) { return std::string(info.param.round.name); });

class RestoredRoundPanelTest : public RestoredPanelFixture {};

// Under the notice nothing of the panel can be pressed, by pointer or key; the restored round
// then looks as the round of a wager: spin lit while its reels turn, "GAME OVER" hidden until idle.
TEST_F(RestoredRoundPanelTest, TheRestoredRoundKeepsThePanelAsARoundDoesFromTheNoticeToIdle) {
    std::optional<double> before;
    double stake = 0;
    ASSERT_NO_FATAL_FAILURE(
        cutAtBet({"QuintelWin", "9", {"--force", "win"}, Cut::Wagered}, 50, before, stake));
    // With the first money in, an idle game would have handed its panel to the player.
    ASSERT_TRUE(runUntil([this] { return noticeOverTheCredit(); })) << "no notice of the unfinished game";
    const auto gui = panel();
    for (const auto& button : {gui->spinButtonGui(), gui->autoStartButtonGui(), gui->betPlusButtonGui(),
                               gui->betMinusButtonGui(), gui->winTableButtonGui()}) {
        EXPECT_FALSE(enabled(button)) << button->name() << " under the notice";
    }
    const auto wagersBefore = wagersReceived();
    ASSERT_GT(wagersBefore, 0u) << "the server's log shows not even the wager of the round cut off";
    platform::input::KeyInput keys{app->sharedStage()};
    for (const std::uint32_t key : {platform::input::Keyboard::ENTER, platform::input::Keyboard::SPACE,
                                    platform::input::Keyboard::EQUAL}) {
        keys.keyDown(key);
        keys.keyUp(key);
    }
    // The server answers in order: once it has answered a later request, a wager the keys sent
    // would be in its log.
    ASSERT_TRUE(app->serverCredits());
    EXPECT_EQ(wagersReceived(), wagersBefore) << "a key sent a wager from under the notice";
    EXPECT_EQ(observer->seen[SlotCommonActionsCreator::START_SPINNING_ACTION], 0)
        << "a key spun the reels under the notice";
    EXPECT_EQ(app->gameState().GameState(), CommonGameStateModel::GAME_IDLE);
    EXPECT_EQ(betShown(), "50");
    EXPECT_TRUE(app->showsDialog(NOTICE));

    ASSERT_NO_FATAL_FAILURE(confirmRestore());
    EXPECT_GT(observer->seen[SlotCommonActionsCreator::START_SPINNING_ACTION], 0)
        << "the restored reels stood";
    EXPECT_TRUE(enabled(gui->spinButtonGui())) << "spin is dimmed while the restored reels turn";
    EXPECT_FALSE(gui->gameOverLabelGui()->visible()) << "GAME OVER shows in the restored round";
    bool gameOverInRound = false;
    ASSERT_TRUE(runUntil([&] {
        if (app->gameState().GameState() != CommonGameStateModel::GAME_IDLE &&
            gui->gameOverLabelGui()->visible()) {
            gameOverInRound = true;
        }
        if (offered()) {
            app->invoke(A::GAMBLE_COLLECT);
        }
        return app->gameAtIdle();
    })) << "the restored round did not come back to idle";
    EXPECT_FALSE(gameOverInRound) << "GAME OVER showed before the restored round's end";
    EXPECT_TRUE(gui->gameOverLabelGui()->visible());
    EXPECT_EQ(shown(gui->gameOverLabelGui()), "GAME OVER");
    EXPECT_TRUE(enabled(gui->spinButtonGui()));
}

} // namespace
} // namespace e2e
