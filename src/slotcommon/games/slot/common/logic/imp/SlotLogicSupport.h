#pragma once

#include "mvc/online/mvc/client/interfaces/actions/InjectedData.h"
#include "platform/Object.h"
#include "platform/events/EventDispatcher.h"
#include "slotcommon/games/slot/common/logic/imp/models/SlotCommonPaylineModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::loop {
class Timer;
}

namespace games::slot::common::logic::imp {

// The first value injected under the data id, as T; none when absent or of another class.
template <typename T>
std::shared_ptr<T> injectedValue(const online::mvc::client::interfaces::actions::InjectedData* injectedData,
                                 const std::string& dataId) {
    if (!injectedData) {
        return nullptr;
    }
    auto it = injectedData->find(dataId);
    return it == injectedData->end() || it->second.empty() ? nullptr
                                                           : std::dynamic_pointer_cast<T>(it->second.front());
}

// The pieces between the separators; an empty text is one empty piece.
std::vector<std::string> splitText(std::string_view text, char separator);

// The whole number at the start of the text (leading blanks and a sign allowed); 0 when the
// text starts with no digit.
std::int32_t leadingWholeNumber(std::string_view text);

// The first reel of the set with that id, or none.
std::shared_ptr<models::SlotCommonReelModel> reelById(const std::string& reelId,
                                                      const models::SlotCommonReelSetModel& reelSet);

// The names of `rows` strip entries from the stop position on, wrapping round the strip in both
// directions; each entry is a symbol id read as a position. Empty for an empty strip.
std::vector<std::string> stripWindow(const std::vector<std::string>& strip, std::int32_t stopPosition,
                                     std::int32_t rows,
                                     const std::function<std::string(std::int32_t)>& nameAt);

// One pending timer of a logic: starting it again drops the pending one, and stopping it, or
// destroying the owner, means it never fires.
class OneShotTimer {
public:
    OneShotTimer() = default;
    ~OneShotTimer();
    OneShotTimer(const OneShotTimer&) = delete;
    OneShotTimer& operator=(const OneShotTimer&) = delete;

    void start(double delayMs, std::function<void()> fired);
    void stop();
    bool pending() const { return _timer != nullptr; }

private:
    std::shared_ptr<platform::loop::Timer> _timer;
    std::optional<platform::events::ListenerId> _listener;
};

} // namespace games::slot::common::logic::imp
