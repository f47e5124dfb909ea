/*
 * Gathers control changes and sends the page one list at the next frame. A control's signal leads
 * to markDirty(), which sets a flag and hooks a one-time frame listener, and report() then reads
 * every control afresh. Without a stage the flag just stays set until activate() supplies one.
 * Changes may therefore come before activation and are not lost.
 */
#include "reels/ui/external/ExternalPanel.h"

#include "foundation/logging/Logger.h"
#include "platform/app/PageBridge.h"
#include "platform/display/DisplayEvents.h"

namespace ui::external {

namespace {

logging::Logger& logger() {
    static const auto logger = logging::Logger::getLogger("ui.external.ExternalPanel");
    return *logger;
}

} // namespace

ExternalPanel& ExternalPanel::instance() {
    static ExternalPanel panel;
    return panel;
}

void ExternalPanel::addControl(std::uint32_t id, std::shared_ptr<IExternalControl> control) {
    // With two controls held, id 2 is appended, id 1 replaces and id 3 is refused.
    if (!control || id > _controls.size()) {
        logger().warning("Control id " + std::to_string(id) + " refused: ids run from 0 without gaps");
        return;
    }
    if (id == _controls.size()) {
        _controls.push_back(control);
    } else {
        _controls[id] = control;
    }
    control->updateSignal().add([this] { markDirty(); });
    markDirty();
}

void ExternalPanel::activate(const platform::display::StagePtr& stage) {
    if (_stage.lock() != stage) {
        // A listener left on the old stage would make listenForNextFrame() return early, and the
        // new stage would never be hooked.
        _frameListener.clear();
    }
    _stage = stage;
    if (_dirty) {
        listenForNextFrame();
    }
}

void ExternalPanel::reset() {
    _frameListener.clear();
    _stage.reset();
    _dirty = false;
    _controls.clear();
    _states.clear();
}

void ExternalPanel::markDirty() {
    if (_dirty) {
        return;
    }
    _dirty = true;
    listenForNextFrame();
}

void ExternalPanel::listenForNextFrame() {
    const auto stage = _stage.lock();
    if (!stage || !_frameListener.empty()) {
        return;
    }
    _frameListener.add(*stage, platform::display::DisplayEvents::ENTER_FRAME,
                       [this](const platform::events::EventPtr&) { report(); });
}

void ExternalPanel::report() {
    if (!_dirty) {
        return;
    }
    // Flag and listener are cleared before the states are read, so a change signalled from here on
    // asks for another report at a later frame.
    _dirty = false;
    _frameListener.clear();
    _states.clear();
    for (const auto& control : _controls) {
        const auto state = control->state();
        // A control without a state still takes its place as a null entry, since the page tells
        // controls apart by position.
        _states.push_back(state ? std::make_shared<platform::Text>(*state) : nullptr);
    }
    auto& bridge = platform::app::PageBridge::current();
    if (bridge.available()) {
        bridge.call(ON_STATE_UPDATE, {std::make_shared<platform::List>(_states)});
    }
}

} // namespace ui::external
