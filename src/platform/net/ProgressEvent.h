#pragma once

#include "platform/events/Event.h"

#include <cstddef>

namespace platform::net {

// Bytes received so far and the announced total (0 when the sender did not say).
class ProgressEvent : public events::Event {
public:
    static constexpr const char* PROGRESS = "progress";

    ProgressEvent(std::size_t bytesLoaded, std::size_t bytesTotal)
        : Event(PROGRESS), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal) {}

    std::size_t bytesLoaded() const { return _bytesLoaded; }
    std::size_t bytesTotal() const { return _bytesTotal; }
    std::string className() const override { return "ProgressEvent"; }

private:
    std::size_t _bytesLoaded;
    std::size_t _bytesTotal;
};

} // namespace platform::net
