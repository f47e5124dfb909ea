/*
 * Gives the logging tests two observers: a publisher that keeps messages in memory, and a guard
 * that redirects std::cerr into a string. The first sees what a logger hands to its publishers,
 * the second what is finally printed.
 */
#pragma once

#include "foundation/logging/IPublisher.h"
#include "foundation/logging/TraceOutput.h"

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace logging::testing {

// A publisher that remembers the messages it was handed, tagged with its own name.
class RecordingPublisher : public TraceOutput {
public:
    // Passing the same sink to several publishers puts their messages into one list in order of
    // arrival; without a sink each gets a list of its own.
    explicit RecordingPublisher(std::string tag = "",
                                std::shared_ptr<std::vector<std::string>> sink = nullptr)
        : _tag(std::move(tag)), _sink(sink ? std::move(sink) : std::make_shared<std::vector<std::string>>()) {
    }

    void publish(const LogRecord& record) override {
        // Applies the inherited check first, so a level set on the publisher limits what is
        // recorded.
        if (isLoggable(record)) {
            _sink->push_back(_tag + record.getMessage());
        }
    }
    // Refers to the live list, which grows with later records.
    const std::vector<std::string>& received() const { return *_sink; }

private:
    std::string _tag;
    std::shared_ptr<std::vector<std::string>> _sink;
};

// Collects what is written to standard error while it lives.
class StderrCapture {
public:
    // Swaps the buffer in and keeps the old one. _buffer has to be declared before _previous,
    // because it is used while _previous is initialised.
    StderrCapture() : _previous(std::cerr.rdbuf(_buffer.rdbuf())) {}
    // Without this, std::cerr would go on writing into a destroyed buffer. Nested captures have to
    // end in reverse order of their creation.
    ~StderrCapture() { std::cerr.rdbuf(_previous); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() const { return _buffer.str(); }
    // Splits a copy of the text and leaves the capture untouched; no output gives no lines, and a
    // last line without a line feed still counts.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(_buffer.str());
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

private:
    std::ostringstream _buffer;
    std::streambuf* _previous;
};

} // namespace logging::testing
