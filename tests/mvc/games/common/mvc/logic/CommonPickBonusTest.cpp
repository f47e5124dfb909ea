/*
 * Plays the pick bonus from its start to its end across a mediator, its screen element, the logic
 * and a recorded decision service. A start action makes the mediator show the element, a pick
 * raises a decision, and a new logic passes it to the service. The prize comes back with a wager
 * answer, which the logic turns into a response for the mediator, and that ends the bonus. Views
 * and logics are doubles that record what is raised; the way from mediator to logic is always
 * connected, the way back just where a test sets it up.
 */
#include "mvc/games/common/mvc/logic/CommonPickBonusLogic.h"

#include "foundation/client/LogCapture.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/mediators/CommonPickBonusMediator.h"
#include "session/client/interfaces/decision/IDecisionService.h"

#include <gtest/gtest.h>
#include <ostream>

namespace games::common::mvc::logic {
namespace {

using actions::CommonActionsCreator;
using client::interfaces::decision::model::CheckDecisionModel;
using client::interfaces::decision::model::DecisionModelPtr;
using models::CommonPickBonusModel;
using view::mediators::CommonPickBonusMediator;

class DecisionServiceDouble : public client::interfaces::decision::IDecisionService {
public:
    std::string getServiceId() const override { return "DecisionServices"; }
    // Keeps the game id and decisions of each call in order, so a test can see both what was sent
    // and how often.
    void checkDecision(const std::string& gameId, const std::vector<DecisionModelPtr>& decisions) override {
        sent.emplace_back(gameId, decisions);
    }
    void finalDecision(const std::string&, const std::string&) override {}
    std::vector<std::pair<std::string, std::vector<DecisionModelPtr>>> sent;
};

// A game's logic: the prize comes with the wager answer of the bonus game.
class PrizeLogic : public CommonPickBonusLogic {
public:
    using CommonPickBonusLogic::CommonPickBonusLogic;
    // Static because toLogic creates and destroys the logic itself, leaving the test no instance
    // to set the prize on. Both values have to be set before the wager answer is raised, and they
    // stay until the next test changes them.
    static inline double win = 0;
    static inline std::string data;

protected:
    void handlePrimaryWagerResponse(const client::interfaces::game::model::PrimaryWagerResponseModel& model,
                                    const online::mvc::client::interfaces::actions::InjectedData*) override {
        // The id compared here was stored by an earlier instance, the one that handled the
        // decision, so it has to be kept outside the single logic object. With a plain member a
        // new logic would never recognise its own game's answer.
        if (model.gameId() == _gameId) {
            processPickBonusResponse(win, data);
        }
    }
};

// The element of a game that records what the mediator shows.
class RecordingPickBonus : public view::impl::CommonPickBonus {
public:
    // Counts and leaves out the base version, so the test decides when to pick. The plain element
    // picks as soon as the bonus starts, as the first test shows.
    void intro() override { ++intros; }
    void hideGui() override { ++hides; }
    // Records the arguments and then runs the base version, in contrast to intro and hideGui,
    // which replace it.
    void win(std::int32_t selection, const std::vector<std::int32_t>& values) override {
        shownSelection = selection;
        shownValues = values;
        CommonPickBonus::win(selection, values);
    }
    // Plays the part of a button press. The element must have been given to the mediator before.
    void pick(std::int32_t index) { _buttonCallback(index); }
    int intros = 0;
    int hides = 0;
    std::int32_t shownSelection = -1;
    std::vector<std::int32_t> shownValues;
};

class CommonPickBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        decisions = std::make_shared<DecisionServiceDouble>();
        mediator.setViewFactory(&views);
        // Actions of the mediator reach a fresh logic, as the registry's stateless routing does.
        views.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
            toLogic(id, model);
        };
    }
    // Handles one action with a logic of its own, as the real routing does. The type can be
    // replaced, so that a test can put a game's own logic in place of the common one.
    template <typename Logic = CommonPickBonusLogic>
    void toLogic(const std::string& id, const platform::ObjectPtr& model) {
        Logic logic(&logics);
        logic.setService(std::static_pointer_cast<client::interfaces::decision::IDecisionService>(decisions));
        logic.handleAction(id, model, nullptr);
        logic.destroy();
    }
    std::shared_ptr<CommonPickBonusModel> start(const std::string& gameId) {
        auto model = std::make_shared<CommonPickBonusModel>();
        model->GameId = gameId;
        return model;
    }
    std::shared_ptr<CommonPickBonusModel> prize(double win, std::vector<std::string> possible) {
        auto model = std::make_shared<CommonPickBonusModel>();
        model->Win = win;
        model->PossibleWins = std::move(possible);
        return model;
    }
    std::shared_ptr<client::interfaces::game::model::PrimaryWagerResponseModel>
    wagerAnswer(const std::string& gameId) {
        auto answer = std::make_shared<client::interfaces::game::model::PrimaryWagerResponseModel>();
        answer->gameId(gameId);
        return answer;
    }

    std::shared_ptr<DecisionServiceDouble> decisions;
    testing::LogicFactoryDouble logics;
    testing::ViewsFactoryDouble views;
    // Declared after the doubles, so it is destroyed before the views factory whose address it
    // holds.
    CommonPickBonusMediator mediator;
};

TEST_F(CommonPickBonusTest, CommonElementPicksAtOnceAndTheDecisionGoesOut) {
    auto element = std::make_shared<view::impl::CommonPickBonus>();
    mediator.setGuiInstance(element);
    mediator.handleAction(CommonActionsCreator::PICK_BONUS_START_ACTION, start("PB-7"), nullptr);

    // One action is raised by the mediator alone. The service has its decision by the time
    // handleAction returns, because the double passes the action on directly.
    ASSERT_EQ(views.ids(), std::vector<std::string>{"CommonMVC.PickBonusDecisionAction"});
    ASSERT_EQ(decisions->sent.size(), 1u);
    EXPECT_EQ(decisions->sent[0].first, "PB-7");
    ASSERT_EQ(decisions->sent[0].second.size(), 1u);
    const auto& decision = *decisions->sent[0].second[0];
    EXPECT_EQ(decision.Id, "PickBonus");
    // The plain element picks index 0, and the decision carries that index as text.
    EXPECT_EQ(decision.Hand, "0");
    EXPECT_EQ(decision.Type, "PickBonus");
}

TEST_F(CommonPickBonusTest, WagerAnswerOfAnotherGameDoesNothingAndOfTheSameGameWarns) {
    client::testing::LogCapture log("net.lumora.online.games.common.mvc.logic.CommonPickBonusLogic");
    auto request = std::make_shared<CheckDecisionModel>();
    request->gameId = "PB-8";
    // This logic is gone when the answers arrive, yet its game id still decides: "OTHER" is passed
    // over in silence, while "PB-8" reaches the common handler, which can only warn.
    toLogic(CommonActionsCreator::PICK_BONUS_DECISION_ACTION, request);
    toLogic(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, wagerAnswer("OTHER"));
    EXPECT_TRUE(log.atLevel("WARNING").empty());
    toLogic(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, wagerAnswer("PB-8"));
    EXPECT_EQ(log.atLevel("WARNING"),
              std::vector<std::string>{
                  "WARNING handlePrimaryWagerResponse not implemented in game specific logic, ignorring"});
}

// A row holds the index picked, the denomination, the points expected for the amounts 1, 0.5 and
// 2, and whether the picked amount differs from the win of 0.5. At a denomination of 0.01 the
// amounts become 1 / 0.01 = 100, 0.5 / 0.01 = 50 and 2 / 0.01 = 200.
struct PrizeCase {
    const char* name;
    std::int32_t selection;
    double denomination;
    std::vector<std::int32_t> values;
    bool mismatch;
};

// Listings show a case by its name.
void PrintTo(const PrizeCase& c, std::ostream* out) {
    *out << c.name;
}

class CommonPickBonusPrizeTest : public CommonPickBonusTest,
                                 public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(CommonPickBonusPrizeTest, PrizesBecomePointsAndTheEndCarriesTheStartsGameId) {
    const auto& c = GetParam();
    client::testing::LogCapture log(
        "net.lumora.online.games.common.mvc.view.mediators.CommonPickBonusMediator");
    auto element = std::make_shared<RecordingPickBonus>();
    mediator.setGuiInstance(element);
    // Handing over the element hides it once. The count of 2 at the end is this call and the one
    // that follows the prize.
    EXPECT_EQ(element->hides, 1);
    // Comes before the prize, since the points are worked out from the denomination. The last row
    // sends 0, which has to give zeros and not a division by zero.
    mediator.handleAction(CommonActionsCreator::SET_DENOMINATION_ACTION,
                          std::make_shared<platform::Number>(c.denomination), nullptr);
    mediator.handleAction(CommonActionsCreator::PICK_BONUS_START_ACTION, start("PB-9"), nullptr);
    EXPECT_EQ(element->intros, 1);
    // Sends the decision and with it stores "PB-9", without which the wager answer below would be
    // passed over.
    element->pick(c.selection);

    // The prize comes from the game's logic with the wager answer, under whatever game id.
    PrizeLogic::win = 0.5;
    // The possible wins are one text, split at the bars. Index 1 is 0.5 and equals the win; index
    // 0 is 1 and does not.
    PrizeLogic::data = "1|0.5|2";
    // Connects the way back, so the response raised by the logic reaches the mediator within the
    // same call and everything below can be checked directly.
    logics.onRaise = [this](const std::string& id, const platform::ObjectPtr& model) {
        mediator.handleAction(id, model, nullptr);
    };
    toLogic<PrizeLogic>(CommonActionsCreator::PRIMARY_WAGER_RESPONSE_ACTION, wagerAnswer("PB-9"));

    ASSERT_EQ(logics.ids(), std::vector<std::string>{"CommonMVC.PickBonusDecisionResponseAction"});
    auto response = std::dynamic_pointer_cast<CommonPickBonusModel>(logics.raised[0].second);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->GameId, "PB-9");
    EXPECT_EQ(element->shownSelection, c.selection);
    EXPECT_EQ(element->shownValues, c.values);
    // A pick that does not match the win gives one SEVERE line, but the values are still shown and
    // the bonus still ends. With denomination 0 all values are 0, so no difference is reported.
    EXPECT_EQ(log.atLevel("SEVERE").size(), c.mismatch ? 1u : 0u);
    EXPECT_EQ(element->hides, 2);
    // Looks at the last entry, because the decision raised by the pick is in the same list before
    // it.
    ASSERT_EQ(views.ids().back(), "CommonMVC.PickBonusEndAction");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Text>(views.raised.back().second)->value(), "PB-9");
}

// The names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CommonPickBonusPrizeTest,
                         ::testing::Values(PrizeCase{"PickedTheAward", 1, 0.01, {100, 50, 200}, false},
                                           PrizeCase{"PickedAnotherAmount", 0, 0.01, {100, 50, 200}, true},
                                           PrizeCase{"NoDenomination", 1, 0, {0, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommonPickBonusModelTest, EmptyDataGivesOneEmptyPossibleWin) {
    // The using declarations open the inherited constructor and the protected method, so the
    // splitting can be tested without a wager answer or a service.
    class Splitter : public CommonPickBonusLogic {
    public:
        using CommonPickBonusLogic::CommonPickBonusLogic;
        using CommonPickBonusLogic::processPickBonusResponse;
    };
    testing::LogicFactoryDouble logics;
    Splitter logic(&logics);
    logic.processPickBonusResponse(0, "");
    // at() throws when nothing was raised, where an index would be undefined. Splitting an empty
    // text gives one empty entry and not an empty list, so code that reads the possible wins has
    // to cope with an entry that holds no amount.
    auto response = std::dynamic_pointer_cast<CommonPickBonusModel>(logics.raised.at(0).second);
    EXPECT_EQ(response->PossibleWins, std::vector<std::string>{""});
}

} // namespace
} // namespace games::common::mvc::logic
