#pragma once

#include "platform/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace games::slot::common::logic::imp::xmlmodels {
class CustomParameterList;
}
namespace client::interfaces::general::model {
class GenericParamsModel;
}

namespace common::models {

// A free-game counter: games of the series and games still to play. Its text form is the
// number left, "|", the total.
class FreeGameInfo : public platform::Object {
public:
    static constexpr const char* FREE_SPINS_PARAMETER = "freeSpins";

    FreeGameInfo() = default;
    // Reads the first custom parameter "freeSpins"; without one both counts stay 0.
    explicit FreeGameInfo(const games::slot::common::logic::imp::xmlmodels::CustomParameterList* parameters);

    static std::shared_ptr<FreeGameInfo> createFromString(std::string_view text);
    // The first named parameter of that name, read as its text; none without it.
    static std::shared_ptr<FreeGameInfo>
    createFromGenericParamsModel(const client::interfaces::general::model::GenericParamsModel* params,
                                 const std::string& name);
    static void copy(const FreeGameInfo& source, FreeGameInfo& dest);
    static bool equals(const FreeGameInfo& a, const FreeGameInfo& b);
    virtual std::shared_ptr<FreeGameInfo> clone() const;

    std::int32_t numTotal = 0;
    std::int32_t numLeft = 0;

    std::string className() const override { return "FreeGameInfo"; }

protected:
    void readText(std::string_view text);
};

} // namespace common::models
