#pragma once

namespace games::slot::common::logic::imp::types {

// The kinds of a requested line object; carried to the trace, never acted on.
struct SlotCommonCustomLineObjectType {
    static constexpr const char* LINE = "Line";
    static constexpr const char* SQUARE = "Square";
    static constexpr const char* GRAPHIC = "Graphic";
    static constexpr const char* EMPTY = "Empty";
};

} // namespace games::slot::common::logic::imp::types
