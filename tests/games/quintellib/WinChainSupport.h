#pragma once

#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicBase.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonConfigModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/SlotGameOutcome.h"
#include "slotgame/common/models/FreeGameInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quintellib::testing {

// One action that reached the game view.
struct Heard {
    std::string id;
    platform::ObjectPtr model;
};

// Stands where the game view listens: notes every action routed to it.
class ViewProbe : public online::mvc::client::interfaces::logic::LogicBase {
public:
    using LogicBase::LogicBase;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData*) override {
        heard.push_back({actionId, model});
    }
    static std::vector<Heard> heard;
};

// A payline win of the outcome.
struct PaylineWin {
    std::string paylineId;
    std::string comboId = "cherry3";
    double amount = 10;
};

// A slot outcome as the server sends it, built from a few facts.
struct OutcomeFacts {
    std::vector<PaylineWin> lines = {};
    std::optional<double> bonusAmount = std::nullopt;
    // The free games a free-spin won combination awards; none without one.
    std::optional<std::int32_t> freeSpinsWon = std::nullopt;
    // The custom parameter "freeSpins"; none without it.
    std::optional<std::string> freeSpins = std::nullopt;
};

std::shared_ptr<games::slot::common::logic::imp::xmlmodels::SlotGameOutcome>
outcome(const OutcomeFacts& facts);
// Three reels, the paylines 0 to 13 (13 the bonus line: middle, top, middle) and the three-of-a-kind
// combinations "cherry3" and "joker3"; a free-spin configuration when freeGame is set.
std::shared_ptr<games::slot::common::logic::imp::models::SlotCommonConfigModel> config(bool freeGame = false);

// The registry that the logic under test raises its actions through, with every game-view id of
// the Quintel catalogue (or of the one given) routed to the probe.
class WinChainRig {
public:
    // A game's action catalogue, and the ids it sends to the game view besides the layer's.
    struct Catalogue {
        std::function<void(const std::shared_ptr<online::mvc::client::actions::ActionsFactory>&)> configure;
        std::vector<const std::string*> viewIds;
    };

    WinChainRig();
    explicit WinChainRig(const Catalogue& catalogue);
    ~WinChainRig();

    online::mvc::client::interfaces::logic::ILogicFactory* logics() const { return _logics.get(); }
    online::mvc::client::actions::ActionsFactory& actions() const { return *_actions; }
    // The data the state logic injects for a game step.
    online::mvc::client::interfaces::actions::InjectedData
    stepData(const std::shared_ptr<games::slot::common::logic::imp::xmlmodels::SlotGameOutcome>& outcome,
             bool freeGame = false) const;
    // The ids heard since the last call, and their models.
    std::vector<Heard> take();

private:
    std::shared_ptr<online::mvc::client::actions::ActionsFactory> _actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactory> _logics;
};

} // namespace quintellib::testing
