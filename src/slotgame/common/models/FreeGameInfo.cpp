/*
 * Builds free-game counters from text such as "3|10", which gives 3 left of 10 in total. Custom
 * parameters, named parameters and plain strings all end in readText, so the same parsing rules
 * hold for each source. Parts that cannot be read count as 0 and raise no error.
 */
#include "slotgame/common/models/FreeGameInfo.h"

#include "foundation/client/interfaces/util/model/NamedParameter.h"
#include "platform/number/NumberText.h"
#include "session/client/interfaces/general/model/GenericParamsModel.h"
#include "slotcommon/games/slot/common/logic/imp/xmlModels/CustomParameterList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace common::models {

namespace {

// A part that is missing or no number counts 0.
std::int32_t countOf(std::string_view part) {
    const double value = platform::number::parseInt(part, 10);
    // This check must come before the cast, because clamp lets a NaN through and converting that
    // to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Clamping keeps the cast defined for numbers beyond 32 bits; 3000000000 becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

FreeGameInfo::FreeGameInfo(
    const games::slot::common::logic::imp::xmlmodels::CustomParameterList* parameters) {
    if (!parameters || !parameters->CustomParameters) {
        return;
    }
    for (const auto& parameter : *parameters->CustomParameters) {
        if (parameter && parameter->Name == FREE_SPINS_PARAMETER) {
            readText(parameter->Value);
            return;
        }
    }
}

std::shared_ptr<FreeGameInfo> FreeGameInfo::createFromString(std::string_view text) {
    auto info = std::make_shared<FreeGameInfo>();
    info->readText(text);
    return info;
}

std::shared_ptr<FreeGameInfo> FreeGameInfo::createFromGenericParamsModel(
    const client::interfaces::general::model::GenericParamsModel* params, const std::string& name) {
    if (!params) {
        return nullptr;
    }
    const auto parameter = params->GetNamedParameter(name);
    if (!parameter) {
        return nullptr;
    }
    const auto text = std::dynamic_pointer_cast<platform::Text>(parameter->value());
    if (text) {
        return createFromString(text->value());
    }
    const auto number = std::dynamic_pointer_cast<platform::Number>(parameter->value());
    // A number takes the route through text as well, so 7 gives 7 left and a total of 0. A value
    // of another type still yields an object, unlike a missing parameter, which yields none.
    return createFromString(number ? platform::number::toString(number->value()) : "");
}

void FreeGameInfo::copy(const FreeGameInfo& source, FreeGameInfo& dest) {
    dest.numTotal = source.numTotal;
    dest.numLeft = source.numLeft;
}

bool FreeGameInfo::equals(const FreeGameInfo& a, const FreeGameInfo& b) {
    return a.numTotal == b.numTotal && a.numLeft == b.numLeft;
}

std::shared_ptr<FreeGameInfo> FreeGameInfo::clone() const {
    auto copied = std::make_shared<FreeGameInfo>();
    copy(*this, *copied);
    return copied;
}

void FreeGameInfo::readText(std::string_view text) {
    // Without a bar, find returns npos and the substr below takes the whole text as the number
    // left.
    const std::size_t bar = text.find('|');
    numLeft = countOf(text.substr(0, bar));
    numTotal = bar == std::string_view::npos ? 0 : countOf(text.substr(bar + 1));
}

} // namespace common::models
