/*
 * Ties a stage to the scheduler through one frame listener, which copies over a changed rate and
 * then steps the stage.
 */
#include "platform/display/StageFramePulse.h"

namespace platform::display {

StageFramePulse::StageFramePulse(loop::Scheduler& scheduler, const StagePtr& stage)
    : _scheduler(scheduler), _stage(stage) {
    if (stage) {
        _scheduler.setFrameRate(stage->frameRate());
    }
    // The callback captures a bare this, so the destructor has to remove it and the scheduler must
    // outlive this object.
    _listener = _scheduler.addFrameListener([this] { frame(); });
}

StageFramePulse::~StageFramePulse() {
    _scheduler.removeFrameListener(_listener);
}

void StageFramePulse::frame() {
    const auto stage = _stage.lock();
    if (!stage) {
        return;
    }
    // A new rate takes effect from the next frame on.
    if (stage->frameRate() != _scheduler.frameRate()) {
        _scheduler.setFrameRate(stage->frameRate());
    }
    stage->advanceFrame();
}

} // namespace platform::display
