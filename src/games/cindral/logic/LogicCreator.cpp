/*
 * Fills the registry's role slots with the logic classes that Cindral runs.
 */
#include "games/cindral/logic/LogicCreator.h"

#include "games/cindral/logic/GameStateLogic.h"
#include "games/quellorylib/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace cindral::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    // Must run first: the two assignments after it have to replace whatever the layer put in these
    // slots.
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC =
        LogicClass::of<quellorylib::logic::WinAnimationLogic>("quellorylib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("cindral.GameStateLogic");
}

} // namespace cindral::logic
