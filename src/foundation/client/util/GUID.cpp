/*
 * Builds an id by hashing a seed and cutting the digest into groups. The seed joins the clock in
 * milliseconds, a description of the system, a random number and a running counter, so calls
 * within one millisecond still get different seeds. The result has the shape of a GUID but carries
 * no version or variant digits.
 */
#include "foundation/client/util/GUID.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <sys/utsname.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <sstream>

namespace client::util {

namespace {

// Lives as long as the process and starts again at 0 with each run.
double counter = 0;

std::string sha1Hex(const std::string& text, bool upperCase) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (unsigned char byte : digest) {
        // Two digits and the terminating zero.
        char pair[3];
        std::snprintf(pair, sizeof pair, upperCase ? "%02X" : "%02x", byte);
        hex += pair;
    }
    return hex;
}

// The runtime's capability text: what the device is, URL-encoded.
std::string capabilities() {
    // Zeroed first, so the fields read as empty texts if uname fails.
    utsname name{};
    uname(&name);
    std::string text = std::string("os=") + name.sysname + " " + name.release + "&arch=" + name.machine;
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '=' || c == '&' || c == '.' || c == '_' || c == '-') {
            encoded += static_cast<char>(c);
        } else {
            char escaped[4];
            // A space, for example, becomes %20.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            encoded += escaped;
        }
    }
    return encoded;
}

double randomReal() {
    std::uint64_t bits = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits);
    // Scales the 64 random bits to the range from 0 up to the largest double.
    return static_cast<double>(bits) / static_cast<double>(std::numeric_limits<std::uint64_t>::max()) *
           std::numeric_limits<double>::max();
}

} // namespace

std::string GUID::create() {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::ostringstream seed;
    // 17 significant digits keep different doubles different in the text; the default 6 would drop
    // most of the randomness.
    seed.precision(17);
    seed << now << capabilities() << randomReal() << counter;
    counter += 1;
    // The second hash runs over the 40 lower-case hex characters of the first, not its raw bytes,
    // so changing that letter case changes the ids.
    const std::string digits = sha1Hex(sha1Hex(seed.str(), false), true);
    // Uses the first 32 of 40 digits; the last 8 are dropped.
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

} // namespace client::util
