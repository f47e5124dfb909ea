/*
 * Installed engines form a stack: each object remembers the pointer it replaced and puts it back,
 * so installations must end in reverse order, and an engine must outlive its own.
 */
#include "platform/tween/CurrentTweenEngine.h"

#include <stdexcept>

namespace platform::tween {

namespace {

TweenEngine* current = nullptr;

} // namespace

CurrentTweenEngine::CurrentTweenEngine(TweenEngine& engine) : _previous(current) {
    current = &engine;
}

CurrentTweenEngine::~CurrentTweenEngine() {
    current = _previous;
}

TweenEngine& CurrentTweenEngine::get() {
    if (!current) {
        throw std::logic_error("no tween engine is installed");
    }
    return *current;
}

bool CurrentTweenEngine::installed() {
    return current != nullptr;
}

} // namespace platform::tween
