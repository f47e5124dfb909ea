/*
 * Gives the slot logics text splitting, number reading, strip lookup and a restartable timer. To
 * read a reel's window, splitText cuts the stop positions, leadingWholeNumber reads one, reelById
 * finds the strip and stripWindow names the visible symbols. OneShotTimer stands apart and owns
 * both its timer and the listener on it.
 */
#include "slotcommon/games/slot/common/logic/imp/SlotLogicSupport.h"

#include "platform/loop/Timer.h"
#include "platform/loop/TimerEvent.h"
#include "platform/number/NumberText.h"

#include <cmath>
#include <limits>

namespace games::slot::common::logic::imp {

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Neighbouring separators give an empty piece, so later pieces keep their positions: "1||3"
    // becomes "1", "" and "3".
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::int32_t leadingWholeNumber(std::string_view text) {
    const double value = platform::number::parseInt(text, 10);
    // Casting a double outside the int32 range is undefined, so 3000000000 gives 0 instead of
    // reaching the cast.
    if (std::isnan(value) || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::shared_ptr<models::SlotCommonReelModel> reelById(const std::string& reelId,
                                                      const models::SlotCommonReelSetModel& reelSet) {
    if (!reelSet.Reels) {
        return nullptr;
    }
    for (const auto& reel : *reelSet.Reels) {
        if (reel && reel->ReelId == reelId) {
            return reel;
        }
    }
    return nullptr;
}

std::vector<std::string> stripWindow(const std::vector<std::string>& strip, std::int32_t stopPosition,
                                     std::int32_t rows,
                                     const std::function<std::string(std::int32_t)>& nameAt) {
    std::vector<std::string> names;
    const auto length = static_cast<std::int64_t>(strip.size());
    for (std::int64_t row = 0; length > 0 && row < rows; ++row) {
        // The 64-bit sum cannot overflow. A remainder takes the sign of the dividend, so stop -1
        // on 30 entries gives -1, which is moved to 29.
        std::int64_t entry = (stopPosition + row) % length;
        if (entry < 0) {
            entry += length;
        }
        names.push_back(nameAt(leadingWholeNumber(strip[static_cast<std::size_t>(entry)])));
    }
    return names;
}

OneShotTimer::~OneShotTimer() {
    stop();
}

void OneShotTimer::start(double delayMs, std::function<void()> fired) {
    // Without this, an earlier timer could still fire after the restart.
    stop();
    _timer = std::make_shared<platform::loop::Timer>(delayMs, 1);
    _listener =
        _timer->addEventListener(platform::loop::TimerEvent::TIMER,
                                 [fired = std::move(fired)](const platform::events::EventPtr&) { fired(); });
    _timer->start();
}

void OneShotTimer::stop() {
    if (!_timer) {
        return;
    }
    _timer->stop();
    if (_listener) {
        _timer->removeEventListener(*_listener);
        _listener.reset();
    }
    _timer.reset();
}

} // namespace games::slot::common::logic::imp
