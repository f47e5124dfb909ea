/*
 * Builds spin functions that start from rest, with no delay or launch before the move. For a set,
 * the last reel is solved first from its holding time, and the speed found there is then imposed
 * on the other reels, whose holding times follow from their distances. The reels therefore hold at
 * the same speed and differ in when they stop. An empty list of distances is logged and gives an
 * empty result.
 */
#include "reels/slot/spin/RunUpSpinFunctionFactory.h"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/logging/Logger.h"
#include "reels/slot/spin/BasicSpinFunction.h"
#include "reels/slot/spin/MoveFunctionFactory.h"
#include "reels/slot/spin/SwingFunctionFactory.h"
#include "reels/utils/Int32.h"
#include "reels/utils/MathExt.h"

namespace slot::spin {

namespace {
constexpr double CUT_OFF_DISTANCE = 1.0 / 1024;
// The move appends its accelerating phase at index 0 and its holding phase at index 1; the swing
// comes after them.
constexpr std::int32_t HOLDING_PHASE = 1;
const std::string NO_DISTANCES = "Cannot build the spin functions: no spin distances";

const std::shared_ptr<logging::Logger>& logger() {
    static const std::shared_ptr<logging::Logger> instance =
        logging::Logger::getLogger("slot.spin.RunUpSpinFunctionFactory");
    return instance;
}
} // namespace

SpinFunctionPtr RunUpSpinFunctionFactory::createSingle(std::int32_t defaultDistance,
                                                       double acceleratingDuration, double holdingDuration,
                                                       double holdingVelocity, bool createByHoldingVelocity,
                                                       double swingingDuration, double swingValue) {
    SpinPhaseList phases;
    // Must run before the swing, which continues from the holding speed found here and is appended
    // behind these phases.
    const MoveFunctionFactory move(0, 0, defaultDistance, acceleratingDuration, holdingDuration,
                                   holdingVelocity, createByHoldingVelocity, phases);
    SwingFunctionFactory::create(swingingDuration, move.holdingVelocity(), swingValue, CUT_OFF_DISTANCE,
                                 phases);
    return std::make_shared<BasicSpinFunction>(std::move(phases), HOLDING_PHASE, move.defaultDistance(),
                                               move.holdingStartDistance(), move.holdingVelocity());
}

std::vector<SpinFunctionPtr> RunUpSpinFunctionFactory::createSet(std::span<const double> spinDistances,
                                                                 double acceleratingDuration,
                                                                 double holdingDuration,
                                                                 double swingingDuration, double swingValue) {
    if (spinDistances.empty()) {
        logger()->warning(NO_DISTANCES);
        return {};
    }
    const std::size_t last = spinDistances.size() - 1;
    std::vector<SpinFunctionPtr> functions(spinDistances.size());
    // Solved by duration, so the speed argument 0 is not used.
    functions[last] = createSingle(utils::toInt32(spinDistances[last]), acceleratingDuration, holdingDuration,
                                   0, false, swingingDuration, swingValue);
    const double speed = std::abs(functions[last]->holdingVelocity());
    for (std::size_t reel = 0; reel < last; ++reel) {
        // With distances 30 and 60 and both durations 1, the last reel holds at speed 40; reel 0
        // covers 20 while accelerating and then holds for (30 - 20) / 40 = 0.25.
        functions[reel] = createSingle(utils::toInt32(spinDistances[reel]), acceleratingDuration, 0,
                                       speed * utils::MathExt::sign(spinDistances[reel]), true,
                                       swingingDuration, swingValue);
    }
    return functions;
}

} // namespace slot::spin
