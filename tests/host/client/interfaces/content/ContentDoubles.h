/*
 * Provides doubles for the services that content code reaches through its service factory.
 * Requests are recorded, answered at once or dropped, depending on the service, and
 * ContentFactoryDouble hands the doubles out. Code under test gets them through the factory's
 * getters, while a test uses the concrete members of the same factory to inspect what arrived or
 * to dispatch events. Both sides share the same objects.
 */
#pragma once

#include "comm/client/interfaces/transport/ITransportServices.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "foundation/client/interfaces/storage/IStorageServices.h"
#include "foundation/client/interfaces/storage/event/ReadStorageItemsCompletedEvent.h"
#include "foundation/client/interfaces/storage/event/UpdateItemsCompletedEvent.h"
#include "gui/client/GuiServicesDouble.h"
#include "session/client/interfaces/betting/IBettingServices.h"
#include "session/client/interfaces/game/IGameServices.h"
#include "session/client/interfaces/general/IGeneralServices.h"
#include "session/client/interfaces/money/IMoneyServices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace client::testing {

// Only requests for the current credits are counted; they get no answer, and the other calls leave
// no trace.
class MoneyDouble : public interfaces::money::IMoneyServices {
public:
    std::string getServiceId() const override { return "MoneyServices"; }
    void getCurrentCreditsAsync(const platform::ObjectPtr&) override { ++creditRequests; }
    void addDepositAsync(const platform::ObjectPtr&,
                         const std::shared_ptr<interfaces::money::model::AddDepositModel>&) override {}
    void cashInAsync(const platform::ObjectPtr&,
                     const std::shared_ptr<interfaces::money::model::CashInOutModel>&) override {}
    void cashOutAsync(const platform::ObjectPtr&,
                      const std::shared_ptr<interfaces::money::model::CashInOutModel>&) override {}
    void getExternalCreditsAsync(const platform::ObjectPtr&) override {}

    int creditRequests = 0;
};

class BettingDouble : public interfaces::betting::IBettingServices {
public:
    std::string getServiceId() const override { return "BettingServices"; }
    void makeBetAsync(const platform::ObjectPtr&,
                      const std::shared_ptr<interfaces::betting::model::MakeBetModel>&) override {}
    void betStart(const std::optional<std::string>&) override {}
};

class GameDouble : public interfaces::game::IGameServices {
public:
    std::string getServiceId() const override { return "GameServices"; }
    void primaryWager(const std::vector<interfaces::betting::model::BetModelPtr>&,
                      const std::optional<std::string>&,
                      const interfaces::general::model::GenericParamsModelPtr&) override {}
    // Keeps each wager with the bets it held at that moment.
    void primaryWagerAsync(const std::shared_ptr<interfaces::betting::model::MakeBetModel>& wager,
                           const interfaces::general::model::GenericParamsModelPtr&, bool) override {
        // The wager is kept by pointer, so later changes to it show up here. The separate list of
        // bets is what preserves which bets it held at the time of the call.
        wagers.push_back(wager);
        std::vector<interfaces::betting::model::BetModelPtr> bets;
        // A wager without bets counts as one with an empty list, so wagers and wagerBets stay the
        // same length and match index by index.
        for (const auto& bet : wager->bets().value_or(interfaces::betting::model::BetInfoModel::BetList{})) {
            // An entry of another class becomes null instead of being skipped, which keeps the
            // positions of the bets.
            bets.push_back(std::dynamic_pointer_cast<interfaces::betting::model::BetModel>(bet));
        }
        wagerBets.push_back(std::move(bets));
    }
    void
    primaryGameEnded(const std::shared_ptr<interfaces::game::model::PrimaryGameEndedModel>& model) override {
        gamesEnded.push_back(model);
    }
    void secondaryWager(const std::shared_ptr<interfaces::game::model::SecondaryWagerModel>&) override {}
    void secondaryGameRejected(
        const std::shared_ptr<interfaces::game::model::SecondaryGameRejectedModel>&) override {}
    void
    secondaryGameEnded(const std::shared_ptr<interfaces::game::model::SecondaryGameEndedModel>&) override {}
    bool isTournament() const override { return false; }
    event::BaseEventPtr nextRestoredAnswer() override { return nullptr; }
    void endRestoredRound() override {}

    std::vector<std::shared_ptr<interfaces::betting::model::MakeBetModel>> wagers;
    std::vector<std::vector<interfaces::betting::model::BetModelPtr>> wagerBets;
    std::vector<std::shared_ptr<interfaces::game::model::PrimaryGameEndedModel>> gamesEnded;
};

// Both sends are dropped, so an answer comes only when a test dispatches it on this double.
class GeneralDouble : public interfaces::general::IGeneralServices {
public:
    std::string getServiceId() const override { return "GeneralServices"; }
    void sendInitAsync(const std::optional<std::string>&, const std::optional<std::string>&, double, double,
                       double, double, double, const std::optional<std::string>&,
                       const std::optional<std::string>&, bool) override {}
    void sendKeyExchangeStartAsync(const std::string&) override {}
};

// Keeps items by store and name and answers within the request, as the real storage does.
class StorageDouble : public interfaces::storage::IStorageServices {
public:
    void createItemsAsync(const std::string& correlation,
                          const std::vector<interfaces::storage::StorageItemPtr>& items) override {
        // Creating is the same as updating: an item with the same store and name is replaced, and
        // listeners get UpdateItemsCompletedEvent.
        updateItemsAsync(correlation, items);
    }
    void readItemsMultiAsync(const std::string& correlation, const std::vector<std::string>& names) override {
        std::vector<interfaces::storage::StorageItemPtr> found;
        for (const auto& name : names) {
            // Store and name are joined by a slash, so item "b" of store "a" is kept under "a/b".
            // Names that are not found are left out, so the event can carry fewer items than were
            // asked for, or none.
            if (auto item = items.find(correlation + "/" + name); item != items.end()) {
                found.push_back(item->second);
            }
        }
        // Dispatched before the call returns, so a listener has to be attached before the read is
        // made.
        dispatchEvent(std::make_shared<interfaces::storage::event::ReadStorageItemsCompletedEvent>(found));
    }
    void readItemsAsync(const std::string& correlation, const std::string& name) override {
        // A single read ends in the same event as a multiple one, with a list of at most one item.
        readItemsMultiAsync(correlation, {name});
    }
    void updateItemsAsync(const std::string& correlation,
                          const std::vector<interfaces::storage::StorageItemPtr>& update) override {
        for (const auto& item : update) {
            // The pointer itself is kept, and when a name occurs twice in one update the later
            // item wins.
            items[correlation + "/" + item->Name] = item;
        }
        dispatchEvent(std::make_shared<interfaces::storage::event::UpdateItemsCompletedEvent>());
    }
    // Deleting leaves the items in place and dispatches nothing, so later reads still find them.
    void deleteItemsAsync(const std::string&, const std::string&) override {}
    void deleteItemsMultiAsync(const std::string&, const std::vector<std::string>&) override {}

    std::map<std::string, interfaces::storage::StorageItemPtr> items;
};

// A GUI service that records each popup request and answers by the level of the one shown.
class RecordingGui : public GuiServicesDouble {
public:
    std::optional<std::string> SelfExclusion() const override { return selfExclusion; }
    std::optional<std::string> selfExclusion;
    // A request below the level of the last one shown is refused with -2, while an equal level
    // passes. Refused requests are recorded too and use up a number: levels 3, 4, 3, 4 return 1,
    // 2, -2, 4.
    int showMessage(const interfaces::gui::ConfigFormModelPtr& request) override {
        requests.push_back(request);
        if (request->MessageLevel() < lastLevel) {
            return -2;
        }
        // Nothing in this class lowers the level again, so a test that wants a lower popup to show
        // after a higher one has to reset lastLevel itself.
        lastLevel = request->MessageLevel();
        return static_cast<int>(requests.size());
    }
    int getLastMessageLevel() const override { return lastLevel; }
    // Colour and size are passed on; the rest of the format keeps the defaults of TextFormat.
    platform::display::TextFormat DefaultTextFormat(std::uint32_t colour, double size) const override {
        platform::display::TextFormat format;
        format.color = colour;
        format.size = size;
        return format;
    }
    std::string Language() const override { return language; }
    bool isDemoPlay() const override { return demoPlay; }
    // The clip of the last message shown.
    std::shared_ptr<platform::display::DisplayObject> getMessageReference(int messageId) const override {
        // The clip goes only to the id equal to the number of requests recorded so far; other ids
        // get null. messageClip is also null until a test sets it.
        return messageId == static_cast<int>(requests.size()) ? messageClip : nullptr;
    }
    // Centres the child, at its size when asked, on the 1024 x 768 design.
    platform::display::Point
    calculateChildPosition(const std::shared_ptr<platform::display::DisplayObject>& parent,
                           const std::shared_ptr<platform::display::DisplayObject>& child) const override {
        // The parent does not enter into the result; it is kept so that a test can see which one
        // was passed. A child of 624 x 168 is placed at (200, 300).
        positionedIn = parent;
        return {(1024 - child->width()) / 2, (768 - child->height()) / 2};
    }

    std::vector<interfaces::gui::ConfigFormModelPtr> requests;
    std::shared_ptr<platform::display::DisplayObject> messageClip;
    // Mutable because calculateChildPosition() is const and still has to record its parent.
    mutable std::shared_ptr<platform::display::DisplayObject> positionedIn;
    // Starts below 0, so a first message of level 0 is shown.
    int lastLevel = -1;
    std::string language = "en";
    bool demoPlay = false;
};

// A factory whose every service is a double that a test can dispatch on.
class ContentFactoryDouble : public ServiceFactoryDouble {
public:
    // These two services are handed over through members of the base class, while the others have
    // getters overridden here. The assignment has to be in the body, because the base is
    // constructed before the doubles exist.
    ContentFactoryDouble() {
        general = generalService;
        gui = guiService;
    }
    std::shared_ptr<interfaces::money::IMoneyServices> getMoneyService() override { return money; }
    std::shared_ptr<interfaces::betting::IBettingServices> getBettingService() override { return betting; }
    std::shared_ptr<interfaces::game::IGameServices> getGameService() override { return game; }
    std::shared_ptr<interfaces::storage::IStorageServices> getStorageServices() override { return storage; }
    std::shared_ptr<interfaces::localization::ILocalizationServices> getLocalizationService() override {
        return localization;
    }

    std::shared_ptr<MoneyDouble> money = std::make_shared<MoneyDouble>();
    std::shared_ptr<BettingDouble> betting = std::make_shared<BettingDouble>();
    std::shared_ptr<GameDouble> game = std::make_shared<GameDouble>();
    std::shared_ptr<GeneralDouble> generalService = std::make_shared<GeneralDouble>();
    std::shared_ptr<StorageDouble> storage = std::make_shared<StorageDouble>();
    std::shared_ptr<RecordingGui> guiService = std::make_shared<RecordingGui>();
    // Unlike the other services this one has no double and stays null until a test assigns it.
    std::shared_ptr<interfaces::localization::ILocalizationServices> localization;
};

} // namespace client::testing
