#pragma once

#include "client/gui/components/LockScreen.h"
#include "online/mvc/client/interfaces/logic/ILogicFactory.h"

#include <memory>
#include <string>

namespace games::common::mvc::logic {

// Raises the action through the registry; nothing once the logic has ended and forgotten it.
void raiseAction(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                 const std::string& actionId, const platform::ObjectPtr& model);

// The registry held weakly, for a logic that outlives its action: a popup can close, or an answer
// arrive, after the game that made the logic has gone. Empty for a registry not owned by a
// shared pointer.
std::weak_ptr<online::mvc::client::interfaces::logic::ILogicFactory>
weakRegistry(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

// Raises ANIMATE_METER_ACTION when animate is set, else SET_METER_ACTION, with a new meter
// model of that type and value and no currency. Nothing without a registry.
void updateMeter(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory, double value,
                 const std::string& type, bool animate);

// A new lock overlay of the size of the content that the stage clip holds (the clip's own size
// for a clip that holds none), for a popup that keeps the game from being played beneath it.
client::gui::components::LockScreenPtr
contentLockScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& stage);

} // namespace games::common::mvc::logic
