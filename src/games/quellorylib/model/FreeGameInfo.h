#pragma once

#include "slotgame/common/models/FreeGameInfo.h"

#include <cstdint>
#include <memory>

namespace quellorylib::model {

// The server's free-game counters, with what the view has already counted up on screen.
class FreeGameInfo : public common::models::FreeGameInfo {
public:
    FreeGameInfo() = default;
    explicit FreeGameInfo(const games::slot::common::logic::imp::xmlmodels::CustomParameterList* parameters)
        : common::models::FreeGameInfo(parameters) {}

    // The total the view has counted up so far.
    std::int32_t numTotalOld = 0;
    // The server's total less numTotalOld, set when the free games won arrive at the view.
    std::int32_t difference = 0;

    std::shared_ptr<common::models::FreeGameInfo> clone() const override {
        return std::make_shared<FreeGameInfo>(*this);
    }
    std::string className() const override { return "FreeGameInfo"; }
};

} // namespace quellorylib::model
