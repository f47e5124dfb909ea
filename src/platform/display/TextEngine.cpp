/*
 * Keeps the process's one engine in a function-local static, filled on first use.
 */
#include "platform/display/TextEngine.h"

#include "platform/display/PangoTextEngine.h"

namespace platform::display {

namespace {

std::shared_ptr<TextEngine>& slot() {
    static std::shared_ptr<TextEngine> engine;
    return engine;
}

} // namespace

TextEngine& TextEngine::current() {
    // Also true after setCurrent(nullptr), so the next call makes a new Pango engine.
    if (!slot()) {
        slot() = std::make_shared<PangoTextEngine>();
    }
    return *slot();
}

void TextEngine::setCurrent(std::shared_ptr<TextEngine> engine) {
    slot() = std::move(engine);
}

} // namespace platform::display
