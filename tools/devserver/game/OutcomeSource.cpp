/*
 * Draws wins, colours and identifiers from one shared engine. Each draw moves that engine on, so
 * an added, dropped or reordered call, even to newId, changes the outcomes that follow under the
 * same seed.
 */
#include "devserver/game/OutcomeSource.h"

#include <array>

namespace devserver::game {

namespace {

struct WinStep {
    int weight;
    int percent;
};

// A generic pay table that returns about 95 % of the stakes.
constexpr std::array<WinStep, 7> WIN_TABLE{{
    {600, 0},
    {100, 50},
    {120, 100},
    {100, 200},
    {50, 500},
    {25, 1000},
    {5, 5000},
}};

} // namespace

int OutcomeSource::drawWinPercent() {
    int total = 0;
    for (const auto& step : WIN_TABLE) {
        total += step.weight;
    }
    std::uniform_int_distribution<int> pick(0, total - 1);
    int roll = pick(_engine);
    for (const auto& step : WIN_TABLE) {
        // Walks the table by weight: a roll of 750 passes 600 and leaves 150, passes 100 and
        // leaves 50, then falls under 120 and gives 100 percent.
        if (roll < step.weight) {
            return step.percent;
        }
        roll -= step.weight;
    }
    // The roll is always below the total, so the loop returns first.
    return 0;
}

std::string OutcomeSource::drawColour() {
    return std::uniform_int_distribution<int>(0, 1)(_engine) == 0 ? "RED" : "BLACK";
}

std::string OutcomeSource::newId() {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!id.empty()) {
            id += '-';
        }
        for (int i = 0; i < group; ++i) {
            id += digits[nibble(_engine)];
        }
    }
    return id;
}

} // namespace devserver::game
