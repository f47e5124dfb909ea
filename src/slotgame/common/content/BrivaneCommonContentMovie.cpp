/*
 * Makes the game's content over the clip itself in a second step after construction, and sets the
 * stage's frame rate whenever the clip is added to the stage.
 */
#include "slotgame/common/content/BrivaneCommonContentMovie.h"

#include "mvc/online/mvc/client/interfaces/content/IContent.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

namespace common::content {

BrivaneCommonContentMovie::BrivaneCommonContentMovie(ContentClass mvcContentClass)
    : _mvcContentClass(std::move(mvcContentClass)) {}

void BrivaneCommonContentMovie::createContent() {
    // shared_from_this() needs a shared_ptr that already owns the clip, so this cannot move into
    // the constructor; create() calls it as soon as that pointer exists.
    mvcContent = _mvcContentClass(std::static_pointer_cast<platform::display::MovieClip>(shared_from_this()));
    _subscriptions.add(*this, platform::display::DisplayEvents::ADDED_TO_STAGE,
                       [this](const platform::events::EventPtr&) {
                           if (auto stage = this->stage()) {
                               stage->setFrameRate(FRAME_RATE);
                           }
                       });
}

} // namespace common::content
