#include "vorricklib/logic/LogicCreator.h"

#include "online/mvc/client/interfaces/logic/LogicClass.h"
#include "vorricklib/logic/GameStateLogic.h"
#include "vorricklib/logic/WinAnimationLogic.h"

namespace vorricklib::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("vorricklib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("vorricklib.GameStateLogic");
}

} // namespace vorricklib::logic
