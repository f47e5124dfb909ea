#pragma once

#include "foundation/client/gui/components/LockScreen.h"
#include "mvc/online/mvc/client/interfaces/logic/ILogicFactory.h"

#include <memory>
#include <string>

namespace games::common::mvc::logic {

// Raises the action through the registry; nothing once the logic has ended and forgotten it.
void raiseAction(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                 const std::string& actionId, const platform::ObjectPtr& model);

// A property of the game's state logic, read as injection reads it, for an answer of the server,
// whose action carries no injected data; none without a registry or a state logic.
platform::ObjectPtr
gameStateProperty(const online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                  const std::string& propertyId);

// The registry of a logic that outlives its action: a popup can close, or an answer arrive, after
// the game that made the logic has gone. A registry owned by a shared pointer is watched, so that
// get() answers none once it has gone; any other is taken as it is.
class WatchedRegistry {
public:
    WatchedRegistry() = default;
    explicit WatchedRegistry(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory);

    online::mvc::client::interfaces::logic::ILogicFactory* get() const;

private:
    online::mvc::client::interfaces::logic::ILogicFactory* _plain = nullptr;
    std::weak_ptr<online::mvc::client::interfaces::logic::ILogicFactory> _watched;
};

// Whether an answer of the server named the amount: the answers read an amount that they leave
// out, or give as no number, as not-a-number. A figure shown from an answer that names none stays
// the last one the server gave.
bool amountNamed(double amount);

// Raises ANIMATE_METER_ACTION when animate is set, else SET_METER_ACTION, with a new meter
// model of that type and value and no currency. Nothing without a registry, and nothing for an
// amount that is not named.
void updateMeter(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory, double value,
                 const std::string& type, bool animate);

// A new lock overlay of the size of the content that the stage clip holds (the clip's own size
// for a clip that holds none), for a popup that keeps the game from being played beneath it.
client::gui::components::LockScreenPtr
contentLockScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& stage);

} // namespace games::common::mvc::logic
