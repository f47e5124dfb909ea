// The slot game layer's round against the devserver executable: a game content with the layer's
// state and win logics and a stub game view, started on the game connection as the host starts
// it, configured by the server's Quintel documents and played round after round.

#include "e2e/DevServerFixture.h"
#include "foundation/client/settings/VariableHolder.h"
#include "gui/client/GuiServicesDouble.h"
#include "gui/client/localization/LocalizationService2.h"
#include "mvc/games/common/mvc/models/CommonGameStateModel.h"
#include "mvc/online/mvc/client/ContentStart.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/ClassSlots.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "mvc/online/mvc/client/views/ViewsFactory.h"
#include "platform/net/IoWaitSupport.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/content/BrivaneCommonContentMovie.h"
#include "slotgame/common/content/BrivaneGameContent.h"
#include "slotgame/common/logic/BrivaneGameStateLogic.h"
#include "slotgame/common/logic/BrivaneLogicCreator.h"
#include "slotgame/common/logic/BrivaneWinAnimationLogic.h"
#include "slotgame/common/logic/StubGameViewSupport.h"
#include "slotgame/common/view/BrivaneViewCreator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using common::actions::BrivaneActionCreator;
using common::logic::BrivaneLogicCreator;
using online::mvc::client::interfaces::logic::LogicClass;
using platform::net::test::runUntil;

constexpr double QUINTEL = 9;
constexpr int ROUNDS = 30;

// Rounded, not cut: 0.57 * 100 is 56.99999999999999 as a double and has to count as 57 cents.
long cents(double amount) {
    return std::lround(amount * 100);
}

// The state logic's interface flag, which the idle chain sets when it hands the game back, and
// the money of each round: the server's balance with its accepted wager, the stake, and the money
// accounted at its end.
class ObservedStateLogic : public common::logic::BrivaneGameStateLogic {
public:
    using BrivaneGameStateLogic::BrivaneGameStateLogic;
    bool interfaceEnabled() const { return uiEnabled; }

    // Entry round - 1 of each list belongs to that round. The first two grow together when a wager
    // is accepted, the third when its win is accounted, so the list sizes also tell how far the
    // series has come.
    std::vector<double> wagerCredits;
    std::vector<double> stakes;
    std::vector<double> accounted;

protected:
    void handlePrimaryWagerResponse(const PrimaryWagerResponsePtr& answer) override {
        // Read before the base class handles the answer, because that handling may move the game
        // on to another state. A null answer, or one that arrives in any other state, is passed on
        // but not recorded.
        const bool expected =
            answer && GameState() == games::common::mvc::models::CommonGameStateModel::PRIMARY_GAME_ESCROW;
        BrivaneGameStateLogic::handlePrimaryWagerResponse(answer);
        if (expected) {
            wagerCredits.push_back(answer->finalCredits());
            stakes.push_back(stakeInMoney());
        }
    }
    // Before the accounting, which in autoplay already starts the next round.
    void accountWin() override {
        // Copied first, since a next round started inside the base call could already change the
        // reported money.
        accounted.push_back(_reportedMoney);
        BrivaneGameStateLogic::accountWin();
    }
};

class RoundLogicCreator : public BrivaneLogicCreator {
public:
    using BrivaneLogicCreator::BrivaneLogicCreator;
    // The base call comes first so that the two assignments after it have the last word on which
    // classes are used.
    void defineGameSpecificLogic() override {
        BrivaneLogicCreator::defineGameSpecificLogic();
        GAME_STATE_LOGIC = LogicClass::of<ObservedStateLogic>("ObservedStateLogic");
        WIN_ANIMATION_LOGIC =
            LogicClass::of<common::logic::BrivaneWinAnimationLogic>("BrivaneWinAnimationLogic");
    }
    // The stub joins the same logic factory as the real logics, which is how the fixture's view()
    // can fetch it by its id.
    void defineLogics() override {
        BrivaneLogicCreator::defineLogics();
        common::testing::StubGameView::define(*_logicFactory);
    }

protected:
    // The stub game view plays the gamble.
    void defineGambleLogic() override {}
};

class RoundContent : public common::content::BrivaneGameContent<BrivaneActionCreator, RoundLogicCreator,
                                                                common::view::BrivaneViewCreator> {
public:
    explicit RoundContent(const std::shared_ptr<platform::display::DisplayObjectContainer>& eventsMovie)
        : BrivaneGameContent(eventsMovie, "SlotRound") {}
};

class RoundGame : public common::content::BrivaneCommonContentMovie {
private:
    // The base class's create<RoundGame>() builds the object, and the constructor is private, so
    // the base needs this access.
    friend class common::content::BrivaneCommonContentMovie;
    // The base gets a function that makes the content, not a finished content, because the movie
    // it is built on is handed in only when the function is called.
    RoundGame()
        : BrivaneCommonContentMovie([](const std::shared_ptr<platform::display::MovieClip>& movie) {
              return std::make_shared<RoundContent>(movie);
          }) {}
};

class EnglishGui : public client::testing::GuiServicesDouble {
public:
    std::string Language() const override { return "en"; }
};

class SlotRoundTest : public e2e::DevServerFixture {
protected:
    // A test that stops before the content start leaves the factories empty, hence the check. The
    // class slots and the base content path are process-wide, so both are put back here; otherwise
    // this test's logic classes and asset folder would reach the tests that run after it.
    ~SlotRoundTest() override {
        if (started.factories.logicFactory) {
            started.factories.logicFactory->destroy();
            started.factories.viewsFactory->destroy();
        }
        online::mvc::client::interfaces::ClassSlots::resetAll();
        client::settings::VariableHolder::getInstance().BaseContentPath(_basePath);
    }

    // The logic factory must exist by now. The cast to a reference throws std::bad_cast if the
    // factory made some other class, so a wrong class slot ends the test at once.
    ObservedStateLogic& state() const {
        return dynamic_cast<ObservedStateLogic&>(
            *started.factories.logicFactory->getLogicInstance(BrivaneLogicCreator::GAME_STATE_LOGIC_ID));
    }
    common::testing::StubGameView& view() const {
        return dynamic_cast<common::testing::StubGameView&>(
            *started.factories.logicFactory->getLogicInstance(common::testing::StubGameView::ID));
    }
    // Both parts are needed: the state can already read GAME_IDLE while the idle chain has not yet
    // handed the interface back, and an action sent then would come too early.
    bool atIdle() const {
        return state().GameState() == games::common::mvc::models::CommonGameStateModel::GAME_IDLE &&
               state().interfaceEnabled();
    }

    online::mvc::client::ContentStart started;

private:
    // The initializer runs as the fixture is built, before the test body sets its own path, so it
    // holds the value to go back to.
    std::optional<std::string> _basePath = client::settings::VariableHolder::getInstance().BaseContentPath();
};

// Thirty games in one autoplay series: with autoplay on every gamble offer is declined at the
// server and the series goes on. Each accepted wager must find the server's balance at the money
// accounted for the round before, less the stake.
TEST_F(SlotRoundTest, ThirtySeededRoundsWithFreeGamesInAutoplayKeepTheServersBalance) {
    ASSERT_TRUE(startServer({"--force", "freegames"}));
    auto& host = newDriver();
    e2e::GameChoice quintel;
    quintel.contentId = QUINTEL;
    quintel.configuredContentId = QUINTEL;
    ASSERT_TRUE(host.openGame(quintel)) << host.failure();

    // The texts and the asset path are in place before ContentStart::run, so that the content
    // finds them from its first step.
    client::localization::LocalizationService2::provideToServiceFactories();
    client::settings::VariableHolder::getInstance().BaseContentPath(std::string(VELBROOK_ASSETS) + "/");
    auto root = common::content::BrivaneCommonContentMovie::create<RoundGame>();
    started = online::mvc::client::ContentStart::run(root->getContent(), host.gameConnection()->factory(),
                                                     std::make_shared<EnglishGui>(), nullptr, root);
    // atIdle() follows the factory pointer without a check of its own, so the test must stop here
    // if the start gave none.
    ASSERT_TRUE(started.factories.logicFactory);
    ASSERT_TRUE(runUntil(context(), [&] { return atIdle(); })) << "the game did not come to idle";
    ASSERT_TRUE(state().BaseSlotConfigModel());
    auto server = host.credits();
    ASSERT_TRUE(server) << host.failure();
    // The game and the server must agree before the first wager, or every later difference would
    // be off by the same amount.
    EXPECT_EQ(cents(state().reportedMoney()), cents(*server));
    double before = *server;

    // The number of games travels as the action's model; the check after it confirms that the
    // series took over that number.
    started.factories.actionsFactory->invokeAction(BrivaneActionCreator::AUTO_START,
                                                   std::make_shared<platform::Number>(ROUNDS));
    EXPECT_EQ(state().autoplayState().gamesTotal, ROUNDS);
    for (std::size_t round = 1; round <= ROUNDS; ++round) {
        // The condition is tested between turns of the loop. The win is recorded before the next
        // round starts, so at this point the next wager has been sent at most, and its answer is
        // not yet counted in wagerCredits.
        ASSERT_TRUE(runUntil(context(), [&] { return state().accounted.size() >= round; }))
            << "round " << round << " did not end";
        ASSERT_EQ(state().wagerCredits.size(), round);
        // With 100.00 accounted and a stake of 0.50, the accepted wager must report 99.50, that is
        // 10000 - 50 = 9950 cents. Each amount is rounded before the subtraction, so no fraction
        // of a cent is left over.
        EXPECT_EQ(cents(state().wagerCredits[round - 1]), cents(before) - cents(state().stakes[round - 1]))
            << "round " << round;
        // A win of 2.00 in that round makes this 101.50, and the next wager at the same stake must
        // then report 101.00.
        before = state().accounted[round - 1];
    }
    // The last accounting is not yet the end of the series: the game still has to come back to
    // idle, and only then are the autoplay flag and the final money settled.
    ASSERT_TRUE(runUntil(context(), [&] { return atIdle(); })) << "the series did not end at idle";
    EXPECT_FALSE(state().autoplayState().active);
    // Counted again at idle, to show that no further wager followed the thirtieth.
    EXPECT_EQ(state().wagerCredits.size(), static_cast<std::size_t>(ROUNDS));
    server = host.credits();
    ASSERT_TRUE(server) << host.failure();
    EXPECT_EQ(cents(state().CurrentMoney()), cents(*server));
    // Shows that the forced free games really came up, so the balance checks above covered them
    // too.
    EXPECT_GT(view().freeGames, 0);
    EXPECT_EQ(view().gambles, 0);
}

} // namespace
