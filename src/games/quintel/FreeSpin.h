#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

#include <memory>

namespace quintel {

// The free-game counter of the art: a label and the games played of the total ("3/10").
class FreeSpin {
public:
    static constexpr const char* TEXT_FREE_SPIN = "textFreeSpin";
    static constexpr const char* TEXT_NUMBER = "textNumber";

    explicit FreeSpin(platform::display::MovieClipPtr clip);

    const platform::display::MovieClipPtr& clip() const { return _clip; }
    const std::shared_ptr<platform::display::TextField>& textFreeSpin() const { return _textFreeSpin; }
    const std::shared_ptr<platform::display::TextField>& textNumber() const { return _textNumber; }

private:
    platform::display::MovieClipPtr _clip;
    std::shared_ptr<platform::display::TextField> _textFreeSpin;
    std::shared_ptr<platform::display::TextField> _textNumber;
};

} // namespace quintel
