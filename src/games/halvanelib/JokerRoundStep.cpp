#include "halvanelib/JokerRoundStep.h"

#include "games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"
#include "halvanelib/TextId.h"

namespace halvanelib {

JokerRoundStep::JokerRoundStep(
    const games::slot::common::logic::imp::xmlmodels::JokerRoundListElement& element)
    : JokerRoundStep(element.JokerPosition, readTextId(element.JokerReelId), element.JokerReelFloor) {}

} // namespace halvanelib
