#pragma once

#include <string>

namespace platform::net {

// How a load or an HTTP request ended. A security error is a refusal for safety's sake: a TLS
// handshake or certificate that failed, or a file the user may not read.
struct TransferResult {
    enum class Outcome { Success, IoError, SecurityError };

    Outcome outcome = Outcome::Success;
    std::string data;
    // What went wrong, for the log; empty on success.
    std::string message;
    // The HTTP status when an answer arrived, else 0.
    int httpStatus = 0;

    static TransferResult success(std::string data, int httpStatus = 0) {
        return {Outcome::Success, std::move(data), {}, httpStatus};
    }
    static TransferResult ioError(std::string message, int httpStatus = 0) {
        return {Outcome::IoError, {}, std::move(message), httpStatus};
    }
    static TransferResult securityError(std::string message) {
        return {Outcome::SecurityError, {}, std::move(message), 0};
    }
};

} // namespace platform::net
