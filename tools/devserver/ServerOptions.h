#pragma once

#include "devserver/FaultSwitches.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace devserver {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerOptions {
    std::uint16_t socketPort = 0;
    std::uint16_t httpPort = 0;
    std::uint64_t seed = 1;
    std::filesystem::path accounts;
    std::filesystem::path content;
    // The slot games' data files, and what makes their rounds repeatable in tests.
    std::filesystem::path games;
    std::filesystem::path script;
    std::string force;
    std::string gambleDraw;
    bool bareGamble = false;
    std::string simulate;
    std::string printConfiguration;
    long rounds = 100000;
    // Named parameters that some games read, sent only when given.
    std::string globalFreespins;
    std::string progressiveStatus;
    std::string bagPrizes;
    // The free-spin offer that every login answer carries: "none", "birthday" or "deposit".
    std::string freeSpinOffer = "none";
    FaultSwitches faults;
    std::string errorCommand;
    int showMessageAfter = 0;
    bool contentSessionPerConnection = false;
    int pollTimeoutMs = 20000;
    bool verbose = false;
    bool hashPassword = false;
    bool help = false;

    // Throws UsageError for an unknown switch or a value that is not what the switch takes.
    static ServerOptions parse(const std::vector<std::string>& arguments);
    static const char* usage();
};

} // namespace devserver
