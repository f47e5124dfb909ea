/*
 * Covers an area with one white bitmap and listens on itself for five mouse event types, each of
 * which ends in a log line. create does the whole set-up, stopContent undoes it and removeScreen
 * detaches the overlay. The focus moves only while the overlay still has a parent, so stopContent
 * must run before removeScreen if it is to move.
 */
#include "foundation/client/gui/components/LockScreen.h"

#include "foundation/logging/Logger.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

#include <cmath>

namespace client::gui::components {

using platform::input::MouseEvent;

namespace {

const std::string LOGGER_NAME = "net.Lumora.online.client.gui.components.LockScreen";
const std::string LOCKED_TEXT = "Screen is locked.Click on message box to unlock! ";

std::shared_ptr<logging::Logger> logger() {
    return logging::Logger::getLogger(LOGGER_NAME);
}

const std::string DOUBLE_CLICK = "doubleClick";
// Addresses rather than copies, since strings of another translation unit may not be built yet
// when this array is; they are first read in create.
const std::string* const CAUGHT_EVENTS[] = {&MouseEvent::CLICK, &DOUBLE_CLICK, &MouseEvent::MOUSE_DOWN,
                                            &MouseEvent::MOUSE_OVER, &MouseEvent::MOUSE_UP};

} // namespace

LockScreen::LockScreen() : _id(_counter++) {}

std::shared_ptr<LockScreen> LockScreen::create(double width, double height, double alpha) {
    auto lock = std::make_shared<LockScreen>();
    constexpr std::uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
    // Rounded up so that the area is fully covered, and at least one pixel: 100.2 gives 101, 0
    // gives 1.
    const int pixelsWide = std::max(1, static_cast<int>(std::ceil(width)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::ceil(height)));
    lock->_bitmap = std::make_shared<platform::display::Bitmap>(
        std::make_shared<platform::display::BitmapData>(pixelsWide, pixelsHigh, false, OPAQUE_WHITE));
    lock->_bitmap->setAlpha(alpha);
    lock->addChild(lock->_bitmap);
    // A raw pointer, as a shared one held by the overlay's own listeners would keep the overlay
    // alive.
    LockScreen* self = lock.get();
    for (const std::string* type : CAUGHT_EVENTS) {
        lock->_subscriptions.add(*lock, *type,
                                 [self](const platform::events::EventPtr&) { self->swallow(); });
    }
    logger()->fine("ID = " + std::to_string(lock->_id));
    return lock;
}

LockScreen::~LockScreen() = default;

void LockScreen::swallow() {
    logger()->fine(LOCKED_TEXT + std::to_string(_id));
}

void LockScreen::ScreenLockerAlpha(double alpha) {
    if (_bitmap) {
        _bitmap->setAlpha(alpha);
    }
}

void LockScreen::removeScreen() {
    logger()->fine("Screen is unlocked and removed!");
    if (auto owner = parent()) {
        // The parent may hold the last other reference, so nothing may touch the overlay after
        // this call.
        owner->removeChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    }
}

void LockScreen::stopContent() {
    logger()->fine("stopContent invoked");
    _subscriptions.clear();
    removeChildren();
    _bitmap.reset();
    auto owner = parent();
    if (!owner) {
        return;
    }
    if (auto stage = owner->stage(); stage && stage->focus()) {
        stage->setFocus(owner);
    }
}

} // namespace client::gui::components
