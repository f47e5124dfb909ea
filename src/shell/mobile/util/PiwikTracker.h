#pragma once

#include "platform/net/HttpExchange.h"
#include "platform/store/LocalStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mobile::util {

// Reports page views to the operator's usage-tracking service as GET requests of its tracking
// interface. A request is sent and forgotten: nothing waits for it and its answer is not read,
// so a service that is down changes nothing in the app. Of what a tracker records, only the six
// query keys of a page view reach the service, every value percent-encoded.
class PiwikTracker {
public:
    static constexpr const char* SIGN_UP = "signUp";
    static constexpr const char* CHARGE_ACCOUNT = "chargeAccount";
    static constexpr const char* REALMODE = "realplay";
    static constexpr const char* DEMOMODE = "demoplay";

    // The operator site the tracking addresses are made from, without a trailing "/"; a setting.
    // Empty: the operator site host of MobileParameter, in plain http when it is a loopback
    // address (the local game server's), else in https.
    static inline std::string SITE_ADDRESS;
    static std::string PIWIK_ACCESS_URL();
    static std::string APP_URL();
    // Sent as the referrer of every request.
    static std::string REFERRER_URL();

    using Variables = std::vector<std::pair<std::string, std::string>>;

    PiwikTracker(const std::string& piwikAccessUrl, std::int32_t idSite, const std::string& appUrl);
    // Requests still under way are abandoned.
    ~PiwikTracker();
    PiwikTracker(const PiwikTracker&) = delete;
    PiwikTracker& operator=(const PiwikTracker&) = delete;

    void trackPageView(const std::string& documentTitle);

    // Recorded without being sent; nothing in the app calls them. The ones that send carry the
    // last page address, none of these values. Errors are thrown as std::invalid_argument.
    void setCustomVariableVisit(const Variables& vars);
    void setCustomVariablePage(const Variables& vars);
    void trackAction(const std::string& actionUrl, const std::string& actionType);
    void trackGoal(std::int32_t idGoal, double revenue = 0);
    void addEcommerceItem(const std::string& productSKU,
                          const std::optional<std::string>& productName = std::nullopt,
                          const std::optional<std::vector<std::string>>& productCategory = std::nullopt,
                          double price = 0, double quantity = 1);
    void trackEcommerceCartUpdate(double grandTotal);
    void trackEcommerceOrder(const std::string& orderId, double grandTotal, double subTotal = 0,
                             double tax = 0, double shipping = 0, double discount = 0);
    void trackEcommerceCategoryView(const std::string& documentTitle,
                                    const std::vector<std::string>& category);
    void
    trackEcommerceProductView(const std::string& documentTitle, const std::string& productSku = "",
                              const std::string& productName = "",
                              const std::optional<std::vector<std::string>>& productCategory = std::nullopt,
                              double price = 0);

    // What the tracker has recorded, sent or not.
    const std::map<std::string, std::string>& requestVars() const { return _requestVars; }
    std::int32_t visitCount() const { return _visitCount; }
    // Requests sent whose answer has not come.
    std::size_t requestsUnderWay() const;

private:
    void recordPageView(const std::string& documentTitle);
    void sendRequest();
    void recordRequestVariables();
    std::string requestAddress() const;

    std::unique_ptr<platform::store::LocalStore> cookie;
    std::string urlTracker;
    std::int32_t idSiteTracker;
    std::string appUrlTracker;
    std::map<std::string, std::string> _requestVars;
    std::int32_t _visitCount = 1;
    std::optional<std::string> visitCVar;
    std::optional<std::string> pageCVar;
    std::vector<std::string> ecommerceItems;
    std::int32_t lastEcommerceOrderTs = 0;
    std::vector<std::weak_ptr<platform::net::HttpExchange>> _underWay;
};

} // namespace mobile::util
