#pragma once

#include "games/quintel/WinplanSymbol.h"

#include <string>

namespace quintel {

// The view's handle on one pay table entry.
class WinplanElement {
public:
    explicit WinplanElement(std::shared_ptr<WinplanSymbol> symbol) : _symbol(std::move(symbol)) {}

    void lightOn();
    void lightOff();
    void setValue(const std::string& text);

private:
    std::shared_ptr<WinplanSymbol> _symbol;
};

} // namespace quintel
