/*
 * Defines the nine severities as constants whose rising values, from ALL to OFF, set the order
 * that comparisons use, and looks one up by its exact name.
 */
#include "foundation/logging/Level.h"

#include "foundation/logging/errors/Error.h"

#include <array>
#include <limits>

namespace logging {

// Constant-initialised, so loggers used during static initialisation of other files see them.
constinit const Level Level::ALL{"ALL", std::numeric_limits<double>::denorm_min()};
constinit const Level Level::FINEST{"FINEST", 1};
constinit const Level Level::FINER{"FINER", 2};
constinit const Level Level::FINE{"FINE", 4};
constinit const Level Level::CONFIG{"CONFIG", 5};
constinit const Level Level::INFO{"INFO", 6};
constinit const Level Level::WARNING{"WARNING", 7};
constinit const Level Level::SEVERE{"SEVERE", 8};
// The largest finite double, so a threshold of OFF lies above the eight levels before it, just as
// ALL, the smallest positive double, lies below the eight after it.
constinit const Level Level::OFF{"OFF", std::numeric_limits<double>::max()};

const Level& Level::forName(const std::optional<std::string>& name) {
    if (!name) {
        throw errors::IllegalArgumentError("'null' is not allowed.");
    }
    static const std::array<const Level*, 9> levels{&ALL,  &FINEST,  &FINER,  &FINE, &CONFIG,
                                                    &INFO, &WARNING, &SEVERE, &OFF};
    for (const Level* level : levels) {
        // Case counts: "info" does not match "INFO" and ends in InvalidLevelError.
        if (level->_name == *name) {
            return *level;
        }
    }
    throw errors::InvalidLevelError(*name);
}

std::string Level::toString() const {
    return "Level '" + getName() + "'";
}

} // namespace logging
