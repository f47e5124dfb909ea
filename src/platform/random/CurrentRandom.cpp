/*
 * Keeps one process-wide pointer to the installed source, with a lazily made default behind it;
 * nested installations must end in reverse order.
 */
#include "platform/random/CurrentRandom.h"

#include "platform/random/SeededRandom.h"

namespace platform::random {

namespace {

RandomSource* installed = nullptr;

RandomSource& processDefault() {
    static SeededRandom source;
    return source;
}

} // namespace

CurrentRandom::CurrentRandom(RandomSource& source) : _previous(installed) {
    // Not owned: the source must outlive this object.
    installed = &source;
}

CurrentRandom::~CurrentRandom() {
    installed = _previous;
}

RandomSource& CurrentRandom::get() {
    return installed != nullptr ? *installed : processDefault();
}

} // namespace platform::random
