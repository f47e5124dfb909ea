/*
 * Keeps the current step of the game cycle together with the one before it, so that a reader can
 * judge a transition and not just a state. States are plain texts, and the setter accepts any text
 * without checking it against the constants. Both fields start as UNDEFINED, which compares equal
 * to GAME_ENDED, so a new model cannot be told from one whose game has ended.
 */
#pragma once

#include "platform/Object.h"

#include <string>

namespace games::common::mvc::models {

// The state of the game cycle and the state before it.
class CommonGameStateModel : public platform::Object {
public:
    static constexpr const char* GAME_IDLE = "CommonGameStateModel.GameIdle";
    static constexpr const char* PRIMARY_GAME_ESCROW = "CommonGameStateModel.PrimaryGameEscrow";
    static constexpr const char* PRIMARY_GAME_STARTED = "CommonGameStateModel.PrimaryGameStarted";
    static constexpr const char* PROGRESSIVE_PENDING = "CommonGameStateModel.ProgressivePending";
    static constexpr const char* SECONDARY_GAME_CHOICE = "CommonGameStateModel.SecondaryGameChoice";
    static constexpr const char* SECONDARY_GAME_ESCROW = "CommonGameStateModel.SecondaryGameEscrow";
    static constexpr const char* SECONDARY_GAME_STARTED = "CommonGameStateModel.SecondaryGameStarted";
    static constexpr const char* PAY_GAME_RESULTS = "CommonGameStateModel.PayGameResults";
    static constexpr const char* GAME_ENDED = "CommonGameStateModel.GameEnded";
    // The same text as GAME_ENDED.
    static constexpr const char* UNDEFINED = "CommonGameStateModel.GameEnded";
    static constexpr const char* CHECK_DECISION = "";
    static constexpr const char* FEATURE_GAME = "CommonGameStateModel.FeatureGame";

    const std::string& GameState() const { return _current; }
    // The current state becomes the previous one, even when the new state equals it.
    void setGameState(const std::string& state) {
        // The old state must be saved before it is overwritten. From a new model, setting
        // GAME_IDLE gives GameIdle with previous GameEnded; setting GAME_IDLE again gives GameIdle
        // for both.
        _previous = _current;
        _current = state;
    }
    const std::string& PreviousState() const { return _previous; }
    std::string className() const override { return "CommonGameStateModel"; }

private:
    std::string _current = UNDEFINED;
    std::string _previous = UNDEFINED;
};

} // namespace games::common::mvc::models
