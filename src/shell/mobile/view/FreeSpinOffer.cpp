/*
 * Decides from the lobby's JSON reply whether a birthday offer, a deposit offer or none is to be
 * shown, and supplies the texts and banner frame for a culture. Each decision starts from a
 * cleared state and sets an offer only after its checks have passed. The small readers treat a
 * missing member and one of the wrong type alike, so a malformed reply leads to no offer instead
 * of an exception. Links are kept only when they begin with https.
 */
#include "shell/mobile/view/FreeSpinOffer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace mobile::view {

namespace {

using nlohmann::json;

// The pointer leads into the given JSON and is valid only as long as that lives. A value that is
// not an object gives null, so callers need no check of their own.
const json* member(const json& object, const char* name) {
    return object.is_object() && object.contains(name) ? &object.at(name) : nullptr;
}

// Only a JSON true counts; 1 or "true" does not.
bool isTrue(const json& object, const char* name) {
    const auto* value = member(object, name);
    return value && value->is_boolean() && value->get<bool>();
}

std::optional<std::string> textOf(const json& object, const char* name) {
    const auto* value = member(object, name);
    if (value && value->is_string()) {
        return value->get<std::string>();
    }
    return std::nullopt;
}

// Cuts off the fraction toward zero: 10.9 gives 10.
std::optional<int> integerPartOf(const json& object, const char* name) {
    const auto* value = member(object, name);
    if (value && value->is_number()) {
        return static_cast<int>(std::trunc(value->get<double>()));
    }
    return std::nullopt;
}

// The first banner entry for the culture, in the order the resources came.
std::optional<std::string> bannerOf(const json& resources, const std::string& cultureCode) {
    for (const auto& entry : resources) {
        if (textOf(entry, "Key") == FreeSpinOffer::BANNER_KEY && textOf(entry, "Language") == cultureCode) {
            // A matching entry without a text value gives "", not none. The deposit offer can then
            // still stand, but without a picture, because "" is not an https address.
            return textOf(entry, "Value").value_or("");
        }
    }
    return std::nullopt;
}

} // namespace

// Returns one message for each address refused. An offer that merely does not apply gives no
// message, so an empty list does not mean that an offer was set.
std::vector<std::string> FreeSpinOffer::decide(const json& reply, double now,
                                               const std::optional<double>& closedDay,
                                               const std::string& cultureCode, bool developerMode) {
    drop();
    std::vector<std::string> refused;
    // An unreadable stored day would hold the offer back for ever; it counts as none.
    const bool depositAllowedAgain =
        !closedDay || std::isnan(*closedDay) || std::fabs(now - *closedDay) >= DAY_MS || developerMode;
    // The birthday bonus takes precedence: once the reply announces it, the deposit offer is not
    // considered, even if the birthday link is missing or refused. The closed day plays no part
    // here.
    if (isTrue(reply, "IsBirthdayBonusPossibleForPlayer")) {
        const auto call = textOf(reply, "BirthdayBonusCall");
        if (call && !call->empty()) {
            if (isHttps(*call)) {
                _hasGlobalFreeSpins = BIRTHDAY;
                _linkToBirthdayFreeSpins = call;
            } else {
                refused.push_back("The birthday offer is refused: its address is not https");
            }
        }
        return refused;
    }
    const auto* offer = member(reply, "ActiveFreespinTemplate");
    // An offer that does not say it is unclaimed counts as claimed.
    const auto* claimed = offer ? member(*offer, "WasClaimed") : nullptr;
    const bool unclaimed = claimed && claimed->is_boolean() && !claimed->get<bool>();
    const auto* resources = offer ? member(*offer, "Resources") : nullptr;
    // The array check matters because bannerOf walks through the entries.
    if (!depositAllowedAgain || !isTrue(reply, "IsDepositFreespinPossibleForPlayer") || !unclaimed ||
        !resources || !resources->is_array()) {
        return refused;
    }
    const auto banner = bannerOf(*resources, cultureCode);
    const auto claim = textOf(reply, "ClaimLink");
    const auto spins = integerPartOf(*offer, "FreeSpins");
    const auto deposit = integerPartOf(*offer, "MinimalDeposit");
    if (!banner || !spins || !deposit) {
        return refused;
    }
    // The claim link is essential, so a bad one ends the offer before any field is set; a bad
    // picture address further down costs only the picture.
    if (!claim || !isHttps(*claim)) {
        refused.push_back("The deposit offer is refused: its claim address is not https");
        return refused;
    }
    _hasGlobalFreeSpins = DEPOSIT;
    _linkToFreeFreeSpins = claim;
    _freeSpins = *spins;
    _minimalDeposit = *deposit;
    if (isHttps(*banner)) {
        _linkFreeSpinPicture = banner;
    } else {
        refused.push_back("The offer's picture is not loaded: its address is not https");
    }
    return refused;
}

// Leaves the spin and deposit numbers as they were, so they have meaning only while the state is
// DEPOSIT.
void FreeSpinOffer::drop() {
    _hasGlobalFreeSpins = NONE;
    _linkToBirthdayFreeSpins.reset();
    _linkToFreeFreeSpins.reset();
    _linkFreeSpinPicture.reset();
}

// Czech is recognised by "cz", here and in the methods below; an unknown code falls back to
// English.
std::string FreeSpinOffer::headerText(const std::string& cultureCode) {
    if (cultureCode == "de") {
        return "FREISPIELE";
    }
    if (cultureCode == "sk") {
        return "Otáčky zdarma";
    }
    if (cultureCode == "cz") {
        return "Otáčky Zdarma";
    }
    return "FREE SPINS";
}

// For "de", a deposit of 20 and 50 spins, the text reads "Einfach € 20,- einzahlen, ", a blank
// line, then "umsetzen und 50 Freispiele erhalten!". Slovak and Czech share one text.
std::string FreeSpinOffer::infoText(const std::string& cultureCode, int minimalDeposit, int freeSpins) {
    const std::string d = std::to_string(minimalDeposit);
    const std::string f = std::to_string(freeSpins);
    const std::string lineBreak = "\n\n";
    if (cultureCode == "de") {
        return "Einfach € " + d + ",- einzahlen, " + lineBreak + "umsetzen und " + f +
               " Freispiele erhalten!";
    }
    if (cultureCode == "sk" || cultureCode == "cz") {
        return "Vlož a pretoč €" + d + ",- " + lineBreak + "a získaj " + f + " otáčok zdarma";
    }
    return "Just deposit and wager €" + d + ",- " + lineBreak + "and collect " + f + " free spins";
}

// Frame 2 serves every culture without a frame of its own.
int FreeSpinOffer::bannerFrame(const std::string& cultureCode) {
    if (cultureCode == "de") {
        return 1;
    }
    if (cultureCode == "cz") {
        return 3;
    }
    return cultureCode == "sk" ? 4 : 2;
}

bool FreeSpinOffer::isHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0;
}

} // namespace mobile::view
