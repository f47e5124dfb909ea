#pragma once

#include "platform/Object.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace client::interfaces::betting::model {

// Betting opens for a game.
class BetStartModel : public platform::Object {
public:
    // Milliseconds since 1970-01-01 00:00:00 UTC; none for a start text that is not a number.
    using DateTime = std::optional<std::chrono::duration<double, std::milli>>;

    std::string gameId;
    // The server's "Interval", passed through unchanged.
    std::int32_t interval = 0;
    DateTime dateTime = DateTime::value_type{0};
    std::string gameDisplayId;

    std::string className() const override { return "BetStartModel"; }
};

// Betting is closed for a game.
class NoMoreBetsModel : public platform::Object {
public:
    std::string gameId;
    std::string Type;

    std::string className() const override { return "NoMoreBetsModel"; }
};

// The betting phase of a game changed.
class BetPhaseChangedModel : public platform::Object {
public:
    std::string gameId;
    std::string phase;
    bool informUser = false;

    std::string className() const override { return "BetPhaseChangedModel"; }
};

} // namespace client::interfaces::betting::model
