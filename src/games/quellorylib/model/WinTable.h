#pragma once

#include "slotgame/common/models/WinTable.h"

#include <cstdint>

namespace quellorylib::model {

// The declared model of the library's own pay-table id; the games send the shared table under
// ids of their own.
class WinTable : public common::models::WinTable {
public:
    static constexpr std::int32_t JOKER_BONUS_MULTIPLIER = 2;

    using common::models::WinTable::WinTable;
};

} // namespace quellorylib::model
