#pragma once

#include "foundation/logging/IFilter.h"
#include "foundation/logging/IPublisher.h"
#include "foundation/logging/Level.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logging {

// A named logger. Loggers form a tree by their dotted names under "global"; one without a level
// of its own takes the level of the nearest ancestor that has one. Every class keeps one,
// obtained once with getLogger and named by its dotted class path.
class Logger {
public:
    using PublisherList = std::vector<std::shared_ptr<IPublisher>>;

    // The table's logger of that name, made on first use; an empty name gives a fresh
    // "anonymous" logger that is not kept in the table.
    static std::shared_ptr<Logger> getLogger(const std::string& name);
    static std::shared_ptr<Logger> getLogger();

    // The content name every logger field carries; "null" until it is first set.
    static void ContentName(const std::string& name);
    // Switches all loggers on or off at once.
    static bool enabled();
    static void enabled(bool on);
    // Taken by every logger made while it is set, as its first own publisher.
    static std::shared_ptr<IPublisher> CustomPublisher();
    static void CustomPublisher(std::shared_ptr<IPublisher> publisher);

    const std::string& getName() const { return _name; }
    // Worked out afresh from the table: the longest dotted prefix that names a logger, else "global".
    std::shared_ptr<Logger> getParent() const;

    // A message below the effective level costs a comparison: the text is copied only into a
    // record that is published. Callers that build a text check isLoggable first.
    void finest(std::string_view message);
    void finer(std::string_view message);
    void fine(std::string_view message);
    void info(std::string_view message);
    void warning(std::string_view message);
    void severe(std::string_view message);
    void log(const Level& level, std::string_view message);

    void setLevel(const Level* level);
    const Level* getLevel() const { return _level; }
    void setFilter(std::shared_ptr<IFilter> filter) { _filter = std::move(filter); }
    std::shared_ptr<IFilter> getFilter() const { return _filter; }

    bool addPublisher(const std::shared_ptr<IPublisher>& publisher);
    bool removePublisher(const std::shared_ptr<IPublisher>& publisher);
    PublisherList& getPublishers() { return _publishers; }

    bool isLoggable(const Level& level) const;
    bool isFineEnabled() const;
    bool isInfoEnabled() const;
    bool isWarningEnabled() const;
    bool isSevereEnabled() const;

    // The level this logger logs at: its own, else the nearest ancestor's, else ALL. Kept
    // until any logger's level is set or a logger is added to the table.
    const Level& effectiveLevel() const;
    // The publishers a record of this logger reaches: the first own one and the first active one
    // of the parent, or the default publisher when that gives none. "global" uses its own list.
    PublisherList activePublishers() const;

    // Made by getLogger; public only so that it can be made shared.
    explicit Logger(std::string name);

private:
    std::string loggerField() const;
    const Level& workOutEffectiveLevel() const;

    std::string _name;
    const Level* _level = nullptr;
    mutable const Level* _effectiveLevel = nullptr;
    // The table generation the kept effective level was worked out in; 0 is none yet.
    mutable std::uint64_t _effectiveLevelGeneration = 0;
    std::shared_ptr<IFilter> _filter;
    PublisherList _publishers;
};

} // namespace logging
