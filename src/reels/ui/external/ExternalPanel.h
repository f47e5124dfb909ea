#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "reels/ui/external/IExternalControl.h"

namespace ui::external {

// Tells the hosting page the state of every registered control, as one list in id order, at
// the first frame after any of them changed; all changes within a frame make one report.
class ExternalPanel {
public:
    // The page function that receives the list of states.
    static inline const std::string ON_STATE_UPDATE = "onStateUpdate";

    // The one panel of the program; each game start resets it with the class slots, so that no
    // control of an earlier game stays registered.
    static ExternalPanel& instance();

    ExternalPanel() = default;
    ExternalPanel(const ExternalPanel&) = delete;
    ExternalPanel& operator=(const ExternalPanel&) = delete;

    // Ids run from 0 without gaps; an id in use replaces that control. An id beyond the next
    // free one is refused, since the report has no place for the missing ids.
    void addControl(std::uint32_t id, std::shared_ptr<IExternalControl> control);
    // Reports pending changes at the stage's next frame, and later ones as they come; a new
    // stage takes over a report that waits for the frame of the one before.
    void activate(const platform::display::StagePtr& stage);
    // Drops every control, the stage and a pending report.
    void reset();

private:
    void markDirty();
    void listenForNextFrame();
    void report();

    std::weak_ptr<platform::display::Stage> _stage;
    bool _dirty = false;
    std::vector<std::shared_ptr<IExternalControl>> _controls;
    std::vector<platform::ObjectPtr> _states;
    platform::events::Subscriptions _frameListener;
};

} // namespace ui::external
