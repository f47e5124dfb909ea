// Every auto-sized text field whose text changes while its view lives shows each text as a view
// opened with that text shows it: at the largest size that fits the box the art drew, whatever
// text came before. Astrevo's pay table fitted each bet's values to the box the last value had
// shrunk the field to, so after a bet change "30" stood tiny beside "55" and only ever shrank.

#include "games/astrevo/action/ActionCreator.h"
#include "games/astrevo/view/Game.h"
#include "games/astrevo/view/GameMediator.h"
#include "games/quintellib/Constants.h"
#include "mvc/games/common/mvc/CommonMvcDoubles.h"
#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/ManualScheduler.h"
#include "platform/number/NumberText.h"
#include "platform/sound/SilentSoundOutput.h"
#include "platform/tween/CurrentTweenEngine.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotgame/buttonstack/PanelController.h"
#include "slotgame/common/actions/BrivaneActionCreator.h"
#include "slotgame/common/localization/GamesTextsDouble.h"
#include "slotgame/common/logic/BrivaneDenominationLogic.h"
#include "slotgame/common/models/Bet.h"
#include "slotgame/common/models/CommonWinTable.h"
#include "slotgame/common/models/Denomination.h"
#include "slotgame/common/models/GambleOfferSupport.h"
#include "slotgame/common/view/GameArt.h"
#include "slotgame/common/view/GameSounds.h"
#include "slotgame/components/gamble/GambleGui.h"
#include "slotgame/components/gamble/GambleMediator.h"
#include "slotgame/components/panel/BetPerGamePanelMediator.h"
#include "slotgame/components/panel/DrawnPanelGui.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = common::actions::BrivaneActionCreator;
using C = games::common::mvc::actions::CommonActionsCreator;
using games::common::mvc::models::CommonMeterModel;
using platform::display::TextFieldPtr;

// A view with auto-sized fields, opened on its own, that shows an amount of money.
class FittedView {
public:
    // Virtual because the test owns each view through a pointer to this base, and AstrevoPayTable
    // has to destroy its mediator on the way out.
    virtual ~FittedView() = default;
    // Called repeatedly on one view, so an implementation must send a complete new value each time
    // and leave the fields' layout to the mediator.
    virtual void show(double amount) = 0;
    // The order must be the same for every view of a case, since the test compares two views'
    // fields index by index.
    virtual std::vector<TextFieldPtr> fields() const = 0;
};

// Astrevo with the pay table at a bet: each symbol's win is its multiplier of the bet.
class AstrevoPayTable final : public FittedView {
public:
    AstrevoPayTable() {
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
    }
    ~AstrevoPayTable() override { mediator->destroy(); }

    // Takes the bet in currency units. At a bet of 0.5 the first symbol wins 0.6 * 0.5 = 0.3 and
    // the last 18.2 * 0.5 = 9.1, so one call changes the text of the whole column.
    void show(double bet) override {
        games::slot::common::logic::imp::models::SlotCommonConfigModel config;
        auto table = std::make_shared<common::models::CommonWinTable>(config);
        for (const double multiplier : MULTIPLIERS) {
            table->symbolWins.push_back(multiplier * bet);
        }
        mediator->handleAction(astrevo::action::ActionCreator::SET_WINTABLE, table, nullptr);
    }
    std::vector<TextFieldPtr> fields() const override {
        std::vector<TextFieldPtr> values;
        // Walks the symbol ids from 0, the order in which show() fills the table.
        for (std::int32_t id = 0; id < quintellib::Constants::NUM_SYMBOLS; ++id) {
            values.push_back(astrevo::view::Game::textIn(*gui->winplanEntry(id), astrevo::view::Game::value));
        }
        return values;
    }

private:
    // The local server's three-symbol pays, cherry to joker.
    static constexpr double MULTIPLIERS[] = {0.6, 0.9, 1.1, 1.4, 2.3, 2.9, 5.7, 9.1, 18.2};

    // The mediator is given the address of views, so it is declared last: members go in reverse
    // order, and the mediator is gone before the gui and the factory.
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<astrevo::view::Game> gui = astrevo::view::Game::create();
    std::unique_ptr<astrevo::view::GameMediator> mediator = std::make_unique<astrevo::view::GameMediator>();
};

// One meter of a panel drawn from the art class, written through the action the game sends.
class PanelMeter final : public FittedView {
public:
    enum class Meter { Credit, Win, Bet };

    // The class name picks the panel's art, "Panel" or "PanelVertical". In the initializer, the
    // inner meter is the parameter and the outer one the member.
    PanelMeter(const std::string& className, Meter meter)
        : view(std::make_shared<components::panel::DrawnPanelGui>(className)), meter(meter) {
        view->startMVC(&views);
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(view);
    }

    // The bet has an action of its own and is sent in points, while credit and win share one
    // action, told apart by Type, and are sent as money.
    void show(double money) override {
        if (meter == Meter::Bet) {
            auto bet = std::make_shared<common::models::Bet>();
            // Needs the denomination that SetUp installs. With it, 0.1 in money is 10 points and
            // 10 is 1000.
            bet->stakeInPoints = common::logic::BrivaneDenominationLogic::denomination->moneyToPoints(money);
            mediator->handleAction(A::SET_BET_ACTION, bet, nullptr);
            return;
        }
        auto model = std::make_shared<CommonMeterModel>();
        model->Type = meter == Meter::Credit ? CommonMeterModel::CREDIT_METER : CommonMeterModel::WIN_METER;
        model->Value = money;
        mediator->handleAction(C::SET_METER_ACTION, model, nullptr);
    }
    std::vector<TextFieldPtr> fields() const override {
        switch (meter) {
        case Meter::Credit:
            return {view->creditValueGui()};
        case Meter::Win:
            return {view->winValueGui()};
        case Meter::Bet:
            return {view->betValueGui()};
        }
        // The switch handles each Meter value; this return covers the path after it that the
        // compiler still sees.
        return {};
    }

private:
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<components::panel::DrawnPanelGui> view;
    std::unique_ptr<components::panel::BetPerGamePanelMediator> mediator =
        std::make_unique<components::panel::BetPerGamePanelMediator>();
    Meter meter;
};

// The gamble offering four times the amount on a win and the amount on a safety.
class GambleOffer final : public FittedView {
public:
    GambleOffer() {
        mediator->setViewFactory(&views);
        mediator->setGuiInstance(gui);
        mediator->handleAction(A::SET_PANEL_CONTROLLER, std::make_shared<buttonstack::PanelController>(),
                               nullptr);
    }

    // Both texts change in one step: an amount of 9999.99 offers 39999.96 on a win and 9999.99 on
    // a safety.
    void show(double amount) override {
        mediator->handleAction(A::ANIMATE_GAMBLE_OFFER, common::testing::gambleOffer(4 * amount, amount),
                               nullptr);
    }
    std::vector<TextFieldPtr> fields() const override { return {gui->gambleWinGui(), gui->gambleLooseGui()}; }

private:
    games::common::mvc::testing::ViewsFactoryDouble views;
    std::shared_ptr<components::gamble::GambleGui> gui = components::gamble::GambleGui::create();
    std::unique_ptr<components::gamble::GambleMediator> mediator =
        std::make_unique<components::gamble::GambleMediator>();
};

// One row of the test: how to open a view, and the amounts to send through it in turn.
struct Case {
    std::string name;
    // Called once for the view that lives through all amounts and again for each amount, so it
    // must build a new view every time.
    std::function<std::unique_ptr<FittedView>()> open;
    // In currency units; each longer or shorter than the one before.
    std::vector<double> amounts;
};

// The lambda copies its arguments because it is stored in a Case and runs long after this call has
// returned. It makes the concrete View, which converts to a pointer to the base.
template <typename View, typename... Args> std::function<std::unique_ptr<FittedView>()> opener(Args... args) {
    return [=] { return std::make_unique<View>(args...); };
}

class FittedTextsTest : public ::testing::Test {
protected:
    // The art folder, sound output and denomination are process-wide and have to be in place
    // before a case opens its first view.
    void SetUp() override {
        common::view::GameArt::setFolder(std::string(VELBROOK_ASSETS) + "/art");
        common::view::GameSounds::setFolder(std::string(VELBROOK_ASSETS) + "/sounds");
        platform::sound::SoundOutput::install(&sounds);
        common::logic::BrivaneDenominationLogic::denomination =
            std::make_shared<common::models::Denomination>(100);
    }
    // Withdraws the sound output while the fixture's sounds member still exists, so that no
    // pointer to it is left behind for later tests.
    void TearDown() override {
        platform::sound::SoundOutput::install(nullptr);
        common::logic::BrivaneDenominationLogic::denomination.reset();
    }

    // Declared ahead of the members that are built on it, so it also outlives them. The test never
    // advances this clock: the fields are compared as they stand right after the action.
    platform::loop::ManualScheduler scheduler;
    platform::loop::CurrentScheduler currentScheduler{scheduler};
    platform::tween::TweenEngine engine{scheduler};
    platform::tween::CurrentTweenEngine currentEngine{engine};
    platform::sound::SilentSoundOutput sounds;
    std::shared_ptr<common::testing::GamesTextsDouble> texts = common::testing::GamesTextsDouble::install({});
};

// One view runs through all amounts of a case, and for each amount a second view is opened that
// has shown nothing else. The second is the yardstick, so no font sizes or coordinates are written
// down here, and a change of the art needs no change of the test.
TEST_F(FittedTextsTest, EachTextIsLaidOutAsAViewOpenedWithItShowsIt) {
    using Meter = PanelMeter::Meter;
    // Long amounts shrink the text and the short ones after them must let it grow again: 5 follows
    // 99999.99. The closing 10 repeats the first amount, now with every longer text behind it.
    const std::vector<double> meterAmounts = {10, 99999.99, 5, 9999999.99, 10};
    const std::vector<Case> cases = {
        // The bets of 10, 50 and 100 points and back to 10.
        {"Astrevo's pay table", opener<AstrevoPayTable>(), {0.1, 0.5, 1, 0.1}},
        {"the credit meter", opener<PanelMeter>(std::string("Panel"), Meter::Credit), meterAmounts},
        {"the win meter", opener<PanelMeter>(std::string("Panel"), Meter::Win), meterAmounts},
        {"the bet meter", opener<PanelMeter>(std::string("Panel"), Meter::Bet), meterAmounts},
        {"the upright credit meter", opener<PanelMeter>(std::string("PanelVertical"), Meter::Credit),
         meterAmounts},
        {"the upright win meter", opener<PanelMeter>(std::string("PanelVertical"), Meter::Win), meterAmounts},
        {"the upright bet meter", opener<PanelMeter>(std::string("PanelVertical"), Meter::Bet), meterAmounts},
        {"the gamble's win and safety", opener<GambleOffer>(), {1, 9999.99, 1, 99999.99, 0.5}},
    };
    for (const Case& c : cases) {
        const auto running = c.open();
        for (const double amount : c.amounts) {
            running->show(amount);
            // At the third meter amount, for instance, the running view has already shown 10 and
            // 99999.99, while this one shows only 5.
            const auto opened = c.open();
            opened->show(amount);
            const auto shown = running->fields();
            const auto expected = opened->fields();
            // Stops here on a mismatch, because the loop below indexes both lists by the size of
            // one.
            ASSERT_EQ(shown.size(), expected.size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                SCOPED_TRACE(c.name + " at " + platform::number::toString(amount) + ", \"" +
                             expected[i]->text() + "\"");
                // Sizes can be compared only for equal texts, so a difference here ends the test,
                // while the layout checks below all report.
                ASSERT_EQ(shown[i]->text(), expected[i]->text());
                EXPECT_EQ(shown[i]->getTextFormat().size, expected[i]->getTextFormat().size);
                // A text back at its right size can still stand in a box that an earlier text
                // moved or narrowed, so position and extent count as well.
                EXPECT_DOUBLE_EQ(shown[i]->x(), expected[i]->x());
                EXPECT_DOUBLE_EQ(shown[i]->y(), expected[i]->y());
                EXPECT_DOUBLE_EQ(shown[i]->width(), expected[i]->width());
                EXPECT_DOUBLE_EQ(shown[i]->height(), expected[i]->height());
            }
        }
    }
}

} // namespace
