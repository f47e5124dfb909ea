#pragma once

#include <boost/asio/io_context.hpp>

#include <functional>

namespace platform::net::test {

// Runs the context's handlers until the condition holds; false once no handler has run for a
// while or after a generous real-time cap, so that a broken peer fails the test instead of
// hanging it, and a busy machine does not.
bool runUntil(boost::asio::io_context& context, const std::function<bool()>& condition);

} // namespace platform::net::test
