#pragma once

#include "reels/utils/MultiFunction.h"

namespace common::models {

// An observable count: its listeners are called after every change.
class Counter {
public:
    double value() const { return _value; }
    void increment();
    // Back to 0; a count already at 0 does not change, and nobody is called.
    void reset();

    utils::MultiFunction<> listenerFunc;

private:
    double _value = 0;
};

} // namespace common::models
