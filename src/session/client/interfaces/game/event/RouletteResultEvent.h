/*
 * Carries a game id and a drawn number by value under a fixed event type, with no model object
 * behind them.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"

#include <limits>
#include <string>

namespace client::interfaces::game::event {

// The number drawn in a roulette game of the live tables.
class RouletteResultEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* ROULETTE_RESULT = "RouletteResult";

    RouletteResultEvent() : BaseEvent(ROULETTE_RESULT) {}

    const std::string& gameId() const { return _gameId; }
    void gameId(std::string value) { _gameId = std::move(value); }
    double numberDrawn() const { return _numberDrawn; }
    void numberDrawn(double value) { _numberDrawn = value; }

    std::string className() const override { return "RouletteResultEvent"; }

private:
    std::string _gameId;
    // NaN means no number was set, so a drawn 0 stays distinct from a missing one; test with
    // std::isnan, as NaN equals nothing.
    double _numberDrawn = std::numeric_limits<double>::quiet_NaN();
};

} // namespace client::interfaces::game::event
