#pragma once

#include <deque>
#include <functional>
#include <string>

namespace localization {

// The text files that a localization service has been asked for and not yet started, oldest
// first. Its loader takes one at a time; each starts when the loader is idle.
class LocalizationQueue {
public:
    struct Request {
        std::string url;
        std::string lang;
        std::string className;
    };
    using Start = std::function<void(const Request& request)>;

    explicit LocalizationQueue(Start start) : _start(std::move(start)) {}

    // Queues the request and starts the oldest one when the loader is idle.
    void add(Request request, bool loaderBusy);
    // Starts the oldest waiting request, if any: the loader has just finished a file.
    void startNext();

private:
    Start _start;
    std::deque<Request> _waiting;
};

} // namespace localization
