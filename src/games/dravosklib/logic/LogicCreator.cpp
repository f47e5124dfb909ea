/*
 * Lets the base fill its logic roles first and then assigns two of them anew. In the reverse
 * order, a base assignment to either role would replace the library's class.
 */
#include "games/dravosklib/logic/LogicCreator.h"

#include "games/dravosklib/logic/GameStateLogic.h"
#include "games/dravosklib/logic/WinAnimationLogic.h"
#include "mvc/online/mvc/client/interfaces/logic/LogicClass.h"

namespace dravosklib::logic {

using online::mvc::client::interfaces::logic::LogicClass;

void LogicCreator::defineGameSpecificLogic() {
    BrivaneLogicCreator::defineGameSpecificLogic();
    WIN_ANIMATION_LOGIC = LogicClass::of<WinAnimationLogic>("dravosklib.WinAnimationLogic");
    GAME_STATE_LOGIC = LogicClass::of<GameStateLogic>("dravosklib.GameStateLogic");
}

} // namespace dravosklib::logic
