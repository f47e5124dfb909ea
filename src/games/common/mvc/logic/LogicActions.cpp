/*
 * Small helpers shared by logic classes. Meter updates go through raiseAction, so the test for a
 * missing registry sits in one place.
 */
#include "games/common/mvc/logic/LogicActions.h"

#include "client/settings/VariableHolder.h"
#include "games/common/mvc/actions/CommonActionsCreator.h"
#include "games/common/mvc/models/CommonMeterModel.h"

namespace games::common::mvc::logic {

void raiseAction(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory,
                 const std::string& actionId, const platform::ObjectPtr& model) {
    if (logicFactory) {
        logicFactory->invokeAction(actionId, model);
    }
}

void updateMeter(online::mvc::client::interfaces::logic::ILogicFactory* logicFactory, double value,
                 const std::string& type, bool animate) {
    // Each call makes a fresh model, so a receiver that keeps an earlier one doesn't see it
    // change. With value 12.5 and animate false, SET_METER_ACTION goes out carrying 12.5; with a
    // null registry the model is simply discarded.
    auto meter = std::make_shared<models::CommonMeterModel>();
    meter->Type = type;
    meter->Value = value;
    raiseAction(logicFactory,
                animate ? actions::CommonActionsCreator::ANIMATE_METER_ACTION
                        : actions::CommonActionsCreator::SET_METER_ACTION,
                meter);
}

client::gui::components::LockScreenPtr contentLockScreen() {
    const auto size = client::settings::VariableHolder::getInstance().ContentSize();
    return client::gui::components::LockScreen::create(size.x, size.y);
}

} // namespace games::common::mvc::logic
