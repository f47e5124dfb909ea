/*
 * Passes waiting requests to the start function one by one, taking each off the queue first so
 * that a nested call cannot start it twice.
 */
#include "gui/localization/LocalizationQueue.h"

namespace localization {

void LocalizationQueue::add(Request request, bool loaderBusy) {
    _waiting.push_back(std::move(request));
    if (!loaderBusy) {
        startNext();
    }
}

void LocalizationQueue::startNext() {
    if (_waiting.empty()) {
        return;
    }
    const Request oldest = std::move(_waiting.front());
    _waiting.pop_front();
    _start(oldest);
}

} // namespace localization
