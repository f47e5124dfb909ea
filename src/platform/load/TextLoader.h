#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/TransferResult.h"
#include "platform/net/UrlRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform::net {
class HttpExchange;
}

namespace platform::load {

// Loads a text from a plain path, a "file:" URL or an http(s) URL and reports on the loop:
// OPEN, then net::ProgressEvent::PROGRESS and (for HTTP) net::HttpStatusEvent::HTTP_STATUS, and
// finally either COMPLETE with data() filled or net::ErrorEvent::IO_ERROR or SECURITY_ERROR.
// Every event of a load comes after load() has returned; none comes after close(). Every load
// ends: an http(s) address that cannot be connected within CONNECT_TIMEOUT_MS, or that then
// sends nothing for STALL_TIMEOUT_MS, ends as an I/O error, also when the request asks to wait longer.
class TextLoader : public events::EventDispatcher {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* COMPLETE = "complete";
    static constexpr double CONNECT_TIMEOUT_MS = 10000;
    static constexpr double STALL_TIMEOUT_MS = 30000;

    // Uses the current scheduler.
    TextLoader();
    explicit TextLoader(loop::Scheduler& scheduler);
    ~TextLoader() override;

    // Abandons a load still open and starts this one.
    void load(const net::UrlRequest& request);
    // Abandons the open load, if any.
    void close();

    const std::string& data() const { return _data; }
    std::size_t bytesLoaded() const { return _bytesLoaded; }
    std::size_t bytesTotal() const { return _bytesTotal; }

    std::string className() const override { return "URLLoader"; }

private:
    // Stands for one load; handlers of an abandoned load find it gone.
    struct Attempt {
        TextLoader* owner;
    };

    void loadFile(const std::string& path);
    void loadHttp(const net::UrlRequest& request);
    void progress(std::size_t loaded, std::size_t total);
    void finish(const net::TransferResult& result);

    loop::Scheduler& _scheduler;
    std::shared_ptr<Attempt> _attempt;
    std::shared_ptr<net::HttpExchange> _exchange;
    std::string _data;
    std::size_t _bytesLoaded = 0;
    std::size_t _bytesTotal = 0;
};

} // namespace platform::load
