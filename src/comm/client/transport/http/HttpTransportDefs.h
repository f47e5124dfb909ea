/*
 * Fixes the strings of the HTTP exchange: header names, content types, query parts and result
 * codes. The session requests take their headers and queries from here, so a changed value changes
 * what is sent to the server.
 */
#pragma once

namespace client::transport::http {

// The vocabulary of the long-poll exchange with the game server.
struct HttpTransportDefs {
    static constexpr const char* HEADERS_CONTENT_TRANSFER_ENCODING = "Content-transfer-encoding";
    static constexpr const char* HEADERS_CLIENT_GUID = "QX-Client-Guid";
    static constexpr const char* HEADERS_SESSION_ID = "QX-Session-Id";
    static constexpr const char* HEADERS_ACCEPT = "Accept";

    static constexpr const char* CONTENT_TYPES_XML = "text/xml; charset=utf-8";
    static constexpr const char* TRANFER_ENCODINGS_BASE64 = "base64";

    static constexpr const char* QUERY_STRINGS_ACTION = "action";
    static constexpr const char* ACTIONS_REQUEST = "request";
    static constexpr const char* ACTIONS_PUSH_POLL = "pushPoll";
    static constexpr const char* ACTIONS_DISCONNECT = "disconnect";
    // The queries are written out in full, so each has to stay in step with its parts: "?" +
    // "action" + "=" + "pushPoll" gives POLL_ACTION.
    static constexpr const char* REQUEST_ACTION = "?action=request";
    static constexpr const char* POLL_ACTION = "?action=pushPoll";
    static constexpr const char* DISCONNECT_ACTION = "?action=disconnect";

    // These are plain character pointers: == between two of them compares addresses, so one side
    // of a comparison has to be a std::string.
    static constexpr const char* ERROR_CODES_OK = "OK";
    static constexpr const char* ERROR_CODES_NO_RESPONSE = "NO_RESPONSE";
    static constexpr const char* ERROR_CODES_SRV_STOPPING = "SRV_STOPPING";
    static constexpr const char* ERROR_CODES_NO_SESSION = "NO_SESSION";
    static constexpr const char* ERROR_CODES_BAD_SESSION = "BAD_SESSION";
    static constexpr const char* ERROR_CODES_FAILOVER = "FAILOVER";
    static constexpr const char* ERROR_CODES_NO_RESP_ON_REQ = "NO_RESP_ON_REQ";
    static constexpr const char* ERROR_CODES_SRV_ERROR = "SRV_ERROR";
    static constexpr const char* ERROR_CODES_DISCONNECTED = "DISCONNECTED";
};

} // namespace client::transport::http
