/*
 * Turns the command line into a ServerOptions value and holds the help text that describes the
 * switches. parse walks the arguments once from left to right, compares each with the known switch
 * names, and takes a switch's value from the argument behind it. Numbers go through one shared
 * template that checks syntax and range. The first thing that does not fit ends the walk with a
 * UsageError, so a caller receives either a complete set of options or none. Nothing is opened or
 * bound here: paths and ports are only recorded.
 */
#include "devserver/ServerOptions.h"

#include "devserver/game/SlotDealer.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace devserver {

namespace {

// Reads the whole text as a decimal number from 0 to max, or throws a UsageError naming the
// option. Number decides what can be read at all: for std::uint16_t the text "70000" already fails
// in the conversion, while for int with a max of 600000 the text "700000" converts and is then
// refused by the comparison with max.
template <typename Number> Number number(const std::string& option, const std::string& text, Number max) {
    Number value{};
    // std::from_chars skips no leading blanks and takes no plus sign, and it reports failure
    // through the error code instead of an exception. It stops at the first character that does
    // not belong to the number, and end points there.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The comparison of end with the end of the text refuses trailing characters: "12x" converts
    // to 12 but leaves end at the x. The test against Number{} catches "-5" for signed types; for
    // unsigned ones the minus sign is already a conversion error.
    if (error != std::errc{} || end != text.data() + text.size() || value > max || value < Number{}) {
        throw UsageError(option + " needs a number from 0 to " + std::to_string(max) + ", not \"" + text +
                         "\"");
    }
    return value;
}

} // namespace

// The text is one literal joined from adjacent pieces, so it stays valid for the whole run. parse
// does not read it: a switch added there has to be described here by hand.
const char* ServerOptions::usage() {
    return "usage: devserver [options]\n"
           "  --socket-port N         game server socket port (0: any free one)\n"
           "  --http-port N           HTTP port: game endpoint, lobby web service, page views, content (0: "
           "any)\n"
           "  --seed N                seed of the outcomes\n"
           "  --accounts FILE         accounts of real play (JSON; default: the demo accounts of the "
           "checkout)\n"
           "  --content DIR           content base location served over HTTP (default: the checkout's "
           "assets)\n"
           "  --games DIR             the slot games' data files (default: the checkout's)\n"
           "  --simulate GAME         play --rounds N rounds of a game (name or content id) with --seed, "
           "print\n"
           "                          the game's exact return to player beside the measured one and its\n"
           "                          99 % interval, the hit rate and each feature's rate, and exit\n"
           "  --rounds N              rounds of --simulate (default 100000)\n"
           "  --print-configuration GAME  print the configuration document (\"Slot\") of a game and exit\n"
           "  --poll-timeout-ms N     how long a long poll is held open\n"
           "  --verbose               one line per received and sent command on stderr\n"
           "  --hash-password         read a password on stdin, print its salted hash for the accounts file\n"
           "test switches:\n"
           "  --refuse-socket         refuse socket connections (forces the HTTP fallback)\n"
           "  --disconnect-after N    end the session after N commands of a connection\n"
           "  --disconnect-after-command NAME  end the session after the first command NAME of a "
           "connection\n"
           "  --drop-after N          close the connection on its N-th command without answering\n"
           "  --delay-ms N            delay every answer by N ms\n"
           "  --split-bytes N         write every frame in pieces of N bytes\n"
           "  --error-command NAME    answer the command NAME with its error form\n"
           "  --show-message-after N  push a ShowMessage after N commands of a connection\n"
           "  --script FILE           deal the slot games from the lines of FILE, one game a line:\n"
           "                          stops=3,7,12 double=1 joker=5 wheels=2,7 award=10 gamble=RED\n"
           "  --force FEATURE         the next round that can carry it does: win, freegames, doubling, "
           "jokerround,\n"
           "                          scatter, doubledscatter, bonus, gamble-win, gamble-lose, "
           "gamble-safety\n"
           "  --gamble-draw DRAW      every gamble draws DRAW: RED, BLACK or SAFETY\n"
           "  --bare-gamble           answer the gamble's game end, steps, ends and collect with only what\n"
           "                          the protocol's exchange names of them (see the games' README)\n"
           "  --global-freespins L|T  portal free spins: L left of T granted, each wager uses one\n"
           "  --progressive-status TEXT  the \"ProgressiveStatus\" sent with the configuration and game "
           "ends\n"
           "  --bag-prizes TEXT       the \"BagPrizes\" carried by every slot outcome\n"
           "  --free-spin-offer KIND  the free-spin offer of every login answer: none (default), "
           "birthday, deposit\n"
           "  --content-session-per-connection  do not continue a content session on another "
           "connection, except to restore it\n"
           "Prints socket-port=N and http-port=N on stdout once listening, on 127.0.0.1 only.\n";
}

// Starts from the defaults of the struct and overwrites them switch by switch. A switch given
// twice keeps its last value: "--seed 3 --seed 9" ends with seed 9.
ServerOptions ServerOptions::parse(const std::vector<std::string>& arguments) {
    ServerOptions options;
    constexpr int maxInt = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // This reference keeps pointing at the switch itself after value() has moved i on, so that
        // messages name the switch and not its value.
        const std::string& option = arguments[i];
        // Steps onto the next argument, so that the loop does not take the value for a switch
        // afterwards. A branch whose switch has a value must call it exactly once. The next
        // argument is taken whatever it looks like: in "--seed --verbose" the text "--verbose"
        // becomes the value, which number then refuses.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw UsageError(option + " needs a value");
            }
            return arguments[++i];
        };
        if (option == "--socket-port") {
            options.socketPort = number<std::uint16_t>(option, value(), 65535);
        } else if (option == "--http-port") {
            options.httpPort = number<std::uint16_t>(option, value(), 65535);
        } else if (option == "--seed") {
            options.seed = number<std::uint64_t>(option, value(), std::numeric_limits<std::uint64_t>::max());
        } else if (option == "--accounts") {
            options.accounts = value();
        } else if (option == "--content") {
            options.content = value();
        } else if (option == "--games") {
            options.games = value();
        } else if (option == "--simulate") {
            options.simulate = value();
        } else if (option == "--print-configuration") {
            options.printConfiguration = value();
        } else if (option == "--rounds") {
            options.rounds = number<long>(option, value(), std::numeric_limits<long>::max());
        } else if (option == "--script") {
            options.script = value();
        } else if (option == "--force") {
            options.force = value();
            // The accepted names come from SlotDealer itself instead of a second list here, so a
            // feature added there is accepted without a change to this function.
            const auto& names = game::SlotDealer::forceNames();
            if (std::find(names.begin(), names.end(), options.force) == names.end()) {
                throw UsageError("--force takes no feature \"" + options.force + "\"");
            }
        } else if (option == "--gamble-draw") {
            options.gambleDraw = value();
            // The comparison is exact, so "red" in small letters is refused.
            if (options.gambleDraw != "RED" && options.gambleDraw != "BLACK" &&
                options.gambleDraw != "SAFETY") {
                throw UsageError("--gamble-draw takes RED, BLACK or SAFETY, not \"" + options.gambleDraw +
                                 "\"");
            }
        } else if (option == "--bare-gamble") {
            options.bareGamble = true;
        } else if (option == "--global-freespins") {
            options.globalFreespins = value();
        } else if (option == "--free-spin-offer") {
            options.freeSpinOffer = value();
            if (options.freeSpinOffer != "none" && options.freeSpinOffer != "birthday" &&
                options.freeSpinOffer != "deposit") {
                throw UsageError("--free-spin-offer takes none, birthday or deposit, not \"" +
                                 options.freeSpinOffer + "\"");
            }
        } else if (option == "--progressive-status") {
            options.progressiveStatus = value();
        } else if (option == "--bag-prizes") {
            options.bagPrizes = value();
        } else if (option == "--poll-timeout-ms") {
            options.pollTimeoutMs = number<int>(option, value(), maxInt);
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--hash-password") {
            options.hashPassword = true;
        } else if (option == "--refuse-socket") {
            options.faults.refuseSocket = true;
        } else if (option == "--disconnect-after") {
            options.faults.disconnectAfter = number<int>(option, value(), maxInt);
        } else if (option == "--disconnect-after-command") {
            options.faults.disconnectAfterCommand = value();
        } else if (option == "--drop-after") {
            options.faults.dropAfter = number<int>(option, value(), maxInt);
        } else if (option == "--delay-ms") {
            // The limit of 600000 ms is ten minutes.
            options.faults.delayMs = number<int>(option, value(), 600000);
        } else if (option == "--split-bytes") {
            options.faults.splitBytes = number<int>(option, value(), maxInt);
        } else if (option == "--error-command") {
            options.errorCommand = value();
        } else if (option == "--show-message-after") {
            options.showMessageAfter = number<int>(option, value(), maxInt);
        } else if (option == "--content-session-per-connection") {
            options.contentSessionPerConnection = true;
        } else if (option == "--help" || option == "-h") {
            // Only recorded: the walk goes on, so a wrong switch behind --help still throws.
            options.help = true;
        } else {
            // A stray argument without a switch in front of it ends up here too, for example the 2
            // in "--seed 1 2".
            throw UsageError("unknown option " + option);
        }
    }
    return options;
}

} // namespace devserver
