#include "pyrelle/logic/LogicCreator.h"

#include "online/mvc/client/interfaces/logic/LogicClass.h"
#include "pyrelle/logic/GameStateLogic.h"
#include "pyrelle/logic/WinAnimationLogic.h"

namespace pyrelle::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("pyrelle.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("pyrelle.GameStateLogic");
}

} // namespace pyrelle::logic
