#pragma once

#include "comm/client/RecordingTransport.h"
#include "comm/client/queue/CommandQueue.h"
#include "comm/client/transport/dispatcher/Dispatcher.h"
#include "foundation/client/ServiceFactoryDouble.h"
#include "mvc/games/common/mvc/logic/CommonGameStateLogic.h"
#include "mvc/online/mvc/client/actions/ActionsFactory.h"
#include "mvc/online/mvc/client/interfaces/views/IMediatorRegistry.h"
#include "mvc/online/mvc/client/logic/LogicFactoryC.h"
#include "platform/display/DisplayObjectContainer.h"
#include "session/client/game/GameServices.h"
#include "session/client/interfaces/betting/model/BetInfoModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace games::common::mvc::testing {

// One bet of 0.5 EUR, "B1".
std::shared_ptr<client::interfaces::betting::model::MakeBetModel> oneBet();

// The round as a slot layer would play it, the least of it: a bet puts one bet in escrow, the
// accepted wager is stored and starts the primary game, a gamble answer starts the secondary game,
// a declined gamble ends the game, idle and a refused wager end the round. Everything else goes to
// the common class.
class RoundStateLogic : public logic::CommonGameStateLogic {
public:
    using CommonGameStateLogic::CommonGameStateLogic;
    void handleAction(const std::string& actionId, const platform::ObjectPtr& model,
                      const online::mvc::client::interfaces::actions::InjectedData* injectedData) override;

    int rejected = 0;

protected:
    void invokePrimaryWagerAction() override;
};

// Stands in for the views factory: no mediators, a stage, and every action that passes the
// registry's model check written down in the order it was raised.
class ActionTrail : public online::mvc::client::interfaces::views::IMediatorRegistry {
public:
    void invokeMediatorAction(const std::string& actionId, const platform::ObjectPtr& model,
                              const online::mvc::client::interfaces::actions::InjectedData*) override;
    const online::mvc::client::interfaces::views::MediatorInstances*
    getMediatorInstances(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<platform::display::DisplayObjectContainer> StageInstance() const override {
        return stage;
    }

    // Each action as its id; a meter update adds its meter's short name and value
    // ("CommonMVCActions.SetMeter StakeMeter=0.5"), a popup its title and body, a closed popup
    // its pressed button and message type, a text model its text.
    std::vector<std::string> ids;
    std::vector<platform::ObjectPtr> models;
    std::shared_ptr<platform::display::DisplayObjectContainer> stage =
        std::make_shared<platform::display::DisplayObjectContainer>();
};

// A factory whose game-round service is the real one, sending on a recording transport.
class RoundServiceFactory : public client::testing::ServiceFactoryDouble {
public:
    std::shared_ptr<client::interfaces::game::IGameServices> getGameService() override { return game; }
    std::shared_ptr<client::game::GameServices> game;
};

// The common registries with the betting, outcome and round state logics in their slots, over
// the real game-round service. Answers come in as the server's commands under "GameServices".
class CommonRound {
public:
    // Fills the action and logic registries; the common creators with the round's own logics
    // when none is given. A higher layer passes its own creators.
    using Registries =
        std::function<void(const std::shared_ptr<online::mvc::client::actions::ActionsFactory>&,
                           const std::shared_ptr<online::mvc::client::logic::LogicFactoryC>&)>;

    explicit CommonRound(std::shared_ptr<client::interfaces::gui::IGuiServices> gui = nullptr,
                         Registries registries = {});
    ~CommonRound();

    void receive(const std::string& commands);
    // The CommandId of the last command sent.
    std::string lastCommandId() const;
    std::string lastSent() const { return transport->sent.empty() ? "" : transport->sent.back(); }
    void raise(const std::string& actionId, const platform::ObjectPtr& model);
    RoundStateLogic& state() const;
    // The recorded ids from the given position on.
    std::vector<std::string> raisedSince(std::size_t from) const;

    std::shared_ptr<client::testing::RecordingTransport> transport =
        std::make_shared<client::testing::RecordingTransport>();
    std::shared_ptr<RoundServiceFactory> factory = std::make_shared<RoundServiceFactory>();
    std::shared_ptr<ActionTrail> raised = std::make_shared<ActionTrail>();
    std::shared_ptr<online::mvc::client::actions::ActionsFactory> actions;
    std::shared_ptr<online::mvc::client::logic::LogicFactoryC> logics;

private:
    std::shared_ptr<client::queue::CommandQueue> _queue;
    client::transport::dispatcher::Dispatcher _dispatcher;
};

} // namespace games::common::mvc::testing
