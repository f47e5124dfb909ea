#pragma once

#include "platform/tween/TweenEngine.h"

namespace platform::tween {

// The engine that code reaches when none is handed to it: the app installs one on its
// scheduler for the run, a test one on its manual scheduler for its scope; each installation
// restores the one before it when it ends.
class CurrentTweenEngine {
public:
    explicit CurrentTweenEngine(TweenEngine& engine);
    ~CurrentTweenEngine();
    CurrentTweenEngine(const CurrentTweenEngine&) = delete;
    CurrentTweenEngine& operator=(const CurrentTweenEngine&) = delete;

    // Throws std::logic_error when none is installed: a start-up fault, not a run-time state.
    static TweenEngine& get();
    static bool installed();

private:
    TweenEngine* _previous;
};

} // namespace platform::tween
