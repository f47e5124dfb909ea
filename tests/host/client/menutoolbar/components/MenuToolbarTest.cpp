/*
 * Builds a real toolbar 818 wide and checks it from outside: children are looked up on its band,
 * mouse events are dispatched straight to them, and positions, texts and raised events are
 * compared. The fixture records the help and sound events, while chip selections need a listener
 * of their own. Reconfiguring rebuilds the band's content, so buttons, fields and chips have to be
 * looked up again afterwards.
 */
#include "host/client/menutoolbar/components/MenuToolbar.h"

#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/client/interfaces/content/events/ChipSelectedEvent.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::menutoolbar::CommonToolbarConfigurationModel;
using client::menutoolbar::components::ButtonMC;
using client::menutoolbar::components::ChipClip;
using client::menutoolbar::components::MenuChipMap;
using client::menutoolbar::components::MenuToolbar;
using client::menutoolbar::components::StatusField;
using platform::display::DisplayObjectPtr;

namespace {

// Dispatches directly to the object, without hit testing, so the coordinates do not matter. The
// event bubbles, which lets a click on an inner part reach the button or chip around it.
void click(const DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::CLICK, true, 0, 0, false, platform::input::Modifiers{}));
}

void release(const DisplayObjectPtr& target) {
    target->dispatchEvent(std::make_shared<platform::input::MouseEvent>(
        platform::input::MouseEvent::MOUSE_UP, true, 0, 0, false, platform::input::Modifiers{}));
}

class MenuToolbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every event type lands in raised, but only sound events carry a mute flag, so mutes
        // grows only for those.
        for (const auto& type : {"HelpRequest", "HelpAbout", "SoundRequest"}) {
            toolbar->addEventListener(type, [this](const platform::events::EventPtr& event) {
                raised.push_back(event->type());
                if (auto sound =
                        std::dynamic_pointer_cast<client::interfaces::content::events::SoundSelectedEvent>(
                            event)) {
                    mutes.push_back(sound->Mute);
                }
            });
        }
    }
    // Returns null when the band has no button of that name; tests use this to prove that a button
    // is absent.
    std::shared_ptr<ButtonMC> menuButton(const std::string& name) const {
        return std::dynamic_pointer_cast<ButtonMC>(toolbar->band()->getChildByName(name));
    }
    // Collects the fields in the band's child order. Tests rely on this matching the order from
    // left to right: Cash, Bet, Win.
    std::vector<std::shared_ptr<StatusField>> fields() const {
        std::vector<std::shared_ptr<StatusField>> found;
        for (const auto& child : toolbar->band()->children()) {
            if (auto field = std::dynamic_pointer_cast<StatusField>(child)) {
                found.push_back(field);
            }
        }
        return found;
    }
    std::vector<std::shared_ptr<ChipClip>> chips() const {
        std::vector<std::shared_ptr<ChipClip>> found;
        for (const auto& child : toolbar->band()->children()) {
            if (auto chip = std::dynamic_pointer_cast<ChipClip>(child)) {
                found.push_back(chip);
            }
        }
        return found;
    }
    // Entries begin at child 1, as child 0 is not an entry. A sub menu has to be open when this is
    // called.
    std::shared_ptr<ButtonMC> subMenuEntry(int index) const {
        return std::dynamic_pointer_cast<ButtonMC>(toolbar->openSubMenu()->getChildAt(index + 1));
    }
    // Requests chips but sets nothing about buttons, so the band loses its menu buttons. The map
    // receives the entries in the given order.
    void reconfigureWithChips(std::vector<std::pair<std::string, double>> entries) {
        CommonToolbarConfigurationModel request;
        request.setShowChips(true);
        auto map = std::make_shared<MenuChipMap>();
        for (const auto& [color, value] : entries) {
            map->add(color, std::make_shared<platform::Number>(value));
        }
        request.setMenuChips(map);
        toolbar->reconfigureToolbar(request, 818);
    }

    std::shared_ptr<MenuToolbar> toolbar = MenuToolbar::create(818);
    std::vector<std::string> raised;
    std::vector<bool> mutes;
};

// The three fields start at 220, after the buttons, and are 120 apart. The sound button sits 45
// from the right edge: 818 - 45 = 773.
TEST_F(MenuToolbarTest, DefaultBandPlacesButtonsFieldsAndSoundButton) {
    const std::vector<std::pair<std::string, double>> buttons = {{"menu", 0}, {"options", 80}, {"help", 160}};
    for (const auto& [name, x] : buttons) {
        ASSERT_TRUE(menuButton(name)) << name;
        EXPECT_EQ(menuButton(name)->x(), x) << name;
    }
    const auto shown = fields();
    ASSERT_EQ(shown.size(), 3u);
    const std::vector<std::pair<std::string, double>> expected = {{"Cash", 220}, {"Bet", 340}, {"Win", 460}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->name_txt->text(), expected[i].first);
        EXPECT_EQ(shown[i]->x(), expected[i].second);
        EXPECT_EQ(shown[i]->getAmount(), "0");
        EXPECT_EQ(shown[i]->currency_txt->text(), "€");
    }
    EXPECT_EQ(toolbar->soundButton()->x(), 773);
    EXPECT_TRUE(chips().empty());
}

TEST_F(MenuToolbarTest, MenuButtonsOpenAndCloseTheirSubMenus) {
    // Clicks the button's inner listener part, while the later clicks hit the button itself; both
    // must open the menu.
    click(menuButton("menu")->listener_mc);
    ASSERT_TRUE(toolbar->openSubMenu());
    EXPECT_EQ(toolbar->openSubMenu()->x(), 0);
    EXPECT_LT(toolbar->openSubMenu()->y(), 0);
    EXPECT_EQ(subMenuEntry(0)->text_txt->text(), "Exit");

    // A second click on the same button closes its menu, whereas a click on another button
    // replaces the open menu with its own, as the move from x 0 to 80 shows.
    click(menuButton("menu"));
    EXPECT_FALSE(toolbar->openSubMenu());

    click(menuButton("menu"));
    click(menuButton("options"));
    ASSERT_TRUE(toolbar->openSubMenu());
    EXPECT_EQ(toolbar->openSubMenu()->x(), 80);
    EXPECT_EQ(subMenuEntry(0)->text_txt->text(), "About");

    // Help has no sub menu: it closes the open one and raises its request on every click,
    // including when nothing is open.
    click(menuButton("help"));
    EXPECT_FALSE(toolbar->openSubMenu());
    click(menuButton("help"));
    EXPECT_EQ(raised, (std::vector<std::string>{"HelpRequest", "HelpRequest"}));
}

TEST_F(MenuToolbarTest, EntriesCloseTheSubMenuAndRunTheirActions) {
    std::vector<std::string> opened;
    // The hook is static and refers to a local list, so it is cleared again below. Left in place,
    // it would reach a destroyed object in a later test.
    MenuToolbar::openInPage = [&opened](const std::string& address) { opened.push_back(address); };
    click(menuButton("options"));
    click(subMenuEntry(0));
    EXPECT_FALSE(toolbar->openSubMenu());
    click(menuButton("menu"));
    click(subMenuEntry(0));
    EXPECT_FALSE(toolbar->openSubMenu());
    MenuToolbar::openInPage = nullptr;
    EXPECT_EQ(raised, std::vector<std::string>{"HelpAbout"});
    EXPECT_EQ(opened, std::vector<std::string>{MenuToolbar::CLOSE_WINDOW_CALL});
}

// Without buttons the fields move left by 220, from 220, 340, 460 to 0, 120, 240. Chips start at
// 385 and are 36 apart. RedChip stays before BlueChip, so the order is that of insertion, not of
// the alphabet.
TEST_F(MenuToolbarTest, ChipRequestWithoutButtonsMovesFieldsAndAddsChipsInOrder) {
    reconfigureWithChips({{"RedChip", 1}, {"BlueChip", 5}});
    EXPECT_FALSE(menuButton("menu"));
    const auto shown = fields();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->x(), 0);
    EXPECT_EQ(shown[1]->x(), 120);
    EXPECT_EQ(shown[2]->x(), 240);
    const auto placed = chips();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->Id, "chipRedChip");
    EXPECT_EQ(placed[0]->x(), 385);
    EXPECT_EQ(placed[0]->text_txt->text(), "1");
    EXPECT_EQ(placed[1]->Id, "chipBlueChip");
    EXPECT_EQ(placed[1]->x(), 421);
    EXPECT_EQ(placed[1]->text_txt->text(), "5");
}

TEST_F(MenuToolbarTest, ChipRequestsKeepReplaceOrDropTheChips) {
    reconfigureWithChips({{"RedChip", 1}, {"PinkChip", 2}, {"BlueChip", 5}});
    auto placed = chips();
    ASSERT_EQ(placed.size(), 2u);
    // PinkChip creates no chip but still uses up its slot, so the two real chips are 2 * 36 = 72
    // apart.
    EXPECT_EQ(placed[1]->x(), placed[0]->x() + 72) << "an unknown colour keeps its place";

    reconfigureWithChips({});
    EXPECT_EQ(chips().size(), 2u) << "an empty map keeps the chips";

    // A default request does not ask for chips and removes them. This differs from the request
    // above, which asks for chips with an empty map and keeps the existing ones.
    CommonToolbarConfigurationModel noChips;
    toolbar->reconfigureToolbar(noChips, 818);
    EXPECT_TRUE(chips().empty());
}

TEST_F(MenuToolbarTest, ChipClickRaisesSelectionAndEnlargesOnlyThatChip) {
    reconfigureWithChips({{"RedChip", 1}, {"BlueChip", 5}});
    std::vector<std::string> selected;
    toolbar->addChipsListener([&selected](const platform::events::EventPtr& event) {
        auto chip = std::dynamic_pointer_cast<client::interfaces::content::events::ChipSelectedEvent>(event);
        ASSERT_TRUE(chip && chip->ChipModel);
        selected.push_back(chip->ChipModel->Id);
    });
    const auto placed = chips();
    // Clicks the chip's text to show that an inner part selects the whole chip.
    click(placed[0]->text_txt);
    EXPECT_EQ(placed[0]->width(), 40);
    EXPECT_EQ(placed[0]->height(), 40);
    EXPECT_EQ(placed[0]->y(), -16);
    // Selecting the second chip puts the first back from 40 to 36 and from y -16 to -12, so one
    // chip at a time is enlarged.
    click(placed[1]);
    EXPECT_EQ(placed[0]->width(), 36);
    EXPECT_EQ(placed[0]->y(), -12);
    EXPECT_EQ(placed[1]->width(), 40);
    EXPECT_EQ(selected, (std::vector<std::string>{"chipRedChip", "chipBlueChip"}));
}

TEST_F(MenuToolbarTest, MoneyEventsWriteGivenAmountsAndCurrencySymbol) {
    struct Case {
        std::string code;
        std::string symbol;
    };
    // The GBP pass runs on the same toolbar after USD, so it also shows that the earlier dollar
    // sign does not stay.
    for (const auto& [code, symbol] : std::vector<Case>{{"USD", "$"}, {"GBP", "€"}}) {
        client::interfaces::general::event::MoneyInfoChangedEvent event;
        event.betSum = 2;
        event.currency = code;
        toolbar->changeCredits(event);
        // The event sets only a bet sum; credits and win keep their defaults, and those leave the
        // two fields at 0.
        EXPECT_EQ(toolbar->creditField()->getAmount(), "0");
        EXPECT_EQ(toolbar->betField()->getAmount(), "2");
        EXPECT_EQ(toolbar->winField()->getAmount(), "0");
        for (const auto& field : fields()) {
            EXPECT_EQ(field->currency_txt->text(), symbol) << code;
        }
    }
    toolbar->setWin(12.5);
    EXPECT_EQ(toolbar->winField()->getAmount(), "12.5");
}

TEST_F(MenuToolbarTest, SoundButtonFlipsMuteAndPictureOnEveryPress) {
    auto picture = toolbar->soundButton()->picture();
    EXPECT_EQ(picture->shown(), "noSoundN");
    // The presses alternate: the first reports mute and shows soundN, the second reports unmuted
    // and returns to the starting picture. The order of the pairs therefore matters.
    for (const auto& [mute, shown] :
         std::vector<std::pair<bool, std::string>>{{true, "soundN"}, {false, "noSoundN"}}) {
        release(picture);
        click(picture);
        EXPECT_EQ(mutes.back(), mute);
        EXPECT_EQ(picture->shown(), shown);
    }
}

} // namespace
