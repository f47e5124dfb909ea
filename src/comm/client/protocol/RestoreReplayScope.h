#pragma once

namespace client::protocol {

// While one lives, the answers being dispatched are stored exchanges that the replay injects;
// only they may pass answer matching by their restore mark, and only they are looked at for the
// mark before they are mapped to their records. The same mark arriving from the network is
// matched and mapped like any part of an answer.
class RestoreReplayScope {
public:
    RestoreReplayScope() { ++depth(); }
    ~RestoreReplayScope() { --depth(); }
    RestoreReplayScope(const RestoreReplayScope&) = delete;
    RestoreReplayScope& operator=(const RestoreReplayScope&) = delete;

    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static int value = 0;
        return value;
    }
};

} // namespace client::protocol
