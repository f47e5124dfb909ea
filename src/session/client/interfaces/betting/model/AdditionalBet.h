#pragma once

#include "platform/Object.h"

#include <limits>
#include <memory>
#include <string>

namespace client::interfaces::betting::model {

// The stake limits of one further bet kind of the game configuration.
class AdditionalBet : public platform::Object {
public:
    double Min() const { return _min; }
    void Min(double value) { _min = value; }
    double Max() const { return _max; }
    void Max(double value) { _max = value; }

    std::string toString() const;
    std::string className() const override { return "AdditionalBet"; }

private:
    double _min = std::numeric_limits<double>::quiet_NaN();
    double _max = std::numeric_limits<double>::quiet_NaN();
};

using AdditionalBetPtr = std::shared_ptr<AdditionalBet>;

} // namespace client::interfaces::betting::model
