#include "platform/net/IoWaitSupport.h"

#include <chrono>

namespace platform::net::test {

bool runUntil(boost::asio::io_context& context, const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    // A busy machine slows the handlers down but does not stop them: the wait ends early only
    // when none has run for a while, and in any case after a cap far above a quiet machine's need.
    constexpr auto QUIET = std::chrono::seconds(30);
    constexpr auto CAP = std::chrono::seconds(180);
    const auto start = Clock::now();
    auto lastHandler = start;
    while (!condition()) {
        const auto now = Clock::now();
        if (now - lastHandler > QUIET || now - start > CAP) {
            return false;
        }
        if (context.stopped()) {
            context.restart();
        }
        if (context.run_one_for(std::chrono::milliseconds(20)) > 0) {
            lastHandler = Clock::now();
        }
    }
    return true;
}

} // namespace platform::net::test
