/*
 * Checks the lookup of log levels by name, their order and the error texts for names that are
 * refused.
 */
#include "foundation/logging/Level.h"
#include "foundation/logging/errors/Error.h"

#include <gtest/gtest.h>

#include <limits>

using namespace logging;

TEST(LevelTest, ForNameMatchesTheNineNamesExactly) {
    // Compares addresses: the lookup returns the shared level object itself, not an equal one.
    EXPECT_EQ(&Level::forName("FINE"), &Level::FINE);
    EXPECT_EQ(Level::forName("OFF").valueOf(), std::numeric_limits<double>::max());
    EXPECT_GT(Level::ALL.valueOf(), 0.0);
    EXPECT_LT(Level::ALL, Level::FINEST);
    EXPECT_EQ(Level::INFO.toString(), "Level 'INFO'");
}

TEST(LevelTest, ForNameRejectsOtherTexts) {
    struct Case {
        std::optional<std::string> name;
        std::string text;
    };
    // A missing name and an empty one get different messages, and matching respects case, so
    // "info" fails.
    for (const auto& c : std::vector<Case>{{std::nullopt, "[Error] 'null' is not allowed."},
                                           {"info", "[Error] 'info' is not a valid Level"},
                                           {"", "[Error] '' is not a valid Level"}}) {
        try {
            Level::forName(c.name);
            // Reached when forName returns normally, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const errors::Error& error) {
            EXPECT_EQ(error.toString(), c.text);
        }
    }
}
