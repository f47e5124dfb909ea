/*
 * Checks two ContentRequests helpers without a running content. The first turns chip text of the
 * form name|value;name|value into a toolbar model plus an ordered list of pairs. The second spends
 * a stake by clicking chip sprites and a position sprite, and the test attaches listeners that
 * record each click in order.
 */
#include "host/client/interfaces/content/ContentRequests.h"

#include "host/client/menutoolbar/components/MenuToolbarModels.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using client::interfaces::content::ContentRequests;
using client::menutoolbar::components::MenuChipMap;

namespace {

TEST(ContentRequests, ChipTextGivesTheChipsInOrderAndShowsThem) {
    // The repeated red stays in the pair list, giving three pairs, but the map holds two entries:
    // red keeps its first place and takes the value 2.
    auto request = ContentRequests::chipReconfiguration(std::string("red|1;blue|5;red|2"));
    EXPECT_TRUE(request.model->ShowChips());
    EXPECT_EQ(request.chips,
              (std::vector<std::pair<std::string, double>>{{"red", 1}, {"blue", 5}, {"red", 2}}));
    auto map = std::dynamic_pointer_cast<MenuChipMap>(request.model->MenuChips());
    ASSERT_TRUE(map);
    ASSERT_EQ(map->entries.size(), 2u) << "a later entry of the same name replaces the value";
    EXPECT_EQ(map->entries[0].first, "red");
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Number>(map->entries[0].second)->value(), 2);
    EXPECT_EQ(map->entries[1].first, "blue");

    for (const auto& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto empty = ContentRequests::chipReconfiguration(none);
        EXPECT_FALSE(empty.model->ShowChips());
        EXPECT_FALSE(empty.model->MenuChips());
    }
}

TEST(ContentRequests, AutobetClicksTheLargestFittingChipThenThePosition) {
    struct Case {
        std::vector<double> chips;
        double stake;
        std::vector<std::string> clicks;
    };
    // A stake of 17 goes down by 10, 5, 1 and 1. A stake of 0.5 is below the smallest chip, and a
    // chip of 0 could never reduce the stake, so neither clicks anything.
    const std::vector<Case> cases = {
        {{1, 5, 10},
         17,
         {"chip10_mc", "position", "chip5_mc", "position", "chip1_mc", "position", "chip1_mc", "position"}},
        {{1}, 0.5, {}},
        {{}, 3, {}},
        {{0}, 3, {}},
        {{2, 7}, 7, {"chip7_mc", "position"}}};
    for (const auto& c : cases) {
        auto main = std::make_shared<platform::display::Sprite>();
        std::vector<std::string> clicks;
        auto record = [&clicks](const std::string& name) {
            return [&clicks, name](const platform::events::EventPtr&) { clicks.push_back(name); };
        };
        // A sprite for chip 0 exists too, so the empty result for chips {0} does not come from a
        // missing child.
        for (double value : {0.0, 1.0, 2.0, 5.0, 7.0, 10.0}) {
            auto chip = std::make_shared<platform::display::Sprite>();
            const std::string name = "chip" + std::to_string(static_cast<int>(value)) + "_mc";
            chip->setName(name);
            chip->addEventListener(platform::input::MouseEvent::CLICK, record(name));
            main->addChild(chip);
        }
        auto position = std::make_shared<platform::display::Sprite>();
        position->addEventListener(platform::input::MouseEvent::CLICK, record("position"));
        ContentRequests::omAutobetCycle(*main, position, c.stake, c.chips);
        EXPECT_EQ(clicks, c.clicks) << c.stake;
    }
}

} // namespace
