/*
 * Maps a key code to a panel action by searching the key lists of KeyCommand in turn.
 */
#include "slotgame/components/panel/PanelKeys.h"

#include "slotgame/common/models/KeyCommand.h"

#include <algorithm>
#include <span>
#include <utility>

namespace components::panel {

namespace {

using common::models::KeyCommand;

bool among(std::span<const std::uint32_t> keys, std::uint32_t keyCode) {
    return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}

} // namespace

PanelKey panelKeyOf(std::uint32_t keyCode) {
    // The spans view the key codes without copying them. The first row holding the code wins: a
    // code in both PRIMARY_BUTTON and PAYOUT would give Primary.
    const std::pair<std::span<const std::uint32_t>, PanelKey> table[] = {
        {KeyCommand::PRIMARY_BUTTON, PanelKey::Primary}, {KeyCommand::AUTO_START, PanelKey::AutoStart},
        {KeyCommand::BET_MINUS, PanelKey::BetMinus},     {KeyCommand::BET_PLUS, PanelKey::BetPlus},
        {KeyCommand::WINPLAN, PanelKey::Winplan},        {KeyCommand::PAYOUT, PanelKey::Payout},
    };
    for (const auto& [keys, key] : table) {
        if (among(keys, keyCode)) {
            return key;
        }
    }
    return PanelKey::None;
}

} // namespace components::panel
