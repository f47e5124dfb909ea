/*
 * Replaces a network connection by a shared Link record. The client's stream appends what it
 * writes to the Link, where the peer's accessors read it, while the peer's news travels the other
 * way as handlers posted to the scheduler's context. State keeps each Link after the client has
 * let go of it, so a test can still inspect a closed connection. The factory installed by the peer
 * stores the scheduler when it makes a stream, which has to happen before anything can be posted.
 */
#include "platform/net/MemoryStreamSupport.h"

#include <boost/asio/post.hpp>

#include <functional>

namespace platform::net::test {

namespace asio = boost::asio;

namespace {

// One connection as both ends see it.
struct Link {
    ByteStream::Listener listener;
    std::string host;
    int port = 0;
    std::vector<std::uint8_t> received;
    std::size_t writes = 0;
    std::size_t arrivals = 0;
    // Either flag silences the news still queued for this connection; see State::later.
    bool clientClosed = false;
    bool ended = false;
};

} // namespace

struct MemoryStreamPeer::State {
    enum class Opening { Connect, Refuse, Hang };

    std::vector<std::shared_ptr<Link>> links;
    Opening opening = Opening::Connect;
    // Compared with counters that are incremented first and so start at 1, which is why 0 matches
    // no write and no arrival.
    std::size_t failingWrite = 0;
    std::size_t failingArrival = 0;
    loop::Scheduler* scheduler = nullptr;

    // A closed or failed connection stays the latest until another is opened; null before the
    // first.
    std::shared_ptr<Link> latest() const { return links.empty() ? nullptr : links.back(); }

    // Runs the news on the loop, unless the client closed the connection or it ended by then.
    void later(const std::shared_ptr<Link>& link, std::function<void(Link&)> news) const {
        // The flags are tested when the handler runs, not when it is posted: if the client closes
        // between send() and the next turn of the loop, the piece is dropped. The captured pointer
        // keeps the Link alive until then.
        asio::post(scheduler->context(), [link, news = std::move(news)] {
            if (!link->clientClosed && !link->ended) {
                news(*link);
            }
        });
    }

    void end(const std::shared_ptr<Link>& link, bool error, std::string message) const {
        later(link, [error, message = std::move(message)](Link& l) {
            // Marked before the listener is called, so that news queued behind this one is dropped
            // and the listener hears of one end at most.
            l.ended = true;
            const auto ended = l.listener.ended;
            ended(error, message, false);
        });
    }
};

namespace {

class MemoryStream final : public ByteStream {
public:
    MemoryStream(std::shared_ptr<MemoryStreamPeer::State> state) : _state(std::move(state)) {}
    // Destruction counts as a close by the client, so queued news no longer calls a listener whose
    // owner may be gone.
    ~MemoryStream() override { close(); }

    void open(const std::string& host, int port, Listener listener) override {
        close();
        _link = std::make_shared<Link>();
        _link->listener = std::move(listener);
        _link->host = host;
        _link->port = port;
        // Recorded whatever the opening mode, so refused and hanging attempts count as connections
        // too.
        _state->links.push_back(_link);
        switch (_state->opening) {
        case MemoryStreamPeer::State::Opening::Connect:
            _state->later(_link, [](Link& l) { l.listener.connected(); });
            break;
        case MemoryStreamPeer::State::Opening::Refuse:
            _state->end(_link, true, host + ":" + std::to_string(port) + ": Connection refused");
            break;
        case MemoryStreamPeer::State::Opening::Hang:
            break;
        }
    }

    void write(std::vector<std::uint8_t> bytes) override {
        if (!_link || _link->ended) {
            return;
        }
        // The bytes of the failing write are not recorded. The failure reaches the client later
        // through its listener, not from this call.
        if (++_link->writes == _state->failingWrite) {
            _state->end(_link, true, "write failed: Broken pipe");
            return;
        }
        _link->received.insert(_link->received.end(), bytes.begin(), bytes.end());
    }

    void close() override {
        if (_link) {
            // Set before the stream drops its reference; the peer's own reference to the Link lets
            // clientClosed() report it afterwards.
            _link->clientClosed = true;
            _link.reset();
        }
    }

private:
    std::shared_ptr<MemoryStreamPeer::State> _state;
    std::shared_ptr<Link> _link;
};

} // namespace

MemoryStreamPeer::MemoryStreamPeer()
    : _state(std::make_shared<State>()), _installed([state = _state](loop::Scheduler& scheduler) {
          // The factory captures the shared state rather than the peer, so a stream can outlive
          // the peer that made it.
          state->scheduler = &scheduler;
          return std::make_unique<MemoryStream>(state);
      }) {}

MemoryStreamPeer::~MemoryStreamPeer() = default;

std::size_t MemoryStreamPeer::connections() const {
    return _state->links.size();
}

std::string MemoryStreamPeer::host() const {
    const auto link = _state->latest();
    return link ? link->host : std::string();
}

int MemoryStreamPeer::port() const {
    const auto link = _state->latest();
    return link ? link->port : 0;
}

std::vector<std::uint8_t> MemoryStreamPeer::received() const {
    const auto link = _state->latest();
    return link ? link->received : std::vector<std::uint8_t>{};
}

bool MemoryStreamPeer::clientClosed() const {
    const auto link = _state->latest();
    return link && link->clientClosed;
}

void MemoryStreamPeer::send(const std::vector<std::uint8_t>& bytes, const std::vector<std::size_t>& cuts) {
    const auto link = _state->latest();
    if (!link) {
        return;
    }
    std::size_t start = 0;
    // One round more than there are cuts, the last piece running to the end: 10 bytes cut at {3,
    // 7} give [0, 3), [3, 7) and [7, 10). Without cuts the whole goes as one piece, even when it
    // is empty. Offsets that descend or exceed the size would form invalid iterator ranges.
    for (std::size_t i = 0; i <= cuts.size(); ++i) {
        const std::size_t end = i < cuts.size() ? cuts[i] : bytes.size();
        std::vector<std::uint8_t> piece(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
        _state->later(link, [state = _state, piece = std::move(piece)](Link& l) {
            // Counts pieces rather than calls of send(), and reads failingArrival when the piece
            // is delivered, so a failArrival() made after send() but before the loop turns still
            // applies. The failing piece is discarded.
            if (++l.arrivals == state->failingArrival) {
                l.ended = true;
                const auto ended = l.listener.ended;
                ended(true, "Input/output error", false);
                return;
            }
            const auto arrived = l.listener.arrived;
            arrived(piece.data(), piece.size());
        });
    }
}

void MemoryStreamPeer::close() {
    if (const auto link = _state->latest()) {
        _state->end(link, false, "End of file");
    }
}

void MemoryStreamPeer::reset() {
    if (const auto link = _state->latest()) {
        _state->end(link, false, "Connection reset by peer");
    }
}

void MemoryStreamPeer::refuseConnections() {
    _state->opening = State::Opening::Refuse;
}

void MemoryStreamPeer::hangConnections() {
    _state->opening = State::Opening::Hang;
}

void MemoryStreamPeer::failWrite(std::size_t n) {
    _state->failingWrite = n;
}

void MemoryStreamPeer::failArrival(std::size_t n) {
    _state->failingArrival = n;
}

} // namespace platform::net::test
