/*
 * Carries one new value for a meter, with the meter named by text and the currency optional. Type
 * and value begin unset, so whoever creates the model fills them in before passing it on.
 */
#pragma once

#include "platform/Object.h"

#include <cmath>
#include <optional>
#include <string>

namespace games::common::mvc::models {

// One meter update.
class CommonMeterModel : public platform::Object {
public:
    static constexpr const char* CREDIT_METER = "CommonMeterModel.CreditMeter";
    static constexpr const char* WIN_METER = "CommonMeterModel.WinMeter";
    static constexpr const char* TEST_METER = "CommonMeterModel.TestMeter";
    static constexpr const char* STAKE_METER = "CommonMeterModel.StakeMeter";
    static constexpr const char* BONUS_BAR_METER = "CommonMeterModel.BonusBarMeter";
    static constexpr const char* FREE_CREDIT_METER = "CommonMeterModel.FreeCreditMeter";

    std::string toString() const;
    std::string className() const override { return "CommonMeterModel"; }

    std::optional<std::string> Type;
    // NaN marks a value not yet set, which keeps it apart from a real zero. Test it with
    // std::isnan, since NaN is unequal even to itself.
    double Value = std::nan("");
    std::optional<std::string> Currency;
};

} // namespace games::common::mvc::models
