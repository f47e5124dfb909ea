/*
 * Names the panel's sounds in one place: each accessor passes a fixed name through get, which adds
 * the library.
 */
#include "slotgame/components/panel/PanelSounds.h"

#include "slotgame/common/view/GameSounds.h"

namespace components::panel {

namespace {
// Hands on the reference GameSounds returns, so no shared pointer is copied on the way.
const platform::sound::SoundPtr& get(const char* name) {
    return common::view::GameSounds::get(PanelSounds::LIBRARY, name);
}
} // namespace

// Requests the same library and name as PanelButton::clickSound.
const platform::sound::SoundPtr& PanelSounds::button() {
    return get("button");
}
const platform::sound::SoundPtr& PanelSounds::betMin() {
    return get("betMin");
}
const platform::sound::SoundPtr& PanelSounds::betMid() {
    return get("betMid");
}
const platform::sound::SoundPtr& PanelSounds::betMax() {
    return get("betMax");
}
const platform::sound::SoundPtr& PanelSounds::autoStartOn() {
    return get("autoStartOn");
}
const platform::sound::SoundPtr& PanelSounds::autoStartOff() {
    return get("autoStartOff");
}
const platform::sound::SoundPtr& PanelSounds::winCountLoop() {
    return get("winCountLoop");
}
const platform::sound::SoundPtr& PanelSounds::winCountEnd() {
    return get("winCountEnd");
}

} // namespace components::panel
