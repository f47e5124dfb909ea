#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace client::gui::components {

// An overlay that catches every pointer event over its area, so that nothing beneath a popup
// can be pressed. Invisible at alpha 0 and still catching. Overlays are numbered in the order
// of their creation, process-wide, from 0.
class LockScreen : public platform::display::MovieClip {
public:
    static std::shared_ptr<LockScreen> create(double width, double height, double alpha = 0);
    ~LockScreen() override;

    // Write only, as the overlay is made once and faded by its owner.
    void ScreenLockerAlpha(double alpha);
    // Takes the overlay out of its parent.
    void removeScreen();
    // Stops catching, drops the picture and hands the stage focus to the parent.
    void stopContent();

    int id() const { return _id; }
    std::string className() const override { return "LockScreen"; }

    // Use create: the picture can only be added once the overlay is owned.
    LockScreen();

private:
    void swallow();

    static inline int _counter = 0;
    int _id;
    std::shared_ptr<platform::display::Bitmap> _bitmap;
    platform::events::Subscriptions _subscriptions;
};

using LockScreenPtr = std::shared_ptr<LockScreen>;

} // namespace client::gui::components
