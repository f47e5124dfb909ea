/*
 * Runs one load at a time and turns its outcome into events. load sorts the address into HTTP,
 * local file or unsupported, and each branch ends in finish unless it is abandoned. The branches
 * hold the current Attempt through weak pointers, so dropping it in close, in a new load or in
 * finish silences whatever is still queued.
 */
#include "platform/load/TextLoader.h"

#include "platform/load/LocalFileReader.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/HttpStatusEvent.h"
#include "platform/net/ProgressEvent.h"

#include <boost/asio/post.hpp>

#include <cctype>

namespace platform::load {

namespace {

bool isHttp(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// The caller's bound where it is tighter than the loader's; 0 asks for none, which a load never gets.
double boundOf(double asked, double limit) {
    // With a limit of 10000, 5000 stays 5000, while 20000 and 0 both give 10000.
    return asked > 0 && asked < limit ? asked : limit;
}

} // namespace

TextLoader::TextLoader() : TextLoader(loop::CurrentScheduler::get()) {}

TextLoader::TextLoader(loop::Scheduler& scheduler) : _scheduler(scheduler) {}

TextLoader::~TextLoader() {
    close();
}

void TextLoader::load(const net::UrlRequest& request) {
    // Closing first ends the previous attempt before the counters are cleared, so its late
    // callbacks cannot write into this load.
    close();
    _data.clear();
    _bytesLoaded = 0;
    _bytesTotal = 0;
    _attempt = std::make_shared<Attempt>(Attempt{this});
    if (isHttp(request.url)) {
        loadHttp(request);
    } else if (auto path = LocalFileReader::pathOf(request.url)) {
        loadFile(*path);
    } else {
        // Posted rather than reported here, so the caller can still add listeners after load
        // returns. The weak pointer also covers a loader destroyed before the handler runs.
        boost::asio::post(_scheduler.context(), [weak = std::weak_ptr<Attempt>(_attempt), url = request.url] {
            if (auto attempt = weak.lock()) {
                attempt->owner->finish(net::TransferResult::ioError("unsupported address " + url));
            }
        });
    }
}

void TextLoader::close() {
    // The attempt goes first, so that anything cancel may set off finds no owner to report to.
    _attempt.reset();
    if (_exchange) {
        _exchange->cancel();
        _exchange.reset();
    }
}

void TextLoader::loadFile(const std::string& path) {
    boost::asio::post(_scheduler.context(), [weak = std::weak_ptr<Attempt>(_attempt), path] {
        // No strong hold on the attempt while listeners run: one that closes or destroys the
        // loader ends the load there.
        TextLoader* owner = nullptr;
        if (auto attempt = weak.lock()) {
            owner = attempt->owner;
        } else {
            return;
        }
        auto result = LocalFileReader::read(path);
        // Sent after the read, and also when the read failed; the error then follows from finish.
        owner->dispatchEvent(std::make_shared<events::Event>(OPEN));
        // Checked anew after each dispatch, because a listener may have closed, restarted or
        // destroyed the loader; owner must not be touched once weak has expired.
        if (result.outcome == net::TransferResult::Outcome::Success && !weak.expired()) {
            owner->progress(result.data.size(), result.data.size());
        }
        if (!weak.expired()) {
            owner->finish(result);
        }
    });
}

void TextLoader::loadHttp(const net::UrlRequest& request) {
    std::weak_ptr<Attempt> weak = _attempt;
    net::HttpExchange::Handlers handlers;
    handlers.opened = [weak] {
        if (auto attempt = weak.lock()) {
            attempt->owner->dispatchEvent(std::make_shared<events::Event>(OPEN));
        }
    };
    handlers.status = [weak](int status) {
        if (auto attempt = weak.lock()) {
            attempt->owner->dispatchEvent(std::make_shared<net::HttpStatusEvent>(status));
        }
    };
    handlers.progress = [weak](std::size_t loaded, std::size_t total) {
        if (auto attempt = weak.lock()) {
            attempt->owner->progress(loaded, total);
        }
    };
    handlers.finished = [weak](const net::TransferResult& result) {
        if (auto attempt = weak.lock()) {
            attempt->owner->finish(result);
        }
    };
    net::UrlRequest bounded = request;
    bounded.connectTimeoutMs = boundOf(request.connectTimeoutMs, CONNECT_TIMEOUT_MS);
    bounded.stallTimeoutMs = boundOf(request.stallTimeoutMs, STALL_TIMEOUT_MS);
    _exchange = net::HttpExchange::start(_scheduler, std::move(bounded), std::move(handlers));
}

void TextLoader::progress(std::size_t loaded, std::size_t total) {
    _bytesLoaded = loaded;
    _bytesTotal = total;
    dispatchEvent(std::make_shared<net::ProgressEvent>(loaded, total));
}

void TextLoader::finish(const net::TransferResult& result) {
    // Cleared before the dispatch, so a listener may call load again from the event without its
    // new attempt being wiped here.
    _attempt.reset();
    _exchange.reset();
    switch (result.outcome) {
    case net::TransferResult::Outcome::Success:
        _data = result.data;
        _bytesLoaded = _data.size();
        dispatchEvent(std::make_shared<events::Event>(COMPLETE));
        break;
    // After an error _data stays empty, as load cleared it.
    case net::TransferResult::Outcome::IoError:
        dispatchEvent(std::make_shared<net::ErrorEvent>(net::ErrorEvent::IO_ERROR, result.message));
        break;
    case net::TransferResult::Outcome::SecurityError:
        dispatchEvent(std::make_shared<net::ErrorEvent>(net::ErrorEvent::SECURITY_ERROR, result.message));
        break;
    }
}

} // namespace platform::load
