#pragma once

#include "platform/Object.h"

namespace halvanelib {

// The end of a joker round: the total win of the whole game as the server states it, in money.
class JokerFinished : public platform::Object {
public:
    explicit JokerFinished(double totalWin) : _totalWin(totalWin) {}

    double totalWin() const { return _totalWin; }

    std::string className() const override { return "JokerFinished"; }

private:
    double _totalWin;
};

} // namespace halvanelib
