/*
 * Finds or makes loggers in a process-wide table and carries messages from a logger to its
 * publishers. log drops a message when its level is too low or logging is off, then builds the
 * record, asks the logger's filter and publishes to activePublishers. Parents are not stored but
 * looked up from the dotted name, and both levels and publishers come down through them. A logger
 * keeps its effective level and works it out again once the shared generation has moved on.
 */
#include "foundation/logging/Logger.h"

#include "foundation/logging/LogManager.h"

#include <algorithm>
#include <map>

namespace logging {

namespace {

constexpr const char* GLOBAL_NAME = "global";
constexpr const char* ANONYMOUS_NAME = "anonymous";

// Process-wide state behind function-local statics, so that loggers obtained during static
// initialisation of other files find it ready.
struct LoggerState {
    // std::less<> lets getParent look up a string_view prefix without building a string for each
    // step.
    std::map<std::string, std::shared_ptr<Logger>, std::less<>> table;
    std::optional<std::string> contentName;
    bool enabled = true;
    std::shared_ptr<IPublisher> customPublisher;
    // Counts the changes that can change any logger's effective level: a level set, a logger
    // added to the table (it may become the parent of loggers that exist).
    std::uint64_t generation = 1;
};

LoggerState& state() {
    static LoggerState instance;
    return instance;
}

std::shared_ptr<Logger> makeLogger(const std::string& name) {
    auto logger = std::make_shared<Logger>(name);
    if (state().customPublisher) {
        logger->addPublisher(state().customPublisher);
    }
    return logger;
}

} // namespace

Logger::Logger(std::string name) : _name(std::move(name)) {}

std::shared_ptr<Logger> Logger::getLogger(const std::string& name) {
    if (name.empty()) {
        return makeLogger(ANONYMOUS_NAME);
    }
    auto& table = state().table;
    auto found = table.find(name);
    if (found != table.end()) {
        return found->second;
    }
    auto logger = makeLogger(name);
    table.emplace(name, logger);
    // If "app.ui" exists and "app" is added, "app" becomes its parent, and a level kept from
    // "global" may no longer hold.
    ++state().generation;
    return logger;
}

std::shared_ptr<Logger> Logger::getLogger() {
    return getLogger(std::string());
}

void Logger::ContentName(const std::string& name) {
    state().contentName = name;
}

bool Logger::enabled() {
    return state().enabled;
}

void Logger::enabled(bool on) {
    state().enabled = on;
}

std::shared_ptr<IPublisher> Logger::CustomPublisher() {
    return state().customPublisher;
}

void Logger::CustomPublisher(std::shared_ptr<IPublisher> publisher) {
    state().customPublisher = std::move(publisher);
}

std::shared_ptr<Logger> Logger::getParent() const {
    if (_name == GLOBAL_NAME) {
        return nullptr;
    }
    const auto& table = state().table;
    std::string_view prefix = _name;
    // For "app.ui.menu" this tries "app.ui", then "app"; names not in the table are passed over,
    // and a name without a dot goes straight to "global".
    for (auto dot = prefix.rfind('.'); dot != std::string_view::npos; dot = prefix.rfind('.')) {
        prefix = prefix.substr(0, dot);
        auto found = table.find(prefix);
        if (found != table.end()) {
            return found->second;
        }
    }
    return getLogger(GLOBAL_NAME);
}

void Logger::finest(std::string_view message) {
    log(Level::FINEST, message);
}
void Logger::finer(std::string_view message) {
    log(Level::FINER, message);
}
void Logger::fine(std::string_view message) {
    log(Level::FINE, message);
}
void Logger::info(std::string_view message) {
    log(Level::INFO, message);
}
void Logger::warning(std::string_view message) {
    log(Level::WARNING, message);
}
void Logger::severe(std::string_view message) {
    log(Level::SEVERE, message);
}

void Logger::log(const Level& level, std::string_view message) {
    if (!isLoggable(level) || !enabled()) {
        return;
    }
    const LogRecord record(LogRecord::Clock::now(), loggerField(), level, std::string(message));
    if (_filter && !_filter->isLoggable(record)) {
        return;
    }
    // The list is a copy, so a publisher that changes this logger's publishers does not upset the
    // loop.
    for (const auto& publisher : activePublishers()) {
        publisher->publish(record);
    }
}

void Logger::setLevel(const Level* level) {
    // The pointer is kept, not a copy, so the level must outlive the logger's use of it, as the
    // Level constants do. Null makes the logger inherit again.
    _level = level;
    ++state().generation;
}

bool Logger::addPublisher(const std::shared_ptr<IPublisher>& publisher) {
    if (!publisher || std::find(_publishers.begin(), _publishers.end(), publisher) != _publishers.end()) {
        return false;
    }
    _publishers.push_back(publisher);
    return true;
}

bool Logger::removePublisher(const std::shared_ptr<IPublisher>& publisher) {
    auto found = std::find(_publishers.begin(), _publishers.end(), publisher);
    if (found == _publishers.end()) {
        return false;
    }
    _publishers.erase(found);
    return true;
}

bool Logger::isLoggable(const Level& level) const {
    // At INFO (6) a WARNING (7) passes and a FINE (4) does not.
    return effectiveLevel().valueOf() <= level.valueOf();
}

bool Logger::isFineEnabled() const {
    return enabled() && isLoggable(Level::FINE);
}
bool Logger::isInfoEnabled() const {
    return enabled() && isLoggable(Level::INFO);
}
bool Logger::isWarningEnabled() const {
    return enabled() && isLoggable(Level::WARNING);
}
bool Logger::isSevereEnabled() const {
    return enabled() && isLoggable(Level::SEVERE);
}

const Level& Logger::effectiveLevel() const {
    // Read before the work, because getParent may add "global" and raise the count. With 2 read
    // here and 3 afterwards, 2 is stored, and the next call works the level out once more.
    const std::uint64_t generation = state().generation;
    if (_effectiveLevelGeneration != generation) {
        _effectiveLevel = &workOutEffectiveLevel();
        _effectiveLevelGeneration = generation;
    }
    return *_effectiveLevel;
}

const Level& Logger::workOutEffectiveLevel() const {
    if (_level) {
        return *_level;
    }
    auto parent = getParent();
    return parent ? parent->effectiveLevel() : Level::ALL;
}

// With own publishers A and B under a "global" holding G and H, the result is A and G. The
// inherited one is the first of the parent's own result, so a parent's publisher hides those
// further up.
Logger::PublisherList Logger::activePublishers() const {
    if (_name == GLOBAL_NAME) {
        return _publishers;
    }
    PublisherList active;
    if (!_publishers.empty()) {
        active.push_back(_publishers.front());
    }
    const PublisherList inherited = getParent()->activePublishers();
    if (!inherited.empty()) {
        active.push_back(inherited.front());
    }
    if (active.empty()) {
        active.push_back(LogManager::getInstance().getDefaultPublisher());
    }
    return active;
}

std::string Logger::loggerField() const {
    // Before a content name is set, the logger "app.ui" gives " Content: null ## app.ui"; the
    // leading space is part of the field.
    return " Content: " + state().contentName.value_or("null") + " ## " + _name;
}

} // namespace logging
