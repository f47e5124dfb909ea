#pragma once

#include <cstdint>

namespace games::common::mvc::content::support {

// A count of text files in flight.
class CommonLocalizationStateModel {
public:
    void addLocalizationToQueue() { ++_inFlight; }
    void removeLocalizationFromQueue() { --_inFlight; }
    bool isLoadComplete() const { return _inFlight == 0; }

private:
    std::int32_t _inFlight = 0;
};

} // namespace games::common::mvc::content::support
