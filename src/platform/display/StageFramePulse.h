#pragma once

#include "platform/display/Stage.h"
#include "platform/loop/Scheduler.h"

#include <memory>

namespace platform::display {

// Moves a stage on one frame at each frame pulse of the scheduler, keeping the pulse at the
// stage's frame rate. Stops when destroyed; holds the stage weakly.
class StageFramePulse {
public:
    StageFramePulse(loop::Scheduler& scheduler, const StagePtr& stage);
    ~StageFramePulse();
    StageFramePulse(const StageFramePulse&) = delete;
    StageFramePulse& operator=(const StageFramePulse&) = delete;

private:
    void frame();

    loop::Scheduler& _scheduler;
    std::weak_ptr<Stage> _stage;
    loop::FrameListenerId _listener;
};

} // namespace platform::display
