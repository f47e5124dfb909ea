#include "platform/net/HttpExchange.h"

#include "platform/net/TlsClientContext.h"
#include "platform/net/Url.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http.hpp>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <utility>

namespace platform::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;

namespace {

bool validHeaderName(const std::string& name) {
    static const std::string separators = "()<>@,;:\\\"/[]?={} \t";
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F && separators.find(c) == std::string::npos;
    });
}

// A line break in a value would start a header, or a body, of the caller's making.
bool validHeaderValue(const std::string& value) {
    return value.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::optional<std::string> invalidPart(const UrlRequest& request) {
    if (request.method != "GET" && request.method != "POST") {
        return "unsupported method " + request.method;
    }
    for (const auto& [name, value] : request.headers) {
        if (!validHeaderName(name) || !validHeaderValue(value)) {
            return "invalid header " + name;
        }
    }
    if (!validHeaderValue(request.contentType)) {
        return "invalid content type";
    }
    return std::nullopt;
}

std::string millisecondsText(double ms) {
    return std::to_string(static_cast<long long>(ms)) + " ms";
}

bool isTlsFailure(const boost::system::error_code& code) {
    return code.category() == asio::error::get_ssl_category() || code == asio::ssl::error::stream_truncated;
}

// The handshake's error says only "certificate verify failed"; which check refused the
// certificate (its dates, its name, its issuer) the verifier keeps apart.
std::string handshakeFailure(const boost::system::error_code& code, SSL* ssl) {
    std::string text = code.message();
    const long verdict = ssl != nullptr ? SSL_get_verify_result(ssl) : X509_V_OK;
    if (verdict != X509_V_OK) {
        text += std::string(" (") + X509_verify_cert_error_string(verdict) + ")";
    }
    return text;
}

} // namespace

std::shared_ptr<HttpExchange> HttpExchange::start(loop::Scheduler& scheduler, UrlRequest request,
                                                  Handlers handlers) {
    auto exchange = std::make_shared<HttpExchange>(scheduler, std::move(request), std::move(handlers));
    asio::co_spawn(scheduler.context(), exchange->run(exchange), asio::detached);
    return exchange;
}

HttpExchange::HttpExchange(loop::Scheduler& scheduler, UrlRequest request, Handlers handlers)
    : _scheduler(scheduler), _request(std::move(request)), _handlers(std::move(handlers)),
      _resolver(scheduler.context()) {}

void HttpExchange::cancel() {
    _cancelled = true;
    disarmDeadline();
    armPhase(0, nullptr);
    _resolver.cancel();
    closeStreams();
}

// The coroutine holds `self` so that the exchange lives until it ends, whoever else lets go.
asio::awaitable<void> HttpExchange::run([[maybe_unused]] std::shared_ptr<HttpExchange> self) {
    auto url = Url::parse(_request.url);
    if (!url) {
        finish(TransferResult::ioError("unsupported address " + _request.url));
        co_return;
    }
    if (auto invalid = invalidPart(_request)) {
        finish(TransferResult::ioError(*invalid));
        co_return;
    }
    armDeadline();
    armPhase(_request.connectTimeoutMs, "no connection within ");
    TransferResult result = co_await exchange(*url);
    closeStreams();
    finish(_timedOut ? TransferResult::ioError(_timeoutReason) : result);
}

asio::awaitable<TransferResult> HttpExchange::exchange(const Url& url) {
    bool handshaking = false;
    try {
        auto endpoints = co_await _resolver.async_resolve(url.host(), url.port(), use_awaitable);
        if (!url.secure()) {
            _plain.emplace(_scheduler.context());
            co_await _plain->async_connect(endpoints, use_awaitable);
            progressed();
            co_return co_await talk(*_plain, url);
        }
        _tls.emplace(_scheduler.context(), TlsClientContext::shared());
        co_await beast::get_lowest_layer(*_tls).async_connect(endpoints, use_awaitable);
        SSL* ssl = _tls->native_handle();
        boost::system::error_code notAnAddress;
        asio::ip::make_address(url.host(), notAnAddress);
        if (notAnAddress) {
            SSL_set_tlsext_host_name(ssl, url.host().c_str());
            SSL_set1_host(ssl, url.host().c_str());
        } else {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), url.host().c_str());
        }
        handshaking = true;
        co_await _tls->async_handshake(asio::ssl::stream_base::client, use_awaitable);
        handshaking = false;
        progressed();
        co_return co_await talk(*_tls, url);
    } catch (const boost::system::system_error& error) {
        if (handshaking || isTlsFailure(error.code())) {
            co_return TransferResult::securityError(
                handshakeFailure(error.code(), _tls ? _tls->native_handle() : nullptr));
        }
        co_return TransferResult::ioError(error.code().message(), _status);
    }
}

template <typename Stream>
asio::awaitable<TransferResult> HttpExchange::talk(Stream& stream, const Url& url) {
    http::request<http::string_body> request{_request.method == "POST" ? http::verb::post : http::verb::get,
                                             url.target(), 11};
    request.set(http::field::host, url.hostHeader());
    request.set(http::field::user_agent, "velbrook/" VELBROOK_VERSION);
    for (const auto& [name, value] : _request.headers) {
        request.insert(name, value);
    }
    if (!_request.contentType.empty()) {
        request.set(http::field::content_type, _request.contentType);
    }
    if (request.method() == http::verb::post) {
        request.body() = _request.data;
    }
    request.prepare_payload();
    co_await http::async_write(stream, request, use_awaitable);
    progressed();
    if (active() && _handlers.opened) {
        _handlers.opened();
    }

    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(MAX_BODY_BYTES);
    co_await http::async_read_header(stream, buffer, parser, use_awaitable);
    progressed();
    _status = static_cast<int>(parser.get().result_int());
    if (active() && _handlers.status) {
        _handlers.status(_status);
    }
    std::size_t total = parser.content_length().value_or(0);
    while (!parser.is_done()) {
        co_await http::async_read_some(stream, buffer, parser, use_awaitable);
        progressed();
        if (active() && _handlers.progress) {
            _handlers.progress(parser.get().body().size(), total);
        }
    }
    if (_status < 200 || _status > 299) {
        co_return TransferResult::ioError("HTTP status " + std::to_string(_status), _status);
    }
    co_return TransferResult::success(std::move(parser.get().body()), _status);
}

void HttpExchange::armDeadline() {
    if (!(_request.timeoutMs > 0)) {
        return;
    }
    _deadline = _scheduler.callLater(_request.timeoutMs, [weak = weak_from_this()] {
        if (auto self = weak.lock()) {
            self->_deadline = 0;
            self->timeOut("timed out after " + millisecondsText(self->_request.timeoutMs));
        }
    });
}

// delayMs 0 only stops the running phase's timer. The reason is made only when it is needed.
void HttpExchange::armPhase(double delayMs, const char* reason) {
    if (_phase != 0) {
        _scheduler.cancel(_phase);
        _phase = 0;
    }
    if (!(delayMs > 0) || !active()) {
        return;
    }
    _phase = _scheduler.callLater(delayMs, [weak = weak_from_this(), delayMs, reason] {
        if (auto self = weak.lock()) {
            self->_phase = 0;
            self->timeOut(reason + millisecondsText(delayMs));
        }
    });
}

void HttpExchange::progressed() {
    armPhase(_request.stallTimeoutMs, "no progress for ");
}

// Closing the streams ends the awaited step with an error, which run() reports as this reason.
void HttpExchange::timeOut(std::string reason) {
    if (_timedOut) {
        return;
    }
    _timedOut = true;
    _timeoutReason = std::move(reason);
    _resolver.cancel();
    closeStreams();
}

void HttpExchange::disarmDeadline() {
    if (_deadline != 0) {
        _scheduler.cancel(_deadline);
        _deadline = 0;
    }
}

void HttpExchange::closeStreams() {
    boost::system::error_code ignored;
    if (_plain) {
        _plain->socket().close(ignored);
    }
    if (_tls) {
        beast::get_lowest_layer(*_tls).socket().close(ignored);
    }
}

void HttpExchange::finish(const TransferResult& result) {
    if (!active()) {
        return;
    }
    _finished = true;
    disarmDeadline();
    armPhase(0, nullptr);
    if (_handlers.finished) {
        _handlers.finished(result);
    }
}

} // namespace platform::net
