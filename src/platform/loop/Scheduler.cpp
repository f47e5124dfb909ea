#include "platform/loop/Scheduler.h"

namespace platform::loop {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Completions still pending may own objects that cancel their timers when they go, so they
    // are dropped while the queue is still there.
    _context.reset();
}

void Scheduler::setTimeZone(TimeZonePtr zone) {
    if (zone) {
        _timeZone = std::move(zone);
    }
}

TimerId Scheduler::callLater(double delayMs, Callback callback) {
    TimerId id = _queue.add(now(), delayMs, false, std::move(callback));
    queueChanged();
    return id;
}

TimerId Scheduler::callEvery(double periodMs, Callback callback) {
    TimerId id = _queue.add(now(), periodMs, true, std::move(callback));
    queueChanged();
    return id;
}

void Scheduler::setPeriod(TimerId id, double periodMs) {
    if (_queue.setPeriod(id, now(), periodMs)) {
        queueChanged();
    }
}

void Scheduler::cancel(TimerId id) {
    if (_queue.cancel(id)) {
        queueChanged();
    }
}

bool Scheduler::isPending(TimerId id) const {
    return _queue.contains(id);
}

FrameListenerId Scheduler::addFrameListener(Callback listener) {
    FrameListenerId id = _nextFrameListener++;
    _frameListeners.emplace(id, std::make_shared<Callback>(std::move(listener)));
    if (_framePulse == 0) {
        _framePulse = callEvery(framePeriod(), [this] { pulseFrame(); });
    }
    return id;
}

void Scheduler::removeFrameListener(FrameListenerId id) {
    _frameListeners.erase(id);
    if (_frameListeners.empty() && _framePulse != 0) {
        cancel(_framePulse);
        _framePulse = 0;
    }
}

void Scheduler::setFrameRate(double framesPerSecond) {
    if (!(framesPerSecond > 0)) {
        return;
    }
    _frameRate = framesPerSecond;
    if (_framePulse != 0) {
        setPeriod(_framePulse, framePeriod());
    }
}

void Scheduler::pulseFrame() {
    // Listeners added during the pulse wait for the next one; removed ones are skipped. The
    // snapshot's storage is kept from pulse to pulse; a pulse raised from inside a listener finds
    // it taken and uses a list of its own.
    FrameSnapshot snapshot;
    snapshot.swap(_frameSnapshot);
    snapshot.assign(_frameListeners.begin(), _frameListeners.end());
    for (const auto& [id, listener] : snapshot) {
        if (_frameListeners.contains(id)) {
            (*listener)();
        }
    }
    snapshot.clear();
    if (snapshot.capacity() > _frameSnapshot.capacity()) {
        _frameSnapshot.swap(snapshot);
    }
}

} // namespace platform::loop
