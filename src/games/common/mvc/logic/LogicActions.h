#pragma once

#include "client/gui/components/LockScreen.h"
#include "online/mvc/client/interfaces/logic/ILogicFactory.h"

#include <string>

namespace games::common::mvc::logic {

// Raises the action through the registry; nothing once the logic has ended and forgotten it.
void raiseAction(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                 const std::string& actionId, const platform::ObjectPtr& model);

// Raises ANIMATE_METER_ACTION when animate is set, else SET_METER_ACTION, with a new meter
// model of that type and value and no currency. Nothing without a registry.
void updateMeter(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory, double value,
                 const std::string& type, bool animate);

// A new lock overlay of the running content's size, as the host recorded it, for a popup that
// keeps the game from being played beneath it.
client::gui::components::LockScreenPtr contentLockScreen();

} // namespace games::common::mvc::logic
