/*
 * Gives betting tests a running Content without a clip, plus short ways to its bet handlers,
 * manager and data. The constructor starts it on the doubles with 1000 credits and the destructor
 * stops it. Tests build bets here, place them through the manager, and read back the dialogs and
 * wagers that the doubles recorded.
 */
#pragma once

#include "host/client/interfaces/content/Content.h"
#include "host/client/interfaces/content/ContentDoubles.h"
#include "host/client/interfaces/content/betting/ContentBetHandlers.h"
#include "platform/loop/TestScheduler.h"
#include "session/client/interfaces/betting/model/BetType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace client::interfaces::content::betting {

// A started base content on service doubles, with its bookkeeping at the given credits.
struct BettingFixture : ::testing::Test {
    using BetList = BettingManager::BetList;

    // The factory and content are declared last but already exist here, since member initialisers
    // run before the body. Credits are set after the start so that it cannot overwrite them.
    BettingFixture() {
        testing::testScheduler();
        content->startContent(factory);
        credits(1000);
    }
    ~BettingFixture() override { content->stopContent(); }

    // With no bets placed both amounts are equal. Later bets lower only CreditsAfterBet.
    void credits(double amount) {
        data().CurrentCredits = amount;
        data().CreditsAfterBet = amount;
    }
    static ::client::interfaces::betting::model::BetModelPtr
    bet(double stake, const std::string& position = "1", std::optional<std::string> type = std::nullopt) {
        auto made = std::make_shared<::client::interfaces::betting::model::BetModel>();
        made->stake(stake);
        made->position(position);
        made->betType(std::move(type));
        return made;
    }
    // Positions count from 1, so stakes {2, 3} land on positions "1" and "2".
    static BetList bets(const std::vector<double>& stakes) {
        BetList made;
        for (std::size_t index = 0; index < stakes.size(); ++index) {
            made.push_back(bet(stakes[index], std::to_string(index + 1)));
        }
        return made;
    }
    ContentBetHandlers& handlers() { return content->bets(); }
    BettingManager& manager() { return *handlers().Betting(); }
    BettingModel& data() { return manager().BettingData(); }
    const std::vector<gui::ConfigFormModelPtr>& dialogs() const { return factory->guiService->requests; }
    const std::vector<BetList>& wagers() const { return factory->game->wagerBets; }
    static void advance(double ms) { testing::testScheduler().advance(ms); }

    std::shared_ptr<testing::ContentFactoryDouble> factory =
        std::make_shared<testing::ContentFactoryDouble>();
    std::shared_ptr<Content> content = std::make_shared<Content>(nullptr);
};

} // namespace client::interfaces::content::betting
