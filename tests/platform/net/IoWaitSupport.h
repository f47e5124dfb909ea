#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>

namespace platform::net::test {

// Runs the context's handlers until the condition holds; false if it still does not after a
// generous real-time cap, so that a broken peer fails the test instead of hanging it.
bool runUntil(boost::asio::io_context& context, const std::function<bool()>& condition);

} // namespace platform::net::test
