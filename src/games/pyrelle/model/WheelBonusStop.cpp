/*
 * Splits the value at '|' and reads both pieces through wholeField, so odd text becomes stop 0,
 * not an error. The indexes are not bounded here; GameMediator::bonusWin wraps them onto the
 * strips.
 */
#include "games/pyrelle/model/WheelBonusStop.h"

#include "games/pyrelle/model/WholeField.h"
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterType.h"

namespace pyrelle::model {

WheelBonusStop::WheelBonusStop(
    const games::slot::common::logic::imp::xmlmodels::CustomParameterType* parameter) {
    if (!parameter) {
        return;
    }
    const auto fields = games::slot::common::logic::imp::splitText(parameter->Value, '|');
    leftWheelStop = wholeField(fields[0]);
    rightWheelStop = fields.size() > 1 ? wholeField(fields[1]) : 0;
}

} // namespace pyrelle::model
