#pragma once

#include "foundation/logging/IFormatter.h"

#include <string>

namespace logging {

// The line an operator reads: "<date>,<ms> | <logger field> | [<LEVEL>] <message>", where the
// date is written as "Sun Dec 7 09:05:03 GMT+0100 2026" in local time.
class DefaultFormatter : public IFormatter {
public:
    static constexpr const char* CLASS_NAME = "logging.DefaultFormatter";

    std::string format(const LogRecord& record) const override;
    std::string toString() const;
};

} // namespace logging
