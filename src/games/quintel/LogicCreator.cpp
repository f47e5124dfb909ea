#include "quintel/LogicCreator.h"

#include "online/mvc/client/interfaces/logic/LogicClass.h"
#include "quintel/WinAnimationLogic.h"
#include "quintellib/GameStateLogic.h"

namespace quintel {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("quintel.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<quintellib::GameStateLogic>("quintellib.GameStateLogic");
}

} // namespace quintel
