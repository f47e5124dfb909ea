/*
 * Stands between a client and a server on loopback, passes bytes both ways and disturbs them at a
 * planned point in the traffic. State accepts connections and holds the plan and the message count
 * that all connections share; a Link pairs one client socket with one server socket and has a Pipe
 * for each direction. Bytes go from read() to carry(), where a MessageCutter finds the message
 * limits and strikesAfter() checks the plan, then through flush(), which sets their release times,
 * to queue() and write(). Pending handlers keep the State and the Links alive. Nothing is locked,
 * so the io_context and the public methods belong on one thread.
 */
#include "e2e/FaultProxySupport.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>

namespace e2e {

namespace asio = boost::asio;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr auto PIECE_GAP = 2ms;
// One piece of 32 bytes every 10 ms comes to about 3200 bytes a second.
constexpr std::size_t BANDWIDTH_PIECE = 32;
constexpr auto BANDWIDTH_GAP = 10ms;
// What the server writes when it ends a session on the socket.
const std::string DISCONNECT_FRAME{"\x00\x00\x00\x01\x00\x00\x00\x00\x30", 9};

// An answer of the game endpoint that carries only its first line.
std::string endpointAnswer(const std::string& code) {
    // The length is taken from the finished body: NO_SESSION gives 10 + 8 + 4 = 22 bytes, the line
    // ends included.
    const std::string body = code + ":::False\r\n\r\n";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// What a queued segment does to the link. None only writes bytes, Graceful shuts both sockets
// down, Reset drops them without an orderly end, and Slow waits first and then closes as Graceful
// does.
enum class CloseMode { None, Graceful, Reset, Slow };

std::string lowered(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Cuts one direction's bytes into messages: socket frames (a length word, a flag word, the
// payload) or HTTP messages (a head, then a body of its Content-Length).
class MessageCutter {
public:
    // One cutter follows one direction of one connection. It has to see every byte in order from
    // the start of the connection, since it knows its place in a message only by counting.
    MessageCutter(Wire wire, Direction direction) : _wire(wire), _direction(direction) {}

    struct Step {
        bool known = false;   // the message's channel is known (from this byte on, or before)
        bool counted = false; // it is a message the plans count
        Channel channel = Channel::Commands;
        bool completed = false; // this byte ended it
        std::size_t into = 0;   // bytes of it so far, this one included
    };

    bool atBoundary() const { return _into == 0; }

    // The channel of an HTTP answer is that of the request it answers.
    Step feed(char byte, std::deque<std::optional<Channel>>& requests) {
        // The step is filled from the members before they are reset, so the last byte of a message
        // still reports that message's length and channel. After the reset _into is 0, which is
        // what atBoundary() tests.
        ++_into;
        Step step;
        if (_wire == Wire::Socket) {
            socketByte(byte, step);
        } else {
            httpByte(byte, step, requests);
        }
        step.into = _into;
        step.known = _known;
        step.counted = _channel.has_value();
        // An uncounted message also reports Commands, so callers have to check counted before they
        // use the channel.
        step.channel = _channel.value_or(Channel::Commands);
        if (step.completed) {
            _into = 0;
            _head.clear();
            _known = false;
            _channel.reset();
            _remaining = 0;
        }
        return step;
    }

private:
    void socketByte(char byte, Step& step) {
        if (_into <= 8) {
            _head.push_back(byte);
            if (_into == 4) {
                // The length word has its high byte first: 00 00 01 02 gives 258. Reading through
                // unsigned char keeps bytes above 127 from turning negative in the shifts.
                const auto* b = reinterpret_cast<const unsigned char*>(_head.data());
                _remaining =
                    (std::size_t{b[0]} << 24) | (std::size_t{b[1]} << 16) | (std::size_t{b[2]} << 8) | b[3];
                _known = true;
                // A one-byte frame from the client is its keep-alive, no command.
                const bool keepAlive = _direction == Direction::ToServer && _remaining == 1;
                _channel = keepAlive ? std::nullopt : std::optional<Channel>(Channel::Commands);
            }
            // A frame without payload ends with its eighth header byte; any other goes on until
            // _remaining has run down to 0.
            step.completed = _into == 8 && _remaining == 0;
            return;
        }
        --_remaining;
        step.completed = _remaining == 0;
    }

    void httpByte(char byte, Step& step, std::deque<std::optional<Channel>>& requests) {
        if (_inBody) {
            --_remaining;
            step.completed = _remaining == 0;
            _inBody = !step.completed;
            // A request leaves the queue only when its answer is complete, so the front is the
            // request being answered now or next.
            if (step.completed && _direction == Direction::ToClient && !requests.empty()) {
                requests.pop_front();
            }
            return;
        }
        if (_into == 1 && _direction == Direction::ToClient) {
            _known = true;
            _channel = requests.empty() ? std::nullopt : requests.front();
        }
        _head.push_back(byte);
        // At the first line end _head holds just the request line, which is enough to tell the
        // channel before the headers arrive.
        if (!_known && _direction == Direction::ToServer && _head.size() >= 2 &&
            _head.compare(_head.size() - 2, 2, "\r\n") == 0) {
            _known = true;
            if (_head.find("action=request") != std::string::npos) {
                _channel = Channel::Commands;
            } else if (_head.find("action=pushPoll") != std::string::npos) {
                _channel = Channel::Poll;
            }
            // A request of neither kind is queued too, with an empty channel. Without that entry
            // the later answers would be matched with the wrong requests.
            requests.push_back(_channel);
        }
        if (_head.size() < 4 || _head.compare(_head.size() - 4, 4, "\r\n\r\n") != 0) {
            return;
        }
        const std::string head = lowered(_head);
        const auto at = head.find("content-length:");
        // 15 is the length of "content-length:"; stoul skips the space after it and stops at the
        // line end. A message without this header is taken to end with its head.
        _remaining = at == std::string::npos ? 0 : std::stoul(head.substr(at + 15));
        _inBody = _remaining > 0;
        step.completed = !_inBody;
        if (step.completed && _direction == Direction::ToClient && !requests.empty()) {
            requests.pop_front();
        }
    }

    Wire _wire;
    Direction _direction;
    std::size_t _into = 0;
    std::string _head;
    bool _known = false;
    bool _inBody = false;
    // Empty while the channel is not yet known, and also for a known message that the plans do not
    // count; _known tells the two apart.
    std::optional<Channel> _channel;
    std::size_t _remaining = 0;
};

} // namespace

const char* nameOf(Fault fault) {
    switch (fault) {
    case Fault::Latency:
        return "Latency";
    case Fault::Bandwidth:
        return "Bandwidth";
    case Fault::Pieces:
        return "Pieces";
    case Fault::SlowClose:
        return "SlowClose";
    case Fault::Stall:
        return "Stall";
    case Fault::Cut:
        return "Cut";
    case Fault::Reset:
        return "Reset";
    case Fault::ServerDisconnect:
        return "ServerDisconnect";
    }
    return "?";
}

// What every link shares: the plan, how far it has counted, and whether it struck.
class FaultProxy::State : public std::enable_shared_from_this<State> {
public:
    // The acceptor is only opened in start(), because accept() needs shared_from_this(), which
    // works once a shared_ptr owns the object.
    State(asio::io_context& io, Wire wire, std::uint16_t serverPort)
        : io(io), wire(wire), serverPort(serverPort), acceptor(io) {}

    void start();
    void accept();
    void stop();

    // Counts the step against the plan; true when the fault strikes right after this byte.
    bool strikesAfter(Direction direction, const MessageCutter::Step& step) {
        // A plan strikes once. With afterMessages 2 and afterBytes 0 it strikes on the last byte
        // of the second counted message; with afterBytes 10, on the tenth byte of the third. A
        // socket frame's channel is known from byte 4, so an afterBytes of 2 strikes at byte 4. To
        // strike inside a message, afterBytes has to be smaller than that message, because its
        // last byte moves the count on.
        if (!plan || struckAt || direction != plan->direction || !step.known || !step.counted ||
            step.channel != plan->channel) {
            return false;
        }
        if (step.completed) {
            ++completed;
            return completed == plan->afterMessages && plan->afterBytes == 0;
        }
        return completed == plan->afterMessages && plan->afterBytes > 0 && step.into >= plan->afterBytes;
    }

    // Whether bytes that way are shaped by the fault that struck.
    bool shaping(Direction direction) const {
        // Shaping depends on the shared state, so it reaches that direction of all links, later
        // connections included, until arm() or disarm() clears struckAt.
        return plan && struckAt && direction == plan->direction &&
               (plan->fault == Fault::Latency || plan->fault == Fault::Bandwidth ||
                plan->fault == Fault::Pieces);
    }

    asio::io_context& io;
    Wire wire;
    std::uint16_t serverPort;
    tcp::acceptor acceptor;
    std::optional<FaultPlan> plan;
    int completed = 0;
    std::optional<Clock::time_point> struckAt;
    // Over HTTP the server has ended the session: every answer from now on says so.
    bool disconnecting = false;
    // Set once a command request has been told DISCONNECTED; later ones get NO_SESSION.
    bool disconnectAnswered = false;

    void answerOpenPolls();
    // Weak, because a Link holds the State and lives through its own pending handlers; owning
    // pointers here would keep both alive in a circle.
    std::vector<std::weak_ptr<Link>> links;
};

// One connection of the client, and the proxy's own connection to the server for it.
class FaultProxy::Link : public std::enable_shared_from_this<Link> {
public:
    Link(std::shared_ptr<State> state, tcp::socket client)
        : _state(std::move(state)), _client(std::move(client)),
          _server(_state->io), _pipes{Pipe(*this, Direction::ToServer), Pipe(*this, Direction::ToClient)} {}

    void start() {
        const tcp::endpoint server(asio::ip::address_v4::loopback(), _state->serverPort);
        // Reading starts only when the server side is connected. What the client sends before that
        // waits in its socket, and a failed connect closes the client's side as well.
        _server.async_connect(server, [self = shared_from_this()](auto error) {
            if (error) {
                self->close(CloseMode::Graceful);
                return;
            }
            self->read(self->_pipes[0]);
            self->read(self->_pipes[1]);
        });
    }

    void close(CloseMode mode) {
        if (_closed) {
            return;
        }
        // Set before the sockets close, so a second call does nothing and handlers that run later
        // can tell that the link has ended.
        _closed = true;
        boost::system::error_code ignored;
        for (auto* socket : {&_client, &_server}) {
            if (mode == CloseMode::Reset) {
                // Lingering for zero seconds makes the close abort the connection with a reset
                // instead of the usual orderly end.
                socket->set_option(asio::socket_base::linger(true, 0), ignored);
            } else {
                socket->shutdown(tcp::socket::shutdown_both, ignored);
            }
            socket->close(ignored);
        }
        for (auto& pipe : _pipes) {
            // The cancelled wait still runs its handler, with an error, and so releases its hold
            // on the link.
            pipe.timer.cancel();
        }
    }

    // Over HTTP the server that ended the session answers the request it was handling with
    // DISCONNECTED, and every other one, the open poll among them, with NO_SESSION.
    void answerForTheEndedSession() {
        // An answer that is already partly passed on cannot be replaced. carry() comes back here
        // when that answer is complete and further bytes arrive.
        if (_ending || !_pipes[1].cutter.atBoundary()) {
            return;
        }
        const bool commands = !_requests.empty() && _requests.front() == Channel::Commands;
        const bool first = commands && !_state->disconnectAnswered;
        _state->disconnectAnswered = _state->disconnectAnswered || first;
        endWith(_pipes[1], endpointAnswer(first ? "DISCONNECTED" : "NO_SESSION"));
    }

    bool pollOpen() const { return !_requests.empty() && _requests.front() == Channel::Poll; }

    // The fault leaves this link's stall.
    void unstall() {
        // Segments already queued keep their release time; only bytes that pass through flush()
        // from now on are free of the stall.
        for (auto& pipe : _pipes) {
            pipe.stalledUntil.reset();
        }
    }

private:
    // A unit of output: bytes to write no earlier than notBefore or, when close is not None, an
    // order to close the link once everything ahead of it is written.
    struct Segment {
        std::string bytes;
        Clock::time_point notBefore;
        CloseMode close = CloseMode::None;
    };

    struct Pipe {
        Pipe(Link& link, Direction direction)
            : direction(direction), cutter(link._state->wire, direction), timer(link._state->io) {}
        Direction direction;
        MessageCutter cutter;
        std::array<char, 16384> buffer{};
        std::deque<Segment> out;
        // True while a write or a timer wait is pending, which keeps a pipe to one operation at a
        // time and its segments in order.
        bool writing = false;
        // Release time of the latest shaped piece; the next piece is timed from it.
        Clock::time_point last{};
        std::optional<Clock::time_point> stalledUntil;
        asio::steady_timer timer;
    };

    tcp::socket& source(const Pipe& pipe) {
        return pipe.direction == Direction::ToServer ? _client : _server;
    }
    tcp::socket& target(const Pipe& pipe) {
        return pipe.direction == Direction::ToServer ? _server : _client;
    }

    void read(Pipe& pipe) {
        source(pipe).async_read_some(
            asio::buffer(pipe.buffer), [self = shared_from_this(), &pipe](auto error, std::size_t size) {
                if (self->_closed) {
                    return;
                }
                // The end of either side closes the whole link, not just this direction.
                if (error) {
                    // The end travels on behind what is still to be written.
                    self->queue(pipe, Segment{{}, Clock::now(), CloseMode::Graceful});
                    return;
                }
                // carry() copies the bytes into segments, so the next read may use the same buffer
                // again.
                self->carry(pipe, std::string_view(pipe.buffer.data(), size));
                self->read(pipe);
            });
    }

    void carry(Pipe& pipe, std::string_view bytes) {
        std::string segment;
        for (const char byte : bytes) {
            // A strike earlier in this loop may have ended the link; the rest of the bytes read is
            // then dropped.
            if (_ending) {
                return;
            }
            // The server's own answer is replaced only before its first byte. What came before it
            // is flushed first, so that it goes out ahead of the replacement.
            if (_state->disconnecting && pipe.direction == Direction::ToClient && pipe.cutter.atBoundary()) {
                flush(pipe, segment);
                answerForTheEndedSession();
                return;
            }
            const auto step = pipe.cutter.feed(byte, _requests);
            segment.push_back(byte);
            if (_state->strikesAfter(pipe.direction, step)) {
                // The bytes up to and including the one that triggers the fault are queued before
                // strike() sets struckAt, so they go out unshaped and ahead of any closing
                // segment.
                flush(pipe, segment);
                strike(pipe);
            }
        }
        flush(pipe, segment);
    }

    void strike(Pipe& pipe) {
        _state->struckAt = Clock::now();
        switch (_state->plan->fault) {
        case Fault::Latency:
        case Fault::Bandwidth:
        case Fault::Pieces:
            // Nothing to do here: shaping() takes effect as soon as struckAt is set.
            break;
        case Fault::Stall:
            // Only this direction of this link stalls; flush() holds its later bytes back until
            // that time.
            pipe.stalledUntil = *_state->struckAt + STALL;
            break;
        case Fault::Cut:
            endWith(pipe, {}, CloseMode::Graceful);
            break;
        case Fault::Reset:
            endWith(pipe, {}, CloseMode::Reset);
            break;
        case Fault::SlowClose:
            endWith(pipe, {}, CloseMode::Slow);
            break;
        case Fault::ServerDisconnect:
            if (_state->wire == Wire::Http) {
                _state->disconnecting = true;
                // Polls are answered at once, the other requests when the server's answer to them
                // begins.
                _state->answerOpenPolls();
            } else {
                // The frame goes to the client whichever direction the plan was counting.
                endWith(_pipes[1], DISCONNECT_FRAME);
            }
            break;
        }
    }

    // Nothing more is carried either way; the pipe writes what it holds, then the last bytes,
    // then the link closes.
    void endWith(Pipe& pipe, const std::string& last, CloseMode mode = CloseMode::Graceful) {
        // Set first, so that carry() adds nothing behind the closing segment. An empty last text
        // merely makes a write of no bytes before the close.
        _ending = true;
        queue(pipe, Segment{last, Clock::now(), CloseMode::None});
        queue(pipe, Segment{{}, Clock::now(), mode});
    }

    void flush(Pipe& pipe, std::string& segment) {
        if (segment.empty()) {
            return;
        }
        auto notBefore = Clock::now();
        if (pipe.stalledUntil && *pipe.stalledUntil > notBefore) {
            notBefore = *pipe.stalledUntil;
        }
        if (!_state->shaping(pipe.direction)) {
            queue(pipe, Segment{std::move(segment), notBefore});
        } else if (_state->plan->fault == Fault::Latency) {
            // Each segment is held back by the same time, so the order stays and only the arrival
            // is later.
            queue(pipe, Segment{std::move(segment), notBefore + LATENCY});
        } else {
            const bool pieces = _state->plan->fault == Fault::Pieces;
            const auto gap = pieces ? PIECE_GAP : BANDWIDTH_GAP;
            std::size_t size = 1;
            // The sizes run from 1 to 7 and start again, so 10 bytes go out as 1, 2, 3 and 4, at
            // 2, 4, 6 and 8 ms on an idle pipe. With Bandwidth, 70 bytes go out as 32, 32 and 6,
            // at 10, 20 and 30 ms; substr shortens the last piece.
            for (std::size_t at = 0; at < segment.size(); size = size % 7 + 1) {
                const std::size_t length = pieces ? size : BANDWIDTH_PIECE;
                // Taking the later of the two times keeps the pace across separate reads, while a
                // pipe that was idle starts from now and cannot catch up in a burst.
                pipe.last = std::max(pipe.last, notBefore) + gap;
                queue(pipe, Segment{segment.substr(at, length), pipe.last});
                at += length;
            }
        }
        // The text may have been moved from, so clear() gives it a known empty state before
        // carry() fills it again.
        segment.clear();
    }

    void queue(Pipe& pipe, Segment segment) {
        pipe.out.push_back(std::move(segment));
        write(pipe);
    }

    void write(Pipe& pipe) {
        if (pipe.writing || pipe.out.empty() || _closed) {
            return;
        }
        pipe.writing = true;
        // The reference and the buffer passed to async_write stay valid while more segments are
        // queued, since push_back on a deque does not move its elements. The front is removed only
        // after its write is done.
        auto& front = pipe.out.front();
        const auto now = Clock::now();
        if (front.notBefore > now || front.close == CloseMode::Slow) {
            const auto until = front.close == CloseMode::Slow ? now + SLOW_CLOSE : front.notBefore;
            if (front.close == CloseMode::Slow) {
                // The slow wait starts when the segment reaches the front. Turning it into
                // Graceful makes the next pass close the link instead of waiting again.
                front.close = CloseMode::Graceful;
            }
            front.notBefore = until;
            pipe.timer.expires_at(until);
            pipe.timer.async_wait([self = shared_from_this(), &pipe](auto error) {
                pipe.writing = false;
                // An error here means that close() cancelled the timer, so there is nothing left
                // to write.
                if (!error) {
                    self->write(pipe);
                }
            });
            return;
        }
        if (front.close != CloseMode::None) {
            close(front.close);
            return;
        }
        asio::async_write(target(pipe), asio::buffer(front.bytes),
                          [self = shared_from_this(), &pipe](auto error, std::size_t) {
                              pipe.writing = false;
                              if (error) {
                                  self->close(CloseMode::Graceful);
                                  return;
                              }
                              pipe.out.pop_front();
                              self->write(pipe);
                          });
    }

    std::shared_ptr<State> _state;
    tcp::socket _client;
    tcp::socket _server;
    // Handlers hold references to these pipes and their buffers, so they must stay in place as
    // long as the link lives. They are declared after _state because their constructors read it.
    std::array<Pipe, 2> _pipes;
    // The channels of the HTTP requests still to be answered, in order.
    std::deque<std::optional<Channel>> _requests;
    bool _ending = false;
    bool _closed = false;
};

void FaultProxy::State::answerOpenPolls() {
    for (const auto& weak : links) {
        // An open poll may get no byte from the server for a long time, so the check in carry()
        // would not reach it in time.
        if (auto link = weak.lock(); link && link->pollOpen()) {
            link->answerForTheEndedSession();
        }
    }
}

void FaultProxy::State::start() {
    // Port 0 lets the system pick a free port, which port() reads back.
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    accept();
}

void FaultProxy::State::accept() {
    acceptor.async_accept([self = shared_from_this()](auto error, tcp::socket client) {
        // An error, such as the closing of the acceptor in stop(), ends the accepting and releases
        // this handler's hold on the State.
        if (error) {
            return;
        }
        // Without the delay for small writes, pieces to the client are less likely to be joined
        // again on their way.
        client.set_option(tcp::no_delay(true));
        auto link = std::make_shared<Link>(self, std::move(client));
        std::erase_if(self->links, [](const auto& weak) { return weak.expired(); });
        self->links.push_back(link);
        link->start();
        self->accept();
    });
}

void FaultProxy::State::stop() {
    boost::system::error_code ignored;
    // Closing the acceptor ends the pending accept. The State itself lives on until the last
    // handler that holds it has run.
    acceptor.close(ignored);
    for (const auto& weak : links) {
        if (auto link = weak.lock()) {
            link->close(CloseMode::Graceful);
        }
    }
    links.clear();
}

FaultProxy::FaultProxy(asio::io_context& io, Wire wire, std::uint16_t serverPort)
    : _state(std::make_shared<State>(io, wire, serverPort)) {
    _state->start();
}

FaultProxy::~FaultProxy() {
    _state->stop();
}

std::uint16_t FaultProxy::port() const {
    // Works only while the acceptor is open, as local_endpoint() throws on a closed one.
    return _state->acceptor.local_endpoint().port();
}

void FaultProxy::arm(const FaultPlan& plan) {
    _state->plan = plan;
    // Counting starts anew with each plan, so messages that passed earlier do not matter. A stall
    // left by an earlier plan is lifted by disarm(), not here.
    _state->completed = 0;
    _state->struckAt.reset();
    _state->disconnecting = false;
    _state->disconnectAnswered = false;
}

void FaultProxy::disarm() {
    _state->plan.reset();
    // This ends the shaping and the answers for an ended session. A link that is already ending
    // still closes.
    _state->struckAt.reset();
    _state->disconnecting = false;
    for (const auto& weak : _state->links) {
        if (auto link = weak.lock()) {
            link->unstall();
        }
    }
}

bool FaultProxy::struck() const {
    return _state->struckAt.has_value();
}

} // namespace e2e
