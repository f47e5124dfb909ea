#pragma once

#include "games/halvane/symbol/WinplanSymbol.h"

#include <string>

namespace halvane::view {

// The view's handle on one pay-table row.
class WinplanElement {
public:
    explicit WinplanElement(symbol::WinplanSymbol row) : _row(std::move(row)) {}

    // Goes to the frame and stops there; a frame outside the row's frames changes nothing.
    void setFrame(int frame = 1);
    // Only a row of the cherry's kind has an amount for two symbols; others ignore it.
    void value2(const std::string& text) { setValue(2, text); }
    void value3(const std::string& text) { setValue(3, text); }
    void value4(const std::string& text) { setValue(4, text); }
    void value5(const std::string& text) { setValue(5, text); }

private:
    void setValue(int count, const std::string& text);

    symbol::WinplanSymbol _row;
};

} // namespace halvane::view
