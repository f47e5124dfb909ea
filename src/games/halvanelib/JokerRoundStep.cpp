/*
 * Converts an outcome element into a joker step; only the reel id arrives as text, and an
 * unreadable one becomes reel 0.
 */
#include "games/halvanelib/JokerRoundStep.h"

#include "games/halvanelib/TextId.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/JokerRoundListElement.h"

namespace halvanelib {

JokerRoundStep::JokerRoundStep(
    const games::slot::common::logic::imp::xmlmodels::JokerRoundListElement& element)
    : JokerRoundStep(element.JokerPosition, readTextId(element.JokerReelId), element.JokerReelFloor) {}

} // namespace halvanelib
