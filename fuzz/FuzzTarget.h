#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Each fuzz target defines libFuzzer's entry function. The same function is what the replay
// of the kept inputs calls, so every input that once failed stays a test.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Log lines are still built, so that their texts are fuzzed too, but none is written.
void quietLogs();
// A manual-time scheduler installed for the process: the services' timers never fire.
void useManualTime();
// The app's shipped assets folder.
std::string assetsFolder();
// The app's protocol schema, compiled once and installed in the settings holder.
void installProtocolSchema();

} // namespace fuzz
