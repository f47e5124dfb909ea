/*
 * Gives the logging failures one base, so that a caller can catch the whole family as Error or as
 * std::runtime_error. The subclasses differ in type and in how they word the message.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace logging::errors {

// The logging library's failures. The text form names the base error, which no subclass changes.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    // Not virtual, so the prefix stays the same: ClassNotFoundError("a.B") gives "[Error] Could
    // not find class 'a.B'".
    std::string toString() const { return "[Error] " + std::string(what()); }
};

class ClassNotFoundError : public Error {
public:
    // Takes the bare class name; the sentence around it is added here.
    explicit ClassNotFoundError(const std::string& className)
        : Error("Could not find class '" + className + "'") {}
};

class IllegalArgumentError : public Error {
public:
    // Takes the finished message, unlike its siblings, which take a name.
    explicit IllegalArgumentError(const std::string& message) : Error(message) {}
};

class InvalidFilterError : public Error {
public:
    explicit InvalidFilterError(const std::string& className)
        : Error("'" + className + "' is not a valid Filter") {}
};

class InvalidFormatterError : public Error {
public:
    explicit InvalidFormatterError(const std::string& className)
        : Error("'" + className + "' is not a valid Formatter") {}
};

class InvalidPublisherError : public Error {
public:
    explicit InvalidPublisherError(const std::string& className)
        : Error("'" + className + "' is not a valid Publisher") {}
};

class InvalidLevelError : public Error {
public:
    explicit InvalidLevelError(const std::string& levelName)
        : Error("'" + levelName + "' is not a valid Level") {}
};

} // namespace logging::errors
