#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/view/impl/CommonTextField.h"
#include "mvc/online/mvc/client/interfaces/actions/FrameworkActionsEnum.h"
#include "mvc/online/mvc/client/interfaces/views/ViewModel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/input/MouseEvent.h"
#include "session/client/interfaces/game/model/SecondaryGameChoiceModel.h"
#include "slotcommon/games/slot/common/actions/SlotCommonActionsCreator.h"
#include "slotcommon/games/slot/common/actions/model/SlotCommonLineObjectsModel.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/views/SlotCommonViewsCreator.h"
#include "slotcommon/games/slot/common/views/SlotViewsSupport.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonButtons.h"
#include "slotcommon/games/slot/common/views/impl/SlotCommonFreeGamesInfo.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonAutoplayMediator.h"
#include "slotcommon/games/slot/common/views/mediators/SlotCommonLinesMediator.h"

#include <gtest/gtest.h>

#include <functional>

namespace games::slot::common::views::mediators {
namespace {

using actions::SlotCommonActionsCreator;
using games::common::mvc::actions::CommonActionsCreator;
using online::mvc::client::interfaces::views::GuiClass;
using online::mvc::client::interfaces::views::GuiConfigModel;
using Ids = std::vector<std::string>;

// A button that shows whether it can be used.
class TestButton : public impl::SlotCommonButton {
public:
    void disable() override { enabled = false; }
    void enable() override { enabled = true; }
    bool enabled = false;
};

class TestText : public games::common::mvc::view::impl::CommonTextField {
public:
    void setText(const std::string& text) override { shown = text; }
    std::string text() const override { return shown; }
    std::string shown;
};

class CountingPanel : public impl::SlotCommonFreeGamesInfo {
public:
    std::int32_t total() const { return _total; }
    std::int32_t current() const { return _current; }
};

GuiConfigModel at(const std::string& id) {
    return GuiConfigModel(id, 0, 0, 0, 0);
}

// Puts test buttons, fields and the panel on placements of their own.
void placeInterface() {
    using C = SlotCommonViewsCreator;
    C::BUTTON_BET_Class = GuiClass::of<TestButton>("TestButton");
    C::AUTOPLAY_BUTTON_Class = C::BUTTON_BET_Class;
    C::INCREASE_BET_BUTTON_Class = C::BUTTON_BET_Class;
    C::DECREASE_BET_BUTTON_Class = C::BUTTON_BET_Class;
    C::GAME_INFO_Class = GuiClass::of<TestText>("TestText");
    C::TOTAL_BET_Class = C::GAME_INFO_Class;
    C::TOTAL_PAYOUT_Class = C::GAME_INFO_Class;
    C::FREE_GAMES_INFO_Class = GuiClass::of<CountingPanel>("CountingPanel");
    C::BUTTON_BET_Config = at("spin_btn");
    C::AUTOPLAY_BUTTON_Config = at("autoplay_btn");
    C::INCREASE_BET_BUTTON_Config = at(C::INCREASE_BET_BUTTON_ID);
    C::DECREASE_BET_BUTTON_Config = at(C::DECREASE_BET_BUTTON_ID);
    C::GAME_INFO_Config = at("info_txt");
    C::TOTAL_BET_Config = at("total_bet_txt");
    C::TOTAL_PAYOUT_Config = at("total_payout_txt");
    C::FREE_GAMES_INFO_Config = at("free_games");
}

// The generic interface on show, with a way to reach its elements and what it raised.
class Interface : public testing::SlotViews {
public:
    // `place` changes the placements before the registry runs.
    explicit Interface(const std::function<void()>& place = {}) {
        placeInterface();
        if (place) {
            place();
        }
        configure();
        show(SlotCommonViewsCreator::SLOT_INTERFACE_VIEW);
    }
    template <typename T> std::shared_ptr<T> element(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(
            view(SlotCommonViewsCreator::SLOT_INTERFACE_VIEW)->getChildByName(id));
    }
    std::shared_ptr<TestButton> spinButton() const { return element<TestButton>("spin_btn"); }
    std::shared_ptr<TestButton> autoplayButton() const { return element<TestButton>("autoplay_btn"); }
    std::shared_ptr<SlotCommonAutoplayMediator> autoplay() const {
        return mediators<SlotCommonAutoplayMediator>(SlotCommonViewsCreator::AUTOPLAY_BUTTON_MEDIATOR_ID)
            .at(0);
    }
    // The actions raised from the mark on, a text or flag model written after the id.
    Ids since(std::size_t from) const {
        Ids raised;
        for (std::size_t i = from; i < views->ids.size(); ++i) {
            std::string entry = views->ids[i];
            if (auto text = std::dynamic_pointer_cast<platform::Text>(views->models[i])) {
                entry += " " + text->value();
            } else if (auto flag = std::dynamic_pointer_cast<platform::Flag>(views->models[i])) {
                entry += flag->value() ? " true" : " false";
            }
            raised.push_back(entry);
        }
        return raised;
    }
    std::size_t mark() const { return views->ids.size(); }
};

class SlotCommonInterfaceMediatorsTest : public ::testing::Test {
protected:
    template <typename T> std::shared_ptr<T> element(const std::string& id) const {
        return slot.element<T>(id);
    }
    std::shared_ptr<TestButton> spinButton() const { return slot.spinButton(); }
    std::shared_ptr<TestButton> autoplayButton() const { return slot.autoplayButton(); }
    std::shared_ptr<SlotCommonAutoplayMediator> autoplay() const { return slot.autoplay(); }
    Ids since(std::size_t from) const { return slot.since(from); }
    std::size_t mark() const { return slot.mark(); }

    Interface slot;
};

TEST_F(SlotCommonInterfaceMediatorsTest, TheSpinButtonNeedsTheInterfaceAndTheMoneyInEitherOrder) {
    const auto& enable = CommonActionsCreator::ENABLE_INTERFACE_ACTION;
    const auto& disable = CommonActionsCreator::DISABLE_INTERFACE_ACTION;
    const auto& enough = CommonActionsCreator::ENOUGH_MONEY_ACTION;
    const auto& short_ = CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION;
    const struct {
        Ids actions;
        bool enabled;
    } cases[] = {
        {{}, false},
        {{enable}, true},
        {{short_, enable}, false},
        {{short_, enable, enough}, true},
        {{enable, short_}, false},
        {{enable, short_, enough}, true},
        {{disable, enough}, false},
        {{enough, enable, disable}, false},
    };
    for (const auto& c : cases) {
        Interface fresh;
        std::string sequence;
        for (const auto& action : c.actions) {
            fresh.raise(action);
            sequence += action + " ";
        }
        EXPECT_EQ(fresh.spinButton()->enabled, c.enabled) << sequence;
    }
}

TEST_F(SlotCommonInterfaceMediatorsTest, ASpinClickLocksTheInterfaceBeforeTheGameStarts) {
    slot.raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    const auto from = mark();
    testing::pointer(*spinButton());
    EXPECT_EQ(since(from),
              (Ids{CommonActionsCreator::DISABLE_INTERFACE_ACTION, CommonActionsCreator::MAKE_BET_ACTION}));
    EXPECT_FALSE(spinButton()->enabled);
    // A disabled button no longer hears the pointer.
    testing::pointer(*spinButton());
    EXPECT_EQ(since(from).size(), 2u);
}

TEST_F(SlotCommonInterfaceMediatorsTest, AutoplayFollowsTheClicksAndSurvivesTheInterfaceLock) {
    const auto from = mark();
    testing::pointer(*autoplayButton());
    EXPECT_TRUE(autoplay()->isActive());
    testing::pointer(*autoplayButton());
    EXPECT_FALSE(autoplay()->isActive());
    EXPECT_EQ(since(from),
              (Ids{CommonActionsCreator::SET_AUTOPLAY_ACTION + " true",
                   CommonActionsCreator::DISABLE_INTERFACE_ACTION, CommonActionsCreator::MAKE_BET_ACTION,
                   CommonActionsCreator::SET_AUTOPLAY_ACTION + " false"}));

    slot.raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    testing::pointer(*autoplayButton());
    slot.raise(CommonActionsCreator::DISABLE_INTERFACE_ACTION);
    EXPECT_TRUE(autoplayButton()->enabled);
    // Replaying a restored game takes the button away without ending autoplay.
    slot.raise(SlotCommonActionsCreator::DISABLE_AUTOPLAY);
    EXPECT_FALSE(autoplayButton()->enabled);
    testing::pointer(*autoplayButton());
    EXPECT_TRUE(autoplay()->isActive());
    slot.raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    testing::pointer(*autoplayButton());
    EXPECT_FALSE(autoplay()->isActive());
}

TEST_F(SlotCommonInterfaceMediatorsTest, TooLittleCreditEndsAutoplayAndSaysSo) {
    slot.raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    testing::pointer(*autoplayButton());
    const auto from = mark();
    slot.raise(CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION);
    EXPECT_FALSE(autoplay()->isActive());
    EXPECT_FALSE(autoplayButton()->enabled);
    EXPECT_FALSE(spinButton()->enabled);
    EXPECT_EQ(element<TestText>("info_txt")->shown, "Not enough credits to play!");
    EXPECT_EQ(since(from), (Ids{CommonActionsCreator::NOT_ENOUGH_MONEY_ACTION,
                                CommonActionsCreator::SET_AUTOPLAY_ACTION + " false"}));

    slot.raise(CommonActionsCreator::ENABLE_INTERFACE_ACTION);
    EXPECT_TRUE(autoplayButton()->enabled);
    EXPECT_FALSE(spinButton()->enabled);
    slot.raise(CommonActionsCreator::ENOUGH_MONEY_ACTION);
    EXPECT_TRUE(spinButton()->enabled);
    EXPECT_EQ(element<TestText>("info_txt")->shown, "Press SPIN to start new game!");
    // The count starts again: the next click turns autoplay on.
    testing::pointer(*autoplayButton());
    EXPECT_TRUE(autoplay()->isActive());
}

TEST_F(SlotCommonInterfaceMediatorsTest, TheBetButtonsStepByTheirIdsAndAnUnknownIdRaisesNothing) {
    auto from = mark();
    testing::pointer(*element<TestButton>(SlotCommonViewsCreator::INCREASE_BET_BUTTON_ID));
    testing::pointer(*element<TestButton>(SlotCommonViewsCreator::DECREASE_BET_BUTTON_ID));
    EXPECT_EQ(since(from),
              (Ids{SlotCommonActionsCreator::BET_UP_ACTION, SlotCommonActionsCreator::BET_DOWN_ACTION}));

    // Without its placement the decrease button stands under the id "undefined".
    Interface unplaced([] { SlotCommonViewsCreator::DECREASE_BET_BUTTON_Config.reset(); });
    auto interfaceView = unplaced.view(SlotCommonViewsCreator::SLOT_INTERFACE_VIEW);
    std::shared_ptr<TestButton> decrease;
    for (int i = 0; i < interfaceView->numChildren(); ++i) {
        auto button = std::dynamic_pointer_cast<TestButton>(interfaceView->getChildAt(i));
        if (button && button->Id() == "undefined") {
            decrease = button;
        }
    }
    ASSERT_TRUE(decrease);
    from = unplaced.mark();
    testing::pointer(*decrease);
    EXPECT_EQ(unplaced.since(from), Ids{});
}

TEST_F(SlotCommonInterfaceMediatorsTest, TotalsShowInCreditsOrCashOnTheirOwnField) {
    auto bet = element<TestText>("total_bet_txt");
    auto payout = element<TestText>("total_payout_txt");
    slot.raise(CommonActionsCreator::SET_DENOMINATION_ACTION, std::make_shared<platform::Number>(0.01));
    slot.raise(CommonActionsCreator::USE_CREDITS_ACTION);
    const struct {
        std::string action;
        std::string amount;
        std::string bet;
        std::string payout;
    } credits[] = {
        {SlotCommonActionsCreator::SET_TOTAL_BET_ACTION, "2.5", "250", ""},
        {SlotCommonActionsCreator::SET_TOTAL_BET_ACTION, "0.123", "12.3", ""},
        {SlotCommonActionsCreator::SET_TOTAL_PAYOUT_ACTION, "4", "12.3", "400"},
    };
    for (const auto& c : credits) {
        slot.raise(c.action, std::make_shared<platform::Text>(c.amount));
        EXPECT_EQ(bet->shown, c.bet) << c.amount;
        EXPECT_EQ(payout->shown, c.payout) << c.amount;
    }
    slot.raise(CommonActionsCreator::USE_CURRENCY_ACTION);
    EXPECT_EQ(bet->shown, "12.3");
    slot.raise(SlotCommonActionsCreator::SET_TOTAL_BET_ACTION, std::make_shared<platform::Text>("0.125"));
    EXPECT_EQ(bet->shown, "0.125");
}

TEST_F(SlotCommonInterfaceMediatorsTest, FreeGamesWonDuringFreeGamesAddToTheTotal) {
    auto panel = element<CountingPanel>("free_games");
    slot.raise(SlotCommonActionsCreator::FREE_GAMES_WON_ACTION, std::make_shared<platform::Number>(10));
    slot.raise(SlotCommonActionsCreator::START_FREE_GAMES_ACTION,
               std::make_shared<logic::imp::models::SlotCommonConfigModel>());
    slot.raise(SlotCommonActionsCreator::NEXT_FREE_GAME_ACTION);
    slot.raise(SlotCommonActionsCreator::FREE_GAMES_WON_ACTION, std::make_shared<platform::Number>(5));
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->total(), 15);
    EXPECT_EQ(panel->current(), 1);
    slot.raise(SlotCommonActionsCreator::END_FREE_GAMES_ACTION);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(panel->total(), 0);
    EXPECT_EQ(panel->current(), 0);
    // The next series counts from 0.
    slot.raise(SlotCommonActionsCreator::FREE_GAMES_WON_ACTION, std::make_shared<platform::Number>(3));
    EXPECT_EQ(panel->total(), 3);
}

TEST_F(SlotCommonInterfaceMediatorsTest, EveryGambleOfferIsDeclinedAtOnceInEitherDisplay) {
    slot.show(SlotCommonViewsCreator::GAMBLE_VIEW);
    for (const auto* display :
         {&CommonActionsCreator::USE_CREDITS_ACTION, &CommonActionsCreator::USE_CURRENCY_ACTION}) {
        slot.raise(*display);
        auto offer = std::make_shared<::client::interfaces::game::model::SecondaryGameChoiceModel>();
        offer->gameId("G7");
        const auto from = mark();
        slot.raise(CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION, offer);
        EXPECT_EQ(since(from), (Ids{CommonActionsCreator::SECONDARY_GAME_CHOICE_ACTION,
                                    CommonActionsCreator::SECONDARY_GAME_REJECTED_ACTION + " G7"}))
            << *display;
    }
}

TEST_F(SlotCommonInterfaceMediatorsTest, HidingAllPaylinesLeavesTheWholeLayerTransparent) {
    slot.show(SlotCommonViewsCreator::LINES_VIEW);
    auto lines = slot.mediators<SlotCommonLinesMediator>(SlotCommonViewsCreator::SLOT_LINE_MEDIATOR_ID).at(0);
    auto picture = lines->GraphicsSource()->bitmapData();
    ASSERT_EQ(picture->width(), 800);
    ASSERT_EQ(picture->height(), 500);
    picture->fillRect({0, 0, 800, 500}, 0xFFFF0000);
    slot.raise(SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION);
    for (int y = 0; y < 500; y += 7) {
        for (int x = 0; x < 800; x += 7) {
            ASSERT_EQ(picture->getPixel32(x, y), 0u) << x << "," << y;
        }
    }
    EXPECT_EQ(picture->getPixel32(799, 499), 0u);
}

TEST_F(SlotCommonInterfaceMediatorsTest, AMarkerDrawsItsLineWhileThePointerRestsOnIt) {
    SlotCommonViewsCreator::LINE_MARK_CONFIGURATION =
        std::vector<GuiConfigModel>{at("marker_7"), at("line_3")};
    SlotCommonViewsCreator(slot.views).configureViews();
    slot.show(SlotCommonViewsCreator::LINE_MARKERS_VIEW);
    auto markers = slot.view(SlotCommonViewsCreator::LINE_MARKERS_VIEW);
    for (const auto& [id, line] :
         std::vector<std::pair<std::string, std::int32_t>>{{"marker_7", 7}, {"line_3", 0}}) {
        auto marker = markers->getChildByName(id);
        ASSERT_TRUE(marker) << id;
        const auto from = mark();
        testing::pointer(*marker, platform::input::MouseEvent::MOUSE_OVER);
        auto request = std::dynamic_pointer_cast<actions::model::SlotCommonLineObjectsModel>(
            slot.views->models.at(from));
        ASSERT_TRUE(request && request->Lines && request->Lines->size() == 1) << id;
        EXPECT_EQ(request->Lines->front()->Id, line) << id;
        EXPECT_EQ(request->Lines->front()->VisabilityTime, 0);
        EXPECT_EQ(request->Lines->front()->LineObjectType, "Line");
        testing::pointer(*marker, platform::input::MouseEvent::MOUSE_OUT);
        EXPECT_EQ(since(from), (Ids{SlotCommonActionsCreator::SHOW_LINES_ACTION,
                                    SlotCommonActionsCreator::HIDE_ALL_PAYLINES_ACTION}));
    }
}

} // namespace
} // namespace games::slot::common::views::mediators
