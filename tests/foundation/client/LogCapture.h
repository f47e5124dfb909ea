/*
 * Collects what one named logger publishes, so that a test can check it afterwards. The capture
 * registers a publisher with the logger for its own lifetime; the publisher stores each record as
 * text, and the query methods read that store. Records published before construction are not seen,
 * so create the capture ahead of the code under test.
 */
#pragma once

#include "foundation/logging/LogRecord.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TraceOutput.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace client::testing {

// Records "LEVEL message" and the logger field (which carries the content's name) for every
// record of one named logger while it lives.
class LogCapture {
public:
    explicit LogCapture(const std::string& loggerName)
        : _logger(logging::Logger::getLogger(loggerName)), _publisher(std::make_shared<Publisher>()) {
        _logger->addPublisher(_publisher);
    }
    ~LogCapture() { _logger->removePublisher(_publisher); }
    // A copy would share the publisher, and its destructor would unregister it while the first
    // capture was still in use.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A reference to the live list, which grows with further records and ends with the capture.
    const std::vector<std::string>& lines() const { return _publisher->lines; }
    const std::vector<std::string>& loggerFields() const { return _publisher->loggerFields; }
    bool contains(const std::string& line) const {
        return std::find(lines().begin(), lines().end(), line) != lines().end();
    }
    std::size_t count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(lines().begin(), lines().end(), line));
    }
    std::vector<std::string> atLevel(const std::string& level) const {
        std::vector<std::string> result;
        for (const auto& line : lines()) {
            // Matches at position 0 only. The added space keeps a level from matching a longer
            // one: "WARN " does not fit "WARNING text".
            if (line.rfind(level + " ", 0) == 0) {
                result.push_back(line);
            }
        }
        return result;
    }

private:
    struct Publisher : logging::TraceOutput {
        // Both lists grow together, so the same index in each means the same record.
        void publish(const logging::LogRecord& record) override {
            lines.push_back(record.getLevel().getName() + " " + record.getMessage());
            loggerFields.push_back(record.getLoggerName());
        }
        std::vector<std::string> lines;
        std::vector<std::string> loggerFields;
    };

    std::shared_ptr<logging::Logger> _logger;
    std::shared_ptr<Publisher> _publisher;
};

} // namespace client::testing
