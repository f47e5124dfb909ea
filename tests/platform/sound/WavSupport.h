/*
 * Builds small silent WAV files in memory, so that sound tests need no files on disk.
 */
#pragma once

#include <cstdint>
#include <string>

namespace platform::sound::test {

// A WAV file of silence that lasts the given milliseconds (1000 bytes a second).
inline std::string wavOf(std::uint32_t milliseconds) {
    const auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        return out;
    };
    // PCM, one channel, 1000 samples and 1000 bytes a second, one byte a frame, 8 bits a sample.
    std::string fmt =
        little(1, 2) + little(1, 2) + little(1000, 4) + little(1000, 4) + little(1, 2) + little(8, 2);
    // Eight-bit samples are unsigned, so silence is the midpoint 0x80, not 0.
    std::string data(milliseconds, '\x80');
    std::string body =
        "WAVE" + std::string("fmt ") + little(16, 4) + fmt + "data" + little(milliseconds, 4) + data;
    return "RIFF" + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

} // namespace platform::sound::test
