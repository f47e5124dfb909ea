#pragma once

#include "platform/loop/Scheduler.h"
#include "platform/net/TransferResult.h"
#include "platform/net/UrlRequest.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including it.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::net {

class Url;

// One HTTP or HTTPS request and its answer, run on the scheduler's io_context; its time-outs
// run on the scheduler's clock. Every handler runs on the loop; none runs after cancel(). An
// answer outside 200-299 ends as an I/O error that carries the status.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    struct Handlers {
        // The request went out.
        std::function<void()> opened;
        // The answer's status line and headers arrived.
        std::function<void(int status)> status;
        // Body bytes so far, and the announced length (0 when unknown).
        std::function<void(std::size_t loaded, std::size_t total)> progress;
        std::function<void(const TransferResult& result)> finished;
    };

    static std::shared_ptr<HttpExchange> start(loop::Scheduler& scheduler, UrlRequest request,
                                               Handlers handlers);
    void cancel();

    // Answers larger than this end as an I/O error instead of filling the memory.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024 * 1024;

    HttpExchange(loop::Scheduler& scheduler, UrlRequest request, Handlers handlers);

private:
    using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    boost::asio::awaitable<void> run(std::shared_ptr<HttpExchange> self);
    boost::asio::awaitable<TransferResult> exchange(const Url& url);
    template <typename Stream> boost::asio::awaitable<TransferResult> talk(Stream& stream, const Url& url);
    void armDeadline();
    void disarmDeadline();
    // One timer bounds the phase the exchange is in: connecting, then each wait for progress.
    void armPhase(double delayMs, const char* reason);
    // The connection stands, the request went out or a part of the answer came: the wait for
    // the next step starts.
    void progressed();
    void timeOut(std::string reason);
    void closeStreams();
    void finish(const TransferResult& result);
    bool active() const { return !_cancelled && !_finished; }

    loop::Scheduler& _scheduler;
    UrlRequest _request;
    Handlers _handlers;
    boost::asio::ip::tcp::resolver _resolver;
    loop::TimerId _deadline = 0;
    loop::TimerId _phase = 0;
    std::string _timeoutReason;
    std::optional<boost::beast::tcp_stream> _plain;
    std::optional<TlsStream> _tls;
    bool _cancelled = false;
    bool _finished = false;
    bool _timedOut = false;
    int _status = 0;
};

} // namespace platform::net
