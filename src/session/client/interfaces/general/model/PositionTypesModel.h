/*
 * Pairs the number and text of a position type with a back-betting flag; the fields are public,
 * unchecked, and start at 0, empty and false.
 */
#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace client::interfaces::general::model {

// One position type of a live table.
class PositionTypesModel : public platform::Object {
public:
    std::int32_t Id = 0;
    std::string PositionType;
    bool BackBetting = false;

    std::string className() const override { return "PositionTypesModel"; }
};

using PositionTypesModelPtr = std::shared_ptr<PositionTypesModel>;

} // namespace client::interfaces::general::model
