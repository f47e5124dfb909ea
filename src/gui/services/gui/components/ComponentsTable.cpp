#include "gui/services/gui/components/ComponentsTable.h"

#include "foundation/client/interfaces/enums/AllComponentsEnum.h"
#include "gui/client/interfaces/gui/ComponentsEnum.h"

#include <algorithm>

namespace services::gui::components {

using client::interfaces::enums::AllComponentsEnum;
using client::interfaces::gui::ComponentsEnum;

namespace {

// Where the key is also the class created, the class column repeats it.
ComponentsTableRow same(const std::string& key, std::string moviePath) {
    return {key, key, std::move(moviePath)};
}

} // namespace

const std::vector<ComponentsTableRow>& ComponentsTable::rows() {
    static const std::vector<ComponentsTableRow> table = {
        same(ComponentsEnum::INFO_BAR, "Components/InfoBarComponent"),
        same(ComponentsEnum::RESULT_SEQUENCE, "Components/RouletteResultSequenceComponent"),
        same(ComponentsEnum::SCREEN_LOCKER, "Components/ScreenLockerComponent"),
        {ComponentsEnum::CHIP_HOLDER, "net.Lumora.online.common.components.chipsHolder.ChipsHolder",
         "Components/ChipsHolderComponent"},
        same(ComponentsEnum::FUNCTIONS_BAR, "Components/FunctionsBarComponent"),
        same(ComponentsEnum::INFO_PANEL, "Components/GameInfoPanelComponent"),
        same(ComponentsEnum::LOGIN_SCREEN, "Components/LoginScreenComponent"),
        same(ComponentsEnum::VIRTUAL_KEYBOARD, "Components/VirtualKeyboardComponent"),
        same(ComponentsEnum::VISUAL_TIMER, "Components/VisualTimerComponent"),
        same(ComponentsEnum::RESTORE_MENU, "Components/RestoreMenuComponent"),
        same(AllComponentsEnum::LIVE_STREAM, "LiveComponents/LiveStreamComponent"),
        same(AllComponentsEnum::HELP, "Components/HelpScreenComponent"),
        same(AllComponentsEnum::OPTIONS, "Components/OptionsScreenComponent"),
        same(ComponentsEnum::STATUS_BAR, "Components/StatusBarComponent"),
        same(ComponentsEnum::NUMERIC_KEYBOARD, "Components/NumericKeyboardComponent"),
        same(ComponentsEnum::CHAT, "Components/ChatComponent"),
        {ComponentsEnum::CARDS_HOLDER, "net.Lumora.online.common.components.cardsHolder.CardsHolder",
         "Components/CardsHolderComponent"},
        {ComponentsEnum::BUTTONS_HOLDER, "net.Lumora.online.common.components.buttonsHolder.ButtonsHolder",
         "Components/ButtonsHolderComponent"},
        same(ComponentsEnum::AVATAR_SETTER, "Components/AvatarSetterComponent"),
        same(AllComponentsEnum::ROULETTE_OPERATION_MONITOR, "LiveComponents/ROM"),
        same(AllComponentsEnum::AUTOMATIC_ROULETTE_OPERATION_MONITOR, "LiveComponents/AROM"),
        same(AllComponentsEnum::BJ_OPERATION_MONITOR, "LiveComponents/BJOM"),
        same(ComponentsEnum::ANNOUMCEMENTS, "Components/AnnouncementComponent"),
        same(ComponentsEnum::PLAYER_WALLET, "Components/PlayerWalletComponent"),
    };
    return table;
}

const ComponentsTableRow* ComponentsTable::find(const std::string& key) {
    const auto& table = rows();
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& row) { return row.key == key; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace services::gui::components
