/*
 * Helpers that the logics share for talking to their registry and for building what a popup or a
 * meter needs. Each accepts a missing registry or stage and then does nothing, answers null or
 * falls back to a size of zero. Meter updates go out through raiseAction, and WatchedRegistry
 * supplies the registry pointer to code that runs after its action has ended.
 */
#include "mvc/games/common/mvc/logic/LogicActions.h"

#include "mvc/games/common/mvc/actions/CommonActionsCreator.h"
#include "mvc/games/common/mvc/logic/CommonLogicCreator.h"
#include "mvc/games/common/mvc/models/CommonMeterModel.h"
#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "mvc/online/mvc/client/logic/LogicFactory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "session/client/interfaces/general/IContentHolder.h"

#include <cmath>

namespace games::common::mvc::logic {

void raiseAction(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                 const std::string& actionId, const platform::ObjectPtr& model) {
    if (logicFactory) {
        logicFactory->invokeAction(actionId, model);
    }
}

platform::ObjectPtr
gameStateProperty(const online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                  const std::string& propertyId) {
    // getLogicInstance is called on the concrete factory, hence the cast; a null registry and one
    // of another type both end as null here.
    const auto* registry = dynamic_cast<const online::mvc::client::logic::LogicFactory*>(logicFactory);
    auto gameState = registry ? registry->getLogicInstance(CommonLogicCreator::GAME_STATE_LOGIC_ID) : nullptr;
    return gameState ? gameState->readProperty(propertyId) : nullptr;
}

WatchedRegistry::WatchedRegistry(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory) {
    if (auto* registry = dynamic_cast<online::mvc::client::logic::LogicFactory*>(logicFactory)) {
        // The lock is empty when no shared pointer owns the factory, and the plain pointer below
        // is then kept instead.
        if (auto owned = registry->weak_from_this().lock()) {
            _watched = owned;
            return;
        }
    }
    _plain = logicFactory;
}

online::mvc::client::interfaces::logic::ILogicFactory* WatchedRegistry::get() const {
    // The result carries no ownership, since the locked pointer is released on return. Ask again
    // at each use rather than keeping it.
    return _plain ? _plain : _watched.lock().get();
}

bool amountNamed(double amount) {
    return !std::isnan(amount);
}

void updateMeter(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory, double value,
                 const std::string& type, bool animate) {
    // Not-a-number stops here, before a model is made, while 0 is a named amount and does reach
    // the meter.
    if (!amountNamed(value)) {
        return;
    }
    auto meter = std::make_shared<models::CommonMeterModel>();
    meter->Type = type;
    meter->Value = value;
    raiseAction(logicFactory,
                animate ? actions::CommonActionsCreator::ANIMATE_METER_ACTION
                        : actions::CommonActionsCreator::SET_METER_ACTION,
                meter);
}

client::gui::components::LockScreenPtr
contentLockScreen(const std::shared_ptr<platform::display::DisplayObjectContainer>& stage) {
    // A null stage also fails this cast, so it needs no test of its own before the fallback at the
    // end.
    if (const auto* holder = dynamic_cast<const client::interfaces::general::IContentHolder*>(stage.get())) {
        if (auto held = std::dynamic_pointer_cast<online::mvc::client::interfaces::content::IContent>(
                holder->heldContent())) {
            return client::gui::components::LockScreen::create(held->getContentWidth(),
                                                               held->getContentHeight());
        }
    }
    // Reached when the clip is no holder, or when what it holds is not an IContent.
    return stage ? client::gui::components::LockScreen::create(stage->width(), stage->height())
                 : client::gui::components::LockScreen::create(0, 0);
}

} // namespace games::common::mvc::logic
