/*
 * Names the states of a restore as text; the off state reads NA.
 */
#pragma once

namespace client::interfaces::restore {

struct RestoreStatesEnum {
    static constexpr const char* RESTORE_OFF = "NA";
    static constexpr const char* RESTORE_RUNNING = "RUNNING";
    static constexpr const char* RESTORE_COMPLETED = "COMPLETED";
};

} // namespace client::interfaces::restore
