/*
 * Translates records of named parts into spin functions, adding phases in the order delay, launch,
 * move, swing, where each part is optional. The end position and speed of the launch are carried
 * into the move, and the latest speed into the swing, so the order of the blocks is also the order
 * of play. A set first builds its reference reel, if it has one, and gives that reel's holding
 * speed to the moves of the others. Broken records raise an exception in the helpers, which the
 * two public methods turn into a warning and an empty result.
 */
#include "reels/slot/spin/SpinFunctionFactory.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/logging/Logger.h"
#include "reels/slot/spin/BasicSpinFunction.h"
#include "reels/slot/spin/DelayPhase.h"
#include "reels/slot/spin/LaunchFunctionFactory.h"
#include "reels/slot/spin/MoveFunctionFactory.h"
#include "reels/slot/spin/SwingFunctionFactory.h"
#include "reels/utils/Int32.h"
#include "reels/utils/MathExt.h"

namespace slot::spin {

namespace {

const std::string INVALID_PARAMETERS = "Cannot build the spin functions: ";

// A parameter record that cannot be built; caught at the factory's boundary.
class InvalidParameters : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double required(const SpinParameters& part, std::string_view partName, std::string_view key) {
    if (const std::optional<double> value = part.number(key)) {
        return *value;
    }
    throw InvalidParameters("the \"" + std::string(partName) + "\" part has no number \"" + std::string(key) +
                            "\"");
}

// Keys with a default are tested by existence: a key that exists is used, whatever its value.
double optional(const SpinParameters& part, std::string_view partName, std::string_view key,
                double fallback) {
    // A key present without a usable number is therefore an error and does not fall back to the
    // default.
    return part.has(key) ? required(part, partName, key) : fallback;
}

const std::shared_ptr<logging::Logger>& logger() {
    static const std::shared_ptr<logging::Logger> instance =
        logging::Logger::getLogger("slot.spin.SpinFunctionFactory");
    return instance;
}

void reportInvalid(const std::string& reason) {
    logger()->warning(INVALID_PARAMETERS + reason);
}

SpinFunctionPtr buildSingle(const SpinParameters& parameters) {
    using F = SpinFunctionFactory;
    SpinPhaseList phases;
    // Stays -1, meaning no holding phase, when there is no move.
    std::int32_t holdingPhase = -1;
    std::int32_t defaultDistance = 0;
    double holdingStartDistance = 0;
    double s0 = 0;
    double v0 = 0;

    if (const SpinParameters::Ptr delay = parameters.part(F::DELAY)) {
        // The delay leaves s0 and v0 at zero, so the launch or move after it begins at the start
        // point.
        phases.push_back(std::make_shared<DelayPhase>(required(*delay, F::DELAY, F::DURATION)));
    }
    if (const SpinParameters::Ptr launchPart = parameters.part(F::LAUNCH)) {
        const LaunchFunctionFactory launch(
            required(*launchPart, F::LAUNCH, F::DURATION), required(*launchPart, F::LAUNCH, F::HEIGHT),
            optional(*launchPart, F::LAUNCH, F::RELEASE, F::DEFAULT_LAUNCH_RELEASE),
            optional(*launchPart, F::LAUNCH, F::FREQUENCY, F::DEFAULT_LAUNCH_FREQUENCY), phases);
        s0 = launch.endDistance();
        v0 = launch.endVelocity();
    }
    if (const SpinParameters::Ptr movePart = parameters.part(F::MOVE)) {
        // The holding duration wins if both keys exist; the holding speed is then not even read.
        const bool byVelocity = !movePart->has(F::HOLDING_DURATION);
        const double holdingDuration = byVelocity ? 0 : required(*movePart, F::MOVE, F::HOLDING_DURATION);
        const double holdingVelocity = byVelocity ? required(*movePart, F::MOVE, F::HOLDING_VELOCITY) : 0;
        const MoveFunctionFactory move(s0, v0, utils::toInt32(required(*movePart, F::MOVE, F::DISTANCE)),
                                       required(*movePart, F::MOVE, F::ACCELERATING_DURATION),
                                       holdingDuration, holdingVelocity, byVelocity, phases);
        // The move has just appended its holding phase last, so this must be taken before the
        // swing is added: one delay, two launch and two move phases give index 4.
        holdingPhase = static_cast<std::int32_t>(phases.size()) - 1;
        defaultDistance = move.defaultDistance();
        holdingStartDistance = move.holdingStartDistance();
        // Lets the swing start at the speed of the hold; without a move it starts at the launch's
        // end speed.
        v0 = move.holdingVelocity();
    }
    if (const SpinParameters::Ptr swing = parameters.part(F::SWING)) {
        SwingFunctionFactory::create(
            required(*swing, F::SWING, F::DURATION), v0, required(*swing, F::SWING, F::FREQUENCY),
            optional(*swing, F::SWING, F::CUT_OFF_DISTANCE, F::DEFAULT_SWING_CUT_OFF_DISTANCE), phases);
    }
    return std::make_shared<BasicSpinFunction>(std::move(phases), holdingPhase, defaultDistance,
                                               holdingStartDistance, v0);
}

const SpinParameters& reelAt(const SpinParameters::List& reels, std::size_t index) {
    if (!reels[index]) {
        throw InvalidParameters("reel " + std::to_string(index) + " has no parameters");
    }
    return *reels[index];
}

std::vector<SpinFunctionPtr> buildSet(SpinParameters& parameters) {
    using F = SpinFunctionFactory;
    const SpinParameters::List* reels = parameters.list(F::REELS);
    if (reels == nullptr || reels->empty()) {
        throw InvalidParameters("the set has no \"reels\"");
    }
    const auto count = static_cast<std::int32_t>(reels->size());
    // A negative index means no reference: each reel then keeps its own holding values.
    const std::int32_t reference = parameters.has(F::REFERENCE_REEL)
                                       ? utils::toInt32(required(parameters, "set", F::REFERENCE_REEL))
                                       : count - 1;
    if (reference >= count) {
        throw InvalidParameters("reference reel " + std::to_string(reference) + " of " +
                                std::to_string(count) + " reels");
    }

    std::vector<SpinFunctionPtr> functions(reels->size());
    double speed = 0;
    if (reference >= 0) {
        // Built ahead of the loop, because the other reels need its speed.
        functions[reference] = buildSingle(reelAt(*reels, reference));
        // Only the size is kept; each reel takes its direction from its own distance, so speed 40
        // and a distance of -20 give -40.
        speed = std::abs(functions[reference]->holdingVelocity());
    }
    for (std::int32_t reel = 0; reel < count; ++reel) {
        if (reel == reference) {
            continue;
        }
        const SpinParameters& reelParameters = reelAt(*reels, reel);
        const SpinParameters::Ptr movePart = reelParameters.part(F::MOVE);
        if (reference >= 0 && movePart) {
            const double distance = required(*movePart, F::MOVE, F::DISTANCE);
            // Written into the record itself, replacing a speed given there, because buildSingle
            // reads the part again. It takes effect only in a move without a holding duration.
            movePart->set(std::string(F::HOLDING_VELOCITY), speed * utils::MathExt::sign(distance));
        }
        functions[reel] = buildSingle(reelParameters);
    }
    return functions;
}

} // namespace

// Gives null for a record that cannot be built; other kinds of exception pass through to the
// caller.
SpinFunctionPtr SpinFunctionFactory::createSingle(const SpinParameters& parameters) {
    try {
        return buildSingle(parameters);
    } catch (const InvalidParameters& error) {
        reportInvalid(error.what());
        return nullptr;
    }
}

// One faulty reel empties the whole result, so callers get either a function for each reel or
// none.
std::vector<SpinFunctionPtr> SpinFunctionFactory::createSet(SpinParameters& parameters) {
    try {
        return buildSet(parameters);
    } catch (const InvalidParameters& error) {
        reportInvalid(error.what());
        return {};
    }
}

} // namespace slot::spin
