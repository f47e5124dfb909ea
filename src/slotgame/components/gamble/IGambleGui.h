/*
 * Names the parts of the gamble clip that its mediator reads and drives, so that the mediator does
 * not depend on how the clip is built.
 */
#pragma once

#include "mvc/online/mvc/client/interfaces/views/IGui.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <memory>

namespace components::gamble {

// The gamble clip as its mediator drives it: the clip and its named children.
class IGambleGui : public virtual online::mvc::client::interfaces::views::IGui {
public:
    virtual platform::display::MovieClipPtr displayObject() = 0;
    virtual platform::display::MovieClipPtr redButtonGui() const = 0;
    virtual platform::display::MovieClipPtr blackButtonGui() const = 0;
    // Shown while the offer rolls, and again at frame 1 when a result names no card.
    virtual platform::display::MovieClipPtr diceRollGui() const = 0;
    virtual platform::display::MovieClipPtr diceResultGui() const = 0;
    virtual platform::display::DisplayObjectPtr gambleHighlightLooseGui() const = 0;
    // The mediator lights at most one of the three highlights at a time.
    virtual platform::display::DisplayObjectPtr gambleHighlightWinGui() const = 0;
    virtual platform::display::DisplayObjectPtr gambleHighlightSafeGui() const = 0;
    virtual std::shared_ptr<platform::display::TextField> gambleWinGui() const = 0;
    // Holds the safety amount, not a lost one.
    virtual std::shared_ptr<platform::display::TextField> gambleLooseGui() const = 0;
};

} // namespace components::gamble
