/*
 * Runs a slot game server for development, or one of its one-off jobs, from a single command line.
 * main parses the options and fills in default locations, then prints the help, hashes a password,
 * simulates rounds or prints a game's configuration and exits; otherwise it starts DevServer and
 * runs one io_context until SIGINT or SIGTERM. The two game jobs share withGame, which loads the
 * game table and looks the game up. The exit code is 0 on success, 2 for a usage error or an
 * unknown game, and 1 for other standard exceptions.
 */
#include "devserver/DevServer.h"
#include "devserver/game/PasswordHash.h"
#include "devserver/game/SlotDocument.h"
#include "devserver/game/SlotSimulator.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <csignal>
#include <iostream>

namespace {

// Reads one line from standard input, without its newline, and prints a JSON member. Salt and
// iteration count are printed beside the hash because checking a password later takes the same two
// values.
int hashPassword() {
    std::string password;
    std::getline(std::cin, password);
    const std::string salt = devserver::game::PasswordHash::newSalt();
    const int iterations = devserver::game::PasswordHash::DEFAULT_ITERATIONS;
    std::cout << "\"password\": {\"salt\": \"" << salt << "\", \"iterations\": " << iterations
              << ", \"hash\": \"" << devserver::game::PasswordHash::hash(password, salt, iterations)
              << "\"}\n";
    return 0;
}

// Runs what a named game (name or content id) is asked for; 2 when there is no such game.
template <typename Use>
int withGame(const devserver::ServerOptions& options, const std::string& name, Use use) {
    // The table lives only for this call, so use must be done with the game before it returns.
    const devserver::game::SlotGameTable games(options.games);
    const auto* game = games.find(name);
    if (game == nullptr) {
        std::cerr << "devserver: no slot game \"" << name << "\" in " << options.games << "\n";
        return 2;
    }
    use(*game);
    return 0;
}

int simulate(const devserver::ServerOptions& options) {
    return withGame(options, options.simulate, [&](const devserver::game::SlotGameData& game) {
        devserver::game::SlotSimulator::print(
            game, devserver::game::SlotSimulator::run(game, options.rounds, options.seed), std::cout);
    });
}

// The document exactly as a session sends it in the configuration's "Slot", for the tests of
// the client's conversion, which cannot link this server.
int printConfiguration(const devserver::ServerOptions& options) {
    return withGame(options, options.printConfiguration, [](const devserver::game::SlotGameData& game) {
        std::cout << devserver::game::SlotDocument::configuration(game) << "\n";
    });
}

} // namespace

int main(int argc, char** argv) {
    try {
        auto options = devserver::ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        // Defaults are filled in before a mode is chosen, because simulate and printConfiguration
        // read options.games too.
        if (options.content.empty()) {
            options.content = DEVSERVER_DEFAULT_CONTENT;
        }
        if (options.accounts.empty()) {
            options.accounts = DEVSERVER_DEFAULT_ACCOUNTS;
        }
        if (options.games.empty()) {
            options.games = DEVSERVER_DEFAULT_GAMES;
        }
        // The first mode that matches wins, so help beats all others and simulate beats
        // printConfiguration.
        if (options.help) {
            std::cout << devserver::ServerOptions::usage();
            return 0;
        }
        if (options.hashPassword) {
            return hashPassword();
        }
        if (!options.simulate.empty()) {
            return simulate(options);
        }
        if (!options.printConfiguration.empty()) {
            return printConfiguration(options);
        }
        boost::asio::io_context io;
        devserver::DevServer server(io, options, std::cerr);
        server.start();
        // The ports are known only after start(); std::endl flushes them, so a program reading
        // this output through a pipe gets them before io.run() blocks.
        std::cout << "socket-port=" << server.socketPort() << "\nhttp-port=" << server.httpPort()
                  << std::endl;
        boost::asio::signal_set signals(io, SIGINT, SIGTERM);
        boost::asio::steady_timer lastCall(io);
        signals.async_wait([&](auto, int) {
            server.stop();
            // The sessions get a moment to send their last frames; then the loop ends regardless.
            lastCall.expires_after(std::chrono::seconds(1));
            lastCall.async_wait([&](auto) { io.stop(); });
        });
        io.run();
        return 0;
    } catch (const devserver::UsageError& error) {
        std::cerr << "devserver: " << error.what() << "\n" << devserver::ServerOptions::usage();
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "devserver: " << error.what() << "\n";
        return 1;
    }
}
