/*
 * Keeps an optional filter, an optional formatter and an optional minimum level, which publish
 * consults afresh for each record, so a setter takes effect from the next record on.
 */
#pragma once

#include "foundation/logging/IPublisher.h"

#include <memory>
#include <string>

namespace logging {

// Writes each record that passes its level and filter as one line to the diagnostic output
// (standard error).
class TraceOutput : public IPublisher {
public:
    static constexpr const char* CLASS_NAME = "logging.TraceOutput";

    TraceOutput();

    void publish(const LogRecord& record) override;
    void setFilter(std::shared_ptr<IFilter> filter) override { _filter = std::move(filter); }
    std::shared_ptr<IFilter> getFilter() const override { return _filter; }
    // A null formatter silences the output: publish then writes nothing.
    void setFormatter(std::shared_ptr<IFormatter> formatter) override { _formatter = std::move(formatter); }
    std::shared_ptr<IFormatter> getFormatter() const override { return _formatter; }
    void setLevel(const Level* level) override { _level = level; }
    const Level* getLevel() const override { return _level; }
    bool isLoggable(const LogRecord& record) const override;
    std::string toString() const;

private:
    std::shared_ptr<IFilter> _filter;
    std::shared_ptr<IFormatter> _formatter;
    // Not owned, so the Level must outlive its use here; null means no minimum.
    const Level* _level = nullptr;
};

} // namespace logging
