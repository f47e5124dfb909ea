#pragma once

namespace logging {
class LogManager;
}

namespace logging::events {

// Tells a listener that a logging configuration was read and applied; its source is the log manager.
class PropertyChangeEvent {
public:
    explicit PropertyChangeEvent(LogManager& source) : _source(&source) {}
    LogManager& getSource() const { return *_source; }

private:
    LogManager* _source;
};

} // namespace logging::events
