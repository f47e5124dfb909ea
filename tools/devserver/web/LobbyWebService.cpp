/*
 * Serves the lobby's operations under one path prefix and answers in JSON. handle() takes the
 * operation from the rest of the path and its arguments from the query, and each operation returns
 * its body as text. Account data comes from the shared state, so a balance is read afresh on each
 * request.
 */
#include "devserver/web/LobbyWebService.h"

#include "devserver/net/RequestTarget.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace devserver::web {

using nlohmann::json;

namespace {

// Machine ids are spaced 100 apart per content id, so more than 100 machines would make the ids of
// neighbouring contents collide.
constexpr int MACHINES_PER_GAME = 80;

// Wallets count in whole cents, the replies in units: 1234 becomes 12.34.
double amountOf(game::Money::Cents cents) {
    return static_cast<double>(cents) / 100.0;
}

} // namespace

bool LobbyWebService::handle(const net::HttpRequest& request, const net::Responder& respond) {
    const auto target = net::RequestTarget::parse(std::string(request.target()));
    const std::string prefix = PATH;
    // rfind() with position 0 tests the start of the path alone, without searching further.
    if (target.path.rfind(prefix, 0) != 0) {
        return false;
    }
    const std::string operation = target.path.substr(prefix.size());
    std::string body;
    if (operation == "login") {
        body = login(target.value("userName"), target.value("password"));
    } else if (operation == "currentCredits") {
        body = currentCredits(target.value("loginId"));
    } else if (operation == "enumconfiguredcontentegms") {
        body = machines(target.value("configuredContentId"));
    } else if (operation == "mobileUpdateInfo") {
        body = updateInfo();
    } else {
        // A path under the prefix belongs to this service even when the operation is unknown, so
        // it is answered here and not declined with false.
        respond(net::makeResponse(request, 404, "application/json; charset=utf-8", "null"));
        return true;
    }
    // The log line names the operation without its query, which for a login holds the password.
    _log.info("lobby web service: " + operation);
    respond(net::makeResponse(request, 200, "application/json; charset=utf-8", body));
    return true;
}

std::string LobbyWebService::login(const std::string& userName, const std::string& password) {
    game::Account* account = _state.accounts().authenticate(userName, password);
    if (account == nullptr) {
        // A failed login still goes out with status 200; the client has to look for ErrorMessage
        // in the body.
        return json{{"ErrorMessage", "AUTHENTICATION_FAILED"}}.dump();
    }
    // Building the reply also opens the login session, so each successful login calls
    // openLoginSession() once.
    json reply = {
        {"CreditTypeAmount",
         {{"Amount", amountOf(account->wallet.balance)}, {"Currency", account->wallet.currency}}},
        {"Nickname", account->nickname},
        {"LoginSession",
         {{"LoginSessionId", _state.accounts().openLoginSession(*account)}, {"UserId", account->userId}}},
        {"IsBirthdayBonusPossibleForPlayer", _freeSpinOffer == "birthday"},
        {"IsDepositFreespinPossibleForPlayer", _freeSpinOffer == "deposit"},
        {"ClaimLink", ""},
    };
    const std::string site = OFFER_SITE;
    // With an offer other than these two, both flags above are false, ClaimLink stays empty and no
    // extra fields are added.
    if (_freeSpinOffer == "birthday") {
        reply["BirthdayBonusCall"] = site + "/birthday/" + account->userId + "/";
    } else if (_freeSpinOffer == "deposit") {
        json resources = json::array();
        for (const char* language : {"en", "de", "cz", "sk"}) {
            resources.push_back({{"Key", "indexBannerUrl"},
                                 {"Language", language},
                                 {"Value", site + "/banner/" + language + ".png"}});
        }
        reply["ActiveFreespinTemplate"] = {
            {"WasClaimed", false}, {"FreeSpins", 50}, {"MinimalDeposit", 20}, {"Resources", resources}};
        reply["ClaimLink"] = site + "/claim/" + account->userId + "/";
    }
    return reply.dump();
}

std::string LobbyWebService::currentCredits(const std::string& loginId) {
    const game::Account* account = _state.accounts().accountOfSession(loginId);
    // An unknown session gives the JSON literal null, again with status 200; a known one gives a
    // bare number.
    return account == nullptr ? "null" : json(amountOf(account->wallet.balance)).dump();
}

std::string LobbyWebService::machines(const std::string& configuredContentId) {
    long base = 0;
    // Text that does not start with a number leaves base at 0, so the ids run from 1 to 80. For
    // content 7 they run from 701 to 780.
    std::from_chars(configuredContentId.data(), configuredContentId.data() + configuredContentId.size(),
                    base);
    // Enough machines that the client's pick, which passes over the first 40, finds free ones:
    // every third machine is taken.
    json list = json::array();
    for (int n = 1; n <= MACHINES_PER_GAME; ++n) {
        // Machines 1, 4, 7 and so on up to 79 are locked, 27 of the 80. Of numbers 41 to 80, 13
        // are locked and 27 free.
        list.push_back(
            {{"Id", base * 100 + n}, {"Name", "Machine " + std::to_string(n)}, {"Locked", n % 3 == 1}});
    }
    return list.dump();
}

std::string LobbyWebService::updateInfo() {
    return json{{"UpdateState", 0}, {"UpdateLink", ""}, {"Message", ""}}.dump();
}

} // namespace devserver::web
