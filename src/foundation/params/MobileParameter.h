#pragma once

#include "foundation/params/LobbyRequest.h"
#include "foundation/params/StartParameters.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace params {

// The app's built-in settings and the player's current choice of game, in static fields that
// the shell writes and the host and the game layer read; the lobby request builders; and the
// start parameter object.
class MobileParameter {
public:
#ifdef VELBROOK_DEVELOPER_MODE
    static constexpr bool DEVELOPER_MODE = true;
#else
    static constexpr bool DEVELOPER_MODE = false;
#endif

    // Host names of the operator's services. Settings, so a test or a local run can point the
    // app elsewhere; the defaults are the operator's.
    static inline std::string OPERATOR_SITE_HOST = "www.velbrook-casino.example";
    static inline std::string TEST_SITE_HOST = "test.velbrook-casino.example";
    static inline std::string GAME_SERVER_HOST = "games.velbrook-casino.example";
    static inline std::string DEVELOPMENT_GAME_SERVER_HOST = "games-dev.velbrook-casino.example";
    static inline std::string CLOUD_STORAGE_HOST = "content.velbrook-casino.example";
    static inline std::string TEST_CLOUD_STORAGE_HOST = "content-test.velbrook-casino.example";

    // The content base location when not the operator's (a folder or an address), without a
    // trailing "/"; empty for the operator's.
    static inline std::string CONTENT_LOCATION;
    // Start parameters given to this run; they replace those of the same name in getParams.
    static inline std::map<std::string, std::string> START_PARAMETERS;
    // The game server as host name, ":" and port.
    // The local game server stands in for the operator's site on a loopback address, in plain
    // http; every other site is reached over https.
    static std::string siteAddress(const std::string& site);
    static std::string SERVER_IP();
    // The content base location, without a trailing "/".
    static std::string BASE_CONTENT_PATH();
    static std::string GAME_LOCAL_VERION();
    static std::string GAME_VERSION();
    static std::string URL_GAME_LOCAL();
    static std::string URL_GAME();

    static inline std::string CONTENT_ID = "-1";
    static inline std::string GAME_CLASS_Name = "null";
    static inline bool REALPLAY = false;
    static inline std::string EGMID;
    // None after a logout.
    static inline std::optional<std::string> USERID = "";
    static inline std::optional<std::string> SESSIONID = "";
    static inline std::string CULTUR_CODE = "en";
    static inline std::string OS_Name_OS_Version = "undefined";
    static inline std::string APP_VERSION_NUMBER = "undefined";

    // 90 for the games whose dialogs turn for landscape play, else 0.
    static int getRotationFactor();

    // Every query value is percent-encoded, so that no value can add parameters.
    static LobbyRequest getCreditRequest(const std::string& sessionId);
    // Marked secret: the password is in the query because the lobby service expects it there.
    static LobbyRequest getLoginRequest(const std::string& username, const std::string& password);
    static LobbyRequest getEGMIDRequest();
    static LobbyRequest getUpdateRequest();

    // A new start parameter object.
    static std::shared_ptr<StartParameters> getParams();

    // UTF-8 bytes, everything but ASCII letters, digits and -_.!~*'() as "%XX".
    static std::string encodeQueryValue(const std::string& value);
    // The value as one path segment of an address, encoded as a query value; none for "." and
    // "..", which a browser would read as a step up the path however they were encoded.
    static std::optional<std::string> encodePathSegment(const std::string& value);
};

} // namespace params
