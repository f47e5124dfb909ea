/*
 * Gathers fixed texts and numbers together with a small group of changeable stage values. The
 * texts and limits are constants, whereas the stage size, scales and resize flag are single
 * variables shared by all code that includes this header. They start out describing the design
 * stage, and setFullScreenSize replaces them as a group, so code that copied a value earlier keeps
 * the old one.
 */
#pragma once

#include <string>

namespace client::util {

// Shared words: status codes the game server sends (compared exactly, case included), the names
// of the local login store, command types and group ids, the stage and its scale factors, limits.
class Constants {
public:
    // "OK" is also the text of the caution and content codes, and "ALREADY_LOGGEDIN" is a content
    // code too, so the text alone does not tell which group an answer belongs to.
    static inline const std::string LOGIN_STATUS_CODE_OK = "OK";
    static inline const std::string LOGIN_STATUS_CODE_ALREADY_LOGGEDIN = "ALREADY_LOGGEDIN";
    static inline const std::string LOGIN_STATUS_CODE_AUTHENTICATION_FAILED = "AUTHENTICATION_FAILED";
    static inline const std::string LOGIN_STATUS_CODE_AUTHORIZATION_FAILED = "AUTHORIZATION_FAILED";
    // The text carries the LOGIN_ prefix, unlike the other login codes, whose texts are just the
    // last part of their names.
    static inline const std::string LOGIN_STATUS_CODE_EXCEPTION = "LOGIN_EXCEPTION";
    static inline const std::string LOGIN_STATUS_CODE_USER_ON_BLACK_LIST = "USER_ON_BLACK_LIST";
    static inline const std::string LOGIN_STATUS_CODE_ACCOUNT_DISABLED = "ACCOUNT_DISABLED";
    static inline const std::string LOGIN_STAUTS_CODE_RESPONSIBLE_GAMING_ERROR = "RESPONSIBLE_GAMING_ERROR";

    // The store name and the keys below it identify saved data. Changing one of these texts means
    // that entries saved under the old one are no longer found.
    static inline const std::string SHARED_OBJECT_NAME = "DorazoDuvere";
    static inline const std::string SHARED_OBJECT_LOGIN_USERNAME = "LoginUsername";
    static inline const std::string SHARED_OBJECT_LOGIN_SESSION_ID = "LoginSessionId";
    // The supervisor and dealer pairs have their own keys, so the three logins can sit in one
    // store without overwriting each other.
    static inline const std::string SHARED_OBJECT_SUPERVISOR_LOGIN_USERNAME = "SupervisorLoginUsername";
    static inline const std::string SHARED_OBJECT_SUPERVISOR_LOGIN_SESSION_ID = "SupervisorLoginSessionId";
    static inline const std::string SHARED_OBJECT_DEALER_LOGIN_USERNAME = "DealerLoginUsername";
    static inline const std::string SHARED_OBJECT_DEALER_LOGIN_SESSION_ID = "DealerLoginSessionId";

    static inline const std::string KEY_EXCHANGE_STATUS_CODE_INIT = "INIT";
    static inline const std::string KEY_EXCHANGE_STATUS_CODE_KEY = "KEY";
    static inline const std::string KEY_EXCHANGE_STATUS_CODE_END = "END";
    static inline const std::string KEY_EXCHANGE_STATUS_CODE_ERROR = "ERROR";
    static inline const std::string KEY_EXCHANGE_STATUS_CODE_ABORT = "ABORT";

    static inline const std::string PRESENCE_TYPE_AVAILABLE = "AVAILABLE";
    static inline const std::string PRESENCE_TYPE_UNAVAILABLE = "UNAVAILABLE";
    static inline const std::string PRESENCE_TYPE_IRRELEVANT = "IRRELEVANT";
    static inline const std::string PRESENCE_REASON_ITSELF = "ITSELF";
    static inline const std::string PRESENCE_REASON_BAN = "BAN";
    // Written with an underscore here, but as "REVOKEVOICE" and "GRANTVOICE" in the caution types,
    // so the two groups cannot stand in for each other in a comparison.
    static inline const std::string PRESENCE_REASON_REVOKE_VOICE = "REVOKE_VOICE";
    static inline const std::string PRESENCE_REASON_GRANT_VOICE = "GRANT_VOICE";
    static inline const std::string CAUTION_TYPE_BAN = "BAN";
    static inline const std::string CAUTION_TYPE_UNBAN = "UNBAN";
    static inline const std::string CAUTION_TYPE_REVOKEVOICE = "REVOKEVOICE";
    static inline const std::string CAUTION_TYPE_GRANTVOICE = "GRANTVOICE";
    static inline const std::string CAUTION_STATUS_OK = "OK";
    static inline const std::string CAUTION_STATUS_ERROR = "ERROR";

    static inline const std::string CONTENT_STATUS_CODE_OK = "OK";
    static inline const std::string CONTENT_STATUS_CODE_ERROR = "ERROR";
    // The text ends in _ERROR although the name does not, and it differs from the login code
    // "USER_ON_BLACK_LIST".
    static inline const std::string CONTENT_STATUS_CODE_BLACK_LIST = "BLACK_LIST_ERROR";
    static inline const std::string CONTENT_STATUS_CODE_RESERVED_FOR_LOGGED_IN = "RESERVED_FOR_LOGGED_IN";
    static inline const std::string CONTENT_STATUS_CODE_MAX_USERS_LIMIT = "MAX_USERS_LIMIT";
    static inline const std::string CONTENT_STATUS_CODE_ALREADY_LOGGEDIN = "ALREADY_LOGGEDIN";
    static inline const std::string CONTENT_STATUS_CODE_EGM_CONTENT_BUSY = "EGM_CONTENT_BUSY";
    static inline const std::string CONTENT_STATUS_CODE_CONTENT_NOT_ACTIVATED = "CONTENT_NOT_ACTIVATED";
    static inline const std::string CONTENT_STATUS_CODE_ONLY_FOR_FAKE = "ONLY_FOR_FAKE";
    static inline const std::string CONTENT_STATUS_CODE_ONLY_FOR_REAL = "ONLY_FOR_REAL";
    static inline const std::string START_NEW_GAME_NOT_ALLOWED = "START_NEW_GAME_NOT_ALLOWED";
    static inline const std::string REGULATIVE_ERROR = "REGULATIVE_ERROR";
    static inline const std::string USER_PENALIZED = "USER_PENALIZED";
    static inline const std::string ACTION_NOT_ALLOWED = "ACTION_NOT_ALLOWED";
    static inline const std::string EXPIRED = "EXPIRED";
    static inline const std::string UNAUTHORIZED = "UNAUTHORIZED";
    static inline const std::string MAX_GAMES_REACHED = "MAX_GAMES_REACHED";
    // Begins with the whole text of MAX_GAMES_REACHED, so a prefix test would confuse the two;
    // compare the full text.
    static inline const std::string MAX_GAMES_REACHED_HTTP = "MAX_GAMES_REACHED_HTTP";

    // The message types are in mixed case, unlike the upper-case status codes.
    static inline const std::string MESSAGE_TYPE_RESPONSE = "Response";
    static inline const std::string MESSAGE_TYPE_REQUEST = "Request";
    static inline const std::string MESSAGE_TYPE_COMPLEX_REQUEST = "ComplexRequest";
    // Small whole numbers are exact in a double, so these ids can be compared with ==.
    static constexpr double MESSAGE_GROUP_ID_NON_UNIQUE = 0;
    static constexpr double MESSAGE_GROUP_ID_INIT = 1;
    static constexpr double MESSAGE_GROUP_ID_KEY_EXCHANGE_DATA = 2;

    // The design stage until the start-up sets the device's full-screen size.
    static constexpr double DESIGN_WIDTH = 640;
    // Width and height are the divisors in setFullScreenSize, so neither may become 0.
    static constexpr double DESIGN_HEIGHT = 1136;
    static inline double STAGE_WIDTH = DESIGN_WIDTH;
    static inline double STAGE_HEIGHT = DESIGN_HEIGHT;
    // A scale of 1 is what setFullScreenSize computes for the design size itself: 1136 / 1136 is
    // 1, and 1 - (1 - 1) * 0.5 is 1 too. The starting values therefore agree with the formulas.
    static inline double STAGE_SCALE_X = 1;
    static inline double STAGE_SCALE_Y = 1;
    static inline double FORM_SCALE_X = 1;
    static inline double FORM_SCALE_Y = 1;
    // True only until setFullScreenSize runs, which turns it off; nothing in this class turns it
    // on again.
    static inline bool USE_EXTERNAL_RESIZE = true;

    // Stored as the nearest double, since .99 has no exact binary form. An amount reached by
    // adding fractions may differ from it in the last bits.
    static constexpr double CREDIT_LIMIT = 999999.99;
    static inline const std::string ITEM_NOT_FOUND = "Item not found";

    // Sets the stage and scaling group from the device's full-screen size, once at start-up.
    static void setFullScreenSize(double width, double height);
};

} // namespace client::util
