#include "platform/net/IoWaitSupport.h"

#include <chrono>

namespace platform::net::test {

bool runUntil(boost::asio::io_context& context, const std::function<bool()>& condition) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        if (context.stopped()) {
            context.restart();
        }
        context.run_one_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace platform::net::test
