/*
 * Builds addresses, lobby requests and start parameters from the static settings of the class. The
 * settings are read at each call, so a change affects only what is built afterwards. Lobby
 * requests get their address from lobbyService, which chooses the host and leaves the scheme to
 * siteAddress, and their query values pass through encodeQueryValue. getParams joins these
 * addresses with fixed defaults and gives START_PARAMETERS the last word.
 */
#include "foundation/params/MobileParameter.h"

#include <boost/asio/ip/address.hpp>

#include <cstdio>
#include <set>

namespace params {

namespace {

constexpr const char* LOBBY_SERVICE_PATH = "/ws/LobbyService/LobbyService.svc/";
constexpr const char* GAME_SERVER_PORT = "9001";

// The operation goes into the path unencoded, so it must be a plain name; callers append their own
// query.
std::string lobbyService(const std::string& operation) {
    const std::string& host = MobileParameter::DEVELOPER_MODE ? MobileParameter::TEST_SITE_HOST
                                                              : MobileParameter::OPERATOR_SITE_HOST;
    return MobileParameter::siteAddress(host) + LOBBY_SERVICE_PATH + operation;
}

std::string testStorage(const std::string& file) {
    return "https://" + MobileParameter::TEST_CLOUD_STORAGE_HOST + "/" + file;
}

std::string appStorage(const std::string& file) {
    return "app-storage:/" + file;
}

} // namespace

std::string MobileParameter::siteAddress(const std::string& site) {
    // Brackets mark an IPv6 address, whose own colons must not be taken for the start of a port:
    // "[::1]:8080" gives "::1", while "localhost:8080" gives "localhost".
    const std::string host =
        site.starts_with("[") ? site.substr(1, site.find(']') - 1) : site.substr(0, site.find(':'));
    // With an error code make_address does not throw on an ordinary host name; the error then just
    // means that the host is no literal address.
    boost::system::error_code notAnAddress;
    const auto address = boost::asio::ip::make_address(host, notAnAddress);
    const bool loopback = host == "localhost" || (!notAnAddress && address.is_loopback());
    // The site goes in whole, with its brackets and port; the bare host only decides the scheme.
    return (loopback ? "http://" : "https://") + site;
}

std::string MobileParameter::SERVER_IP() {
    return (DEVELOPER_MODE ? DEVELOPMENT_GAME_SERVER_HOST : GAME_SERVER_HOST) + ":" + GAME_SERVER_PORT;
}

std::string MobileParameter::BASE_CONTENT_PATH() {
    // Returned as it stands: getParams appends "/" and more to it, so a trailing "/" here would be
    // doubled there.
    if (!CONTENT_LOCATION.empty()) {
        return CONTENT_LOCATION;
    }
    return "https://" + CLOUD_STORAGE_HOST + "/resources/vxm/all";
}

std::string MobileParameter::GAME_LOCAL_VERION() {
    return appStorage("Quintel_Version.txt");
}
std::string MobileParameter::GAME_VERSION() {
    return testStorage("Quintel_Version.txt");
}
std::string MobileParameter::URL_GAME_LOCAL() {
    return appStorage("Quintel.vxm");
}
std::string MobileParameter::URL_GAME() {
    return testStorage("Quintel.vxm");
}

int MobileParameter::getRotationFactor() {
    // Names are compared exactly; any other, such as the initial "null", gives 0.
    static const std::set<std::string> landscape{"Pyrelle", "Cindral", "Vorrick", "Halvane"};
    return landscape.contains(GAME_CLASS_Name) ? 90 : 0;
}

LobbyRequest MobileParameter::getCreditRequest(const std::string& sessionId) {
    return LobbyRequest(lobbyService("currentCredits") + "?loginId=" + encodeQueryValue(sessionId), false);
}

// The true flag makes addressForLog drop the query, which holds both the user name and the
// password.
LobbyRequest MobileParameter::getLoginRequest(const std::string& username, const std::string& password) {
    return LobbyRequest(lobbyService("login") + "?userName=" + encodeQueryValue(username) +
                            "&password=" + encodeQueryValue(password),
                        true);
}

LobbyRequest MobileParameter::getEGMIDRequest() {
    return LobbyRequest(lobbyService("enumconfiguredcontentegms") +
                            "?configuredContentId=" + encodeQueryValue(CONTENT_ID),
                        false);
}

LobbyRequest MobileParameter::getUpdateRequest() {
    // "cz" is the country code, while the language code for Czech is "cs"; other values pass
    // unchanged.
    const std::string language = CULTUR_CODE == "cz" ? "cs" : CULTUR_CODE;
    return LobbyRequest(lobbyService("mobileUpdateInfo") + "?currentVersion=" +
                            encodeQueryValue(APP_VERSION_NUMBER) + "&langCode=" + encodeQueryValue(language) +
                            "&mobileAppUser=" + encodeQueryValue(OS_Name_OS_Version),
                        false);
}

std::shared_ptr<StartParameters> MobileParameter::getParams() {
    auto params = std::make_shared<StartParameters>();
    // Read once, so that all content addresses below share the same location.
    const std::string base = BASE_CONTENT_PATH();
    params->set("DemoGameWithdrawAmountLimit", "-1");
    params->set("offerRealPlay", "-1");
    params->set("MenuContentId", CONTENT_ID);
    params->set("MenuConfiguredContentId", CONTENT_ID);
    params->set("CryptoKeySize", "128");
    params->set("dataServer", SERVER_IP());
    params->set("BaseContentPath", base + "/");
    params->set("DepositFormUrl", base + "/DepositForm/DepositForm.vxm");
    params->set("UserToolbarUrl", base + "/UserToolbar/UserToolbar.vxm");
    params->set("RegistrationFormUrl", base + "/RegistrationForm/RegisterForm.vxm");
    params->set("LoginFormUrl", base + "/LoginForm/LoginForm.vxm");
    params->set("MenuToolbarUrl", base + "/MenuToolbar/MenuToolbar.vxm");
    params->set("WinFormUrl", base + "/WinForm/WinForm.vxm");
    params->set("LogConfFile", base + "/Init/logging.xml");
    params->set("CashierLink", base + "/account/deposit");
    params->set("initContentId", "1");
    params->set("initConfiguredContentId", "1");
    params->set("InitType", "MainInit");
    params->set("UseExternalResize", "True");
    params->set("LobbyGameName", "Quintel.vxm");
    params->set("Width", "400");
    params->set("Height", "200");
    // Runs last, so that a parameter of this run replaces the default of the same name; a name not
    // set above is added.
    for (const auto& [name, value] : START_PARAMETERS) {
        params->set(name, value);
    }
    return params;
}

std::string MobileParameter::encodeQueryValue(const std::string& value) {
    std::string encoded;
    // Unsigned, so that bytes above 127 stay positive: "é" is C3 A9 in UTF-8 and becomes "%C3%A9",
    // where a negative value would print as more than two digits.
    for (unsigned char c : value) {
        // Explicit ranges keep the result independent of the locale. A space is not among them and
        // becomes "%20", not "+".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

std::optional<std::string> MobileParameter::encodePathSegment(const std::string& value) {
    // Encoding leaves dots as they are, so these two must be turned away beforehand. An empty
    // value is not refused and gives an empty segment.
    if (value == "." || value == "..") {
        return std::nullopt;
    }
    return encodeQueryValue(value);
}

} // namespace params
