#pragma once

namespace games::slot::common::logic::imp::types {

// The names of the game variations, compared exactly and case-sensitively.
struct SlotCommonGameType {
    static constexpr const char* BASE = "Base";
    static constexpr const char* FREE_SPIN = "Free_Spin";
    static constexpr const char* BONUS_SPIN = "Bonus_Spin";
    static constexpr const char* PICK_BONUS = "PickBonus";
};

} // namespace games::slot::common::logic::imp::types
