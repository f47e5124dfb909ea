/*
 * Changes the count before calling the listeners, so they already read the new value.
 */
#include "slotgame/common/models/Counter.h"

namespace common::models {

void Counter::increment() {
    _value += 1;
    listenerFunc.apply();
}

void Counter::reset() {
    if (_value == 0) {
        return;
    }
    _value = 0;
    listenerFunc.apply();
}

} // namespace common::models
