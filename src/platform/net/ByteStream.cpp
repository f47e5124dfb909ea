#include "platform/net/ByteStream.h"

#include "platform/net/TcpStream.h"

namespace platform::net {

namespace {

CurrentByteStreams* installed = nullptr;

} // namespace

CurrentByteStreams::CurrentByteStreams(ByteStreamFactory factory)
    : _factory(std::move(factory)), _previous(installed) {
    installed = this;
}

CurrentByteStreams::~CurrentByteStreams() {
    installed = _previous;
}

std::unique_ptr<ByteStream> CurrentByteStreams::make(loop::Scheduler& scheduler) {
    if (installed != nullptr) {
        return installed->_factory(scheduler);
    }
    return std::make_unique<TcpStream>(scheduler);
}

} // namespace platform::net
