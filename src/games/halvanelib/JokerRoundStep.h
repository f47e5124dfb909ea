#pragma once

#include "platform/Object.h"

#include <cstdint>

namespace games::slot::common::logic::imp::xmlmodels {
class JokerRoundListElement;
}

namespace halvanelib {

// One move of the joker: its place on the joker's path (0 for the first move) and the 0-based
// cell it moves to (row 0 at the top).
class JokerRoundStep : public platform::Object {
public:
    explicit JokerRoundStep(const games::slot::common::logic::imp::xmlmodels::JokerRoundListElement& element);
    JokerRoundStep(std::int32_t jokerPositionId, std::int32_t reelId, std::int32_t reelFloor)
        : _jokerPositionId(jokerPositionId), _reelId(reelId), _reelFloor(reelFloor) {}

    std::int32_t jokerPositionId() const { return _jokerPositionId; }
    std::int32_t reelId() const { return _reelId; }
    std::int32_t reelFloor() const { return _reelFloor; }

    std::string className() const override { return "JokerRoundStep"; }

private:
    std::int32_t _jokerPositionId;
    std::int32_t _reelId;
    std::int32_t _reelFloor;
};

} // namespace halvanelib
