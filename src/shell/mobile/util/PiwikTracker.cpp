/*
 * Collects tracking values in one map that lives as long as the tracker, and sends a short GET for
 * each tracked event. The tracking methods first write their own keys, then sendRequest adds the
 * values that change per request, builds the address and starts the exchange. Because the map is
 * kept between requests, a value stays until it is overwritten or erased. The user id comes from
 * the encrypted store, while the time of the last order is kept in a small store of the tracker's
 * own. Problems with that store are logged and do not stop tracking.
 */
#include "shell/mobile/util/PiwikTracker.h"

#include "foundation/client/util/Constants.h"
#include "foundation/logging/Logger.h"
#include "foundation/params/MobileParameter.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/number/NumberText.h"
#include "platform/random/CurrentRandom.h"
#include "platform/store/StoreError.h"
#include "shell/mobile/data/EncryptedStorage.h"
#include "shell/util/DebugOutput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mobile::util {

namespace {

using platform::number::toString;

constexpr const char* COOKIE_NAME = "PiwikTracker";
constexpr const char* UUID = "uuid";
constexpr const char* LAST_ECOMMERCE_ORDER_TS = "lastEcommerceOrderTs";
constexpr const char* ACTION_NAME = "mobile";
constexpr std::size_t MAX_CUSTOM_VARIABLES = 5;
// The service may be slow or gone; a request never holds a connection for long.
constexpr double CONNECT_TIMEOUT_MS = 10000;
constexpr double STALL_TIMEOUT_MS = 10000;

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance = logging::Logger::getLogger("net.lumora.mobile.util.PiwikTracker");
    return instance;
}

// Reads the setting on every call. The tracker's own address is fixed at construction, but the
// referrer is made anew for each request, so a later change of the setting reaches only the
// referrer of an existing tracker.
std::string siteAddress() {
    if (!PiwikTracker::SITE_ADDRESS.empty()) {
        return PiwikTracker::SITE_ADDRESS;
    }
    return params::MobileParameter::siteAddress(params::MobileParameter::OPERATOR_SITE_HOST);
}

// Rounds down to full seconds: 1999 ms gives "1".
std::string wholeSeconds(double epochMs) {
    return toString(std::floor(epochMs / 1000));
}

// Makes a JSON object whose keys are positions counted from 1: the single pair ("lang", "de")
// becomes {"1":["lang","de"]}. Five pairs are accepted, a sixth makes it throw with the text
// given; no pairs give {}.
std::string customVariables(const PiwikTracker::Variables& vars, const char* tooMany) {
    if (vars.size() > MAX_CUSTOM_VARIABLES) {
        throw std::invalid_argument(tooMany);
    }
    nlohmann::json object = nlohmann::json::object();
    for (std::size_t i = 0; i < vars.size(); ++i) {
        object[std::to_string(i + 1)] = {vars[i].first, vars[i].second};
    }
    return object.dump();
}

// Puts a comma before a part only when text is already there: "a" and "b" give "a,b", and an empty
// list gives "".
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

// The outcome is only traced, and only in a debugging build; no retry follows a failure.
void traceOutcome(const platform::net::TransferResult& result) {
    if (!::util::DebugOutput::isDebuggingBuild()) {
        return;
    }
    using Outcome = platform::net::TransferResult::Outcome;
    ::util::DebugOutput::trace(result.outcome == Outcome::Success   ? "Request sent"
                               : result.outcome == Outcome::IoError ? "IO error"
                                                                    : "security error");
}

} // namespace

std::string PiwikTracker::PIWIK_ACCESS_URL() {
    return siteAddress() + "/piwik/";
}

std::string PiwikTracker::APP_URL() {
    return siteAddress() + "/mobile/android/quintel/";
}

std::string PiwikTracker::REFERRER_URL() {
    return siteAddress() + "/";
}

// The addresses are joined without adding a separator, so both must end in "/", as
// PIWIK_ACCESS_URL and APP_URL do: ".../piwik/" becomes ".../piwik/piwik.php?".
PiwikTracker::PiwikTracker(const std::string& piwikAccessUrl, std::int32_t idSite, const std::string& appUrl)
    : urlTracker(piwikAccessUrl + "piwik.php?"), idSiteTracker(idSite), appUrlTracker(appUrl) {
    // Empty where the device has no usable encrypted store; requests then carry an empty _id.
    const std::string uniqueUserId = data::EncryptedStorage::getUniqueUserId();
    const std::string created = wholeSeconds(platform::loop::CurrentScheduler::get().epochMs());
    _requestVars = {{"_id", uniqueUserId},
                    {"_idn", "0"},
                    {"_idts", created},
                    {"_viewts", created},
                    {"_refts", "0"},
                    {"idsite", std::to_string(idSiteTracker)},
                    {"rec", "1"},
                    {"apiv", "1"},
                    {"cookie", "1"},
                    {"fla", "1"},
                    {"res", toString(client::util::Constants::STAGE_WIDTH) + "x" +
                                toString(client::util::Constants::STAGE_HEIGHT)}};
    // If opening the store throws, cookie stays null; if a later read or write throws, cookie is
    // set but the order time may still be 0. Either way the tracker is usable.
    try {
        cookie = std::make_unique<platform::store::LocalStore>(COOKIE_NAME);
        cookie->set(UUID, uniqueUserId);
        // Restores the time of the last order, so that _ects is recorded again after a restart.
        if (auto mark = cookie->get(LAST_ECOMMERCE_ORDER_TS)) {
            lastEcommerceOrderTs = platform::number::toInt32(*mark);
        }
    } catch (const platform::store::StoreError& error) {
        logger()->warning(std::string("The tracker's own store cannot be used: ") + error.what());
    }
}

// The list holds weak references, so only exchanges that still exist are cancelled.
PiwikTracker::~PiwikTracker() {
    for (const auto& request : _underWay) {
        if (auto exchange = request.lock()) {
            exchange->cancel();
        }
    }
}

void PiwikTracker::trackPageView(const std::string& documentTitle) {
    recordPageView(documentTitle);
    sendRequest();
}

// Only fills in the page's values. The recorded address stays in place, so a later action or goal
// request repeats the last page.
void PiwikTracker::recordPageView(const std::string& documentTitle) {
    _requestVars["url"] = appUrlTracker + documentTitle;
    _requestVars["action_name"] = documentTitle;
}

// Kept for every later request, unlike the page variables, which serve one. With too many pairs
// the exception comes before the assignment and the former value stays.
void PiwikTracker::setCustomVariableVisit(const Variables& vars) {
    visitCVar = customVariables(vars, "Too much vars for visit");
}

void PiwikTracker::setCustomVariablePage(const Variables& vars) {
    pageCVar = customVariables(vars, "Too much vars for page");
}

// Any type other than exactly "download" is recorded as a link.
void PiwikTracker::trackAction(const std::string& actionUrl, const std::string& actionType) {
    _requestVars[actionType == "download" ? "download" : "link"] = actionUrl;
    sendRequest();
}

void PiwikTracker::trackGoal(std::int32_t idGoal, double revenue) {
    _requestVars["idgoal"] = std::to_string(idGoal);
    if (revenue > 0) {
        _requestVars["revenue"] = toString(revenue);
    }
    sendRequest();
}

void PiwikTracker::addEcommerceItem(const std::string& productSKU,
                                    const std::optional<std::string>& productName,
                                    const std::optional<std::vector<std::string>>& productCategory,
                                    double price, double quantity) {
    // A five-element JSON array in fixed order: SKU, name, categories, price, quantity. A missing
    // name becomes null and missing categories an empty array.
    const nlohmann::json item = {productSKU, productName ? nlohmann::json(*productName) : nlohmann::json(),
                                 productCategory.value_or(std::vector<std::string>{}), price, quantity};
    ecommerceItems.push_back(item.dump());
}

// Order id "0" marks a cart update: no ec_id is recorded and the time of the last order is left
// alone.
void PiwikTracker::trackEcommerceCartUpdate(double grandTotal) {
    trackEcommerceOrder("0", grandTotal);
}

void PiwikTracker::trackEcommerceOrder(const std::string& orderId, double grandTotal, double subTotal,
                                       double tax, double shipping, double discount) {
    _requestVars["idgoal"] = "0";
    if (orderId != "0") {
        _requestVars["ec_id"] = orderId;
    }
    _requestVars["revenue"] = toString(grandTotal);
    // Amounts of zero or less are not written to the map.
    for (const auto& [key, amount] : {std::pair{"ec_st", subTotal}, {"ec_tx", tax}, {"ec_sh", shipping}}) {
        if (amount > 0) {
            _requestVars[key] = toString(amount);
        }
    }
    // A zero discount is recorded as the word "false"; a negative one is recorded as a number.
    _requestVars["ec_dt"] = discount != 0 ? toString(discount) : "false";
    _requestVars["ec_items"] = nlohmann::json(ecommerceItems).dump();
    // Sending comes before the bookkeeping below: the items must be in the map before the list is
    // cleared, and _ects must still hold the time of the previous order, not of this one.
    sendRequest();
    ecommerceItems.clear();
    if (orderId != "0") {
        lastEcommerceOrderTs =
            static_cast<std::int32_t>(std::floor(platform::loop::CurrentScheduler::get().epochMs() / 1000));
        // The time in memory is already updated, so if writing fails the mark is lost only for the
        // next start. The cookie is null when the store could not be opened.
        try {
            if (cookie) {
                cookie->set(LAST_ECOMMERCE_ORDER_TS, std::to_string(lastEcommerceOrderTs));
            }
        } catch (const platform::store::StoreError& error) {
            logger()->warning(std::string("The order mark cannot be kept: ") + error.what());
        }
    }
}

void PiwikTracker::trackEcommerceCategoryView(const std::string& documentTitle,
                                              const std::vector<std::string>& category) {
    // Checked before anything is recorded, so a refused call leaves the map unchanged.
    if (category.empty()) {
        throw std::invalid_argument("Category must have at least one value.");
    }
    _requestVars["_pkc"] = joined(category);
    trackPageView(documentTitle);
}

void PiwikTracker::trackEcommerceProductView(const std::string& documentTitle, const std::string& productSku,
                                             const std::string& productName,
                                             const std::optional<std::vector<std::string>>& productCategory,
                                             double price) {
    // The SKU's default argument is empty, so a call with the title alone throws.
    if (productSku.empty()) {
        throw std::invalid_argument("SKU is required.");
    }
    _requestVars["_pks"] = productSku;
    if (!productName.empty()) {
        _requestVars["_pkn"] = productName;
    }
    if (price > 0) {
        _requestVars["_pkp"] = toString(price);
    }
    // Written even without categories, so that those of an earlier view do not remain.
    _requestVars["_pkc"] = productCategory ? joined(*productCategory) : "";
    trackPageView(documentTitle);
}

std::size_t PiwikTracker::requestsUnderWay() const {
    return static_cast<std::size_t>(std::count_if(_underWay.begin(), _underWay.end(),
                                                  [](const auto& request) { return !request.expired(); }));
}

// Must run before each address is built. It also uses up the page variables, so it should run once
// per request.
void PiwikTracker::recordRequestVariables() {
    const std::string chance = toString(platform::random::CurrentRandom::get().uniform());
    // Drops the leading "0." and keeps up to six digits: "0.7312345" gives "731234". The length
    // check covers a chance of 0, whose text "0" is too short for substr to start at 2.
    _requestVars["rand"] = chance.size() > 2 ? chance.substr(2, 6) : "";
    _requestVars["_idvc"] = std::to_string(_visitCount);
    const auto local = platform::loop::CurrentScheduler::get().localTime();
    _requestVars["h"] = std::to_string(local.hours);
    _requestVars["m"] = std::to_string(local.minutes);
    _requestVars["s"] = std::to_string(local.seconds);
    if (visitCVar) {
        _requestVars["_cvar"] = *visitCVar;
    }
    if (pageCVar) {
        _requestVars["cvar"] = *pageCVar;
        pageCVar.reset();
    } else {
        // The map outlives the request, so the variables of an earlier page have to be removed
        // here.
        _requestVars.erase("cvar");
    }
    // Zero means that no order is known; the key is then left out.
    if (lastEcommerceOrderTs != 0) {
        _requestVars["_ects"] = std::to_string(lastEcommerceOrderTs);
    }
}

// Takes just three values from the map: idsite, url and _id. The action name is the fixed
// "mobile", not the page title recorded under the same key. A key not yet recorded gives an empty
// value, as url does before the first page view.
std::string PiwikTracker::requestAddress() const {
    const auto recorded = [this](const char* key) {
        const auto found = _requestVars.find(key);
        return params::MobileParameter::encodeQueryValue(found == _requestVars.end() ? "" : found->second);
    };
    return urlTracker + "action_name=" + ACTION_NAME + "&idsite=" + recorded("idsite") + "&rec=1" +
           "&url=" + recorded("url") +
           "&urlref=" + params::MobileParameter::encodeQueryValue(REFERRER_URL()) + "&_id=" + recorded("_id");
}

void PiwikTracker::sendRequest() {
    recordRequestVariables();
    // Removes the entries of exchanges that no longer exist, so the list does not grow with every
    // request.
    std::erase_if(_underWay, [](const auto& request) { return request.expired(); });
    platform::net::UrlRequest request(requestAddress());
    request.connectTimeoutMs = CONNECT_TIMEOUT_MS;
    request.stallTimeoutMs = STALL_TIMEOUT_MS;
    platform::net::HttpExchange::Handlers handlers;
    handlers.finished = traceOutcome;
    _underWay.push_back(
        platform::net::HttpExchange::start(platform::loop::CurrentScheduler::get(), request, handlers));
    // Counted after the values are recorded, so the first request has _idvc 1 and the next 2. The
    // count grows whatever the outcome.
    ++_visitCount;
}

} // namespace mobile::util
