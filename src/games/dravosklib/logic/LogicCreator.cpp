#include "dravosklib/logic/LogicCreator.h"

#include "dravosklib/logic/GameStateLogic.h"
#include "dravosklib/logic/WinAnimationLogic.h"
#include "online/mvc/client/interfaces/logic/LogicClass.h"

namespace dravosklib::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("dravosklib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("dravosklib.GameStateLogic");
}

} // namespace dravosklib::logic
