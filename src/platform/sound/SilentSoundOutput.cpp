/*
 * Replaces audible playback with a timer that lasts as long as the sound and its repeats, then
 * raises completion on the scheduler. Stopping or destroying a channel cancels that timer, so no
 * completion follows. Separately, lengthOf() walks the chunks of a WAV file to find its byte rate
 * and data size, and gives other formats a length of zero.
 */
#include "platform/sound/SilentSoundOutput.h"

#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/Scheduler.h"
#include "platform/sound/Sound.h"

#include <algorithm>
#include <cstdint>

namespace platform::sound {

namespace {

std::uint32_t little32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Least significant byte first: 44 AC 00 00 gives 0xAC44, or 44100. The unsigned char cast
        // keeps bytes above 0x7F from being sign-extended.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// A play that nobody hears, ending on the scheduler when its time is up.
class SilentChannel : public SoundChannel {
public:
    SilentChannel(double volume, double duration)
        : _volume(volume), _scheduler(loop::CurrentScheduler::get()) {
        _end = _scheduler.callLater(duration, [this] { finish(); });
    }
    ~SilentChannel() override { _scheduler.cancel(_end); }

    double volume() const override { return _volume; }
    void volume(double volume) override { _volume = std::clamp(volume, 0.0, 1.0); }
    void stop() override {
        _scheduler.cancel(_end);
        _end = 0;
    }

private:
    void finish() {
        _end = 0;
        // A listener may let go of the last other reference, so the channel holds itself until the
        // dispatch returns.
        const auto keepAlive = shared_from_this();
        dispatchComplete();
    }

    double _volume;
    loop::Scheduler& _scheduler;
    loop::TimerId _end = 0;
};

} // namespace

std::optional<double> SilentSoundOutput::lengthOf(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return 0.0;
    }
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = little32(bytes, at + 4);
        if (id == "fmt " && at + 20 <= bytes.size() && size >= 12) {
            byteRate = little32(bytes, at + 16);
        } else if (id == "data") {
            // A declared size that runs past the end of the file is cut to the bytes present.
            const std::uint64_t available = bytes.size() - (at + 8);
            const double dataBytes = static_cast<double>(std::min<std::uint64_t>(size, available));
            // 88200 bytes at a byte rate of 176400 give 500 ms; without a usable fmt chunk before
            // the data the length is unknown.
            return byteRate > 0 ? dataBytes * 1000.0 / byteRate : std::optional<double>();
        }
        at += 8 + size + (size % 2);
    }
    return std::nullopt;
}

SoundChannelPtr SilentSoundOutput::play(const Sound& sound, int loops, double volume) {
    return std::make_shared<SilentChannel>(std::clamp(volume, 0.0, 1.0), sound.length() * std::max(loops, 1));
}

} // namespace platform::sound
