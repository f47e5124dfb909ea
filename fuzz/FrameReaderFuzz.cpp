// The socket's receive path: a byte stream cut into arrivals, read into frames, and each
// frame's payload decoded as the transport does it.
#include "FuzzTarget.h"

#include "comm/client/transport/PayloadCodec.h"
#include "comm/client/transport/TransportService.h"
#include "comm/client/transport/socket/FrameReader.h"

#include <algorithm>
#include <exception>
#include <vector>

using client::transport::PayloadCodec;
using client::transport::TransportService;
using client::transport::socket::FrameReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzz::quietLogs();
    // The first byte chooses the arrivals' size and whether a session key is set.
    const std::size_t arrivalSize = (data[0] & 0x3F) + 1;
    const PayloadCodec::Key key =
        (data[0] & 0x40) != 0 ? PayloadCodec::Key(std::vector<std::uint8_t>(16, 0x5A)) : std::nullopt;
    FrameReader reader;
    for (std::size_t at = 1; at < size; at += arrivalSize) {
        reader.append({data + at, std::min(arrivalSize, size - at)});
        for (auto result = reader.next(); result.status != FrameReader::Status::NeedMore;
             result = reader.next()) {
            if (result.status == FrameReader::Status::BadLength) {
                return 0;
            }
            try {
                PayloadCodec::decode(result.frame->payload, key,
                                     (result.frame->flags & TransportService::COMPRESSION_FLAG) != 0);
            } catch (const std::exception&) {
                // A payload that does not decode is dropped alone; reading goes on.
            }
        }
    }
    return 0;
}
