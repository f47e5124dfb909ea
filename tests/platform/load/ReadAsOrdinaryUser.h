#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace platform::load::test {

// The superuser reads every file whatever its mode, and CI runs the tests as the superuser. A
// test of a refused read holds one of these around the read: a superuser gives up its rights
// for that long by taking the effective ids of the unprivileged "nobody", and takes them back
// after; anyone else reads as who they are.
class ReadAsOrdinaryUser {
public:
    ReadAsOrdinaryUser() {
        if (geteuid() != 0) {
            return;
        }
        _wasSuperuser = true;
        _dropped = setegid(NOBODY) == 0 && seteuid(NOBODY) == 0;
    }
    ~ReadAsOrdinaryUser() {
        if (_wasSuperuser) {
            // Both succeed: the saved ids are still the superuser's.
            [[maybe_unused]] const bool restored = seteuid(0) == 0 && setegid(0) == 0;
        }
    }
    ReadAsOrdinaryUser(const ReadAsOrdinaryUser&) = delete;
    ReadAsOrdinaryUser& operator=(const ReadAsOrdinaryUser&) = delete;

    // False only when the superuser could not give up its rights.
    bool ordinary() const { return !_wasSuperuser || _dropped; }

private:
    static constexpr uid_t NOBODY = 65534;

    bool _wasSuperuser = false;
    bool _dropped = false;
};

} // namespace platform::load::test
