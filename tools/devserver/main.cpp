#include "devserver/DevServer.h"
#include "devserver/game/PasswordHash.h"
#include "devserver/game/SlotSimulator.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <csignal>
#include <iostream>

namespace {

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

int simulate(const devserver::ServerOptions& options) {
    const devserver::game::SlotGameTable games(options.games);
    const auto* game = games.find(options.simulate);
    if (game == nullptr) {
        std::cerr << "devserver: no slot game \"" << options.simulate << "\" in " << options.games << "\n";
        return 2;
    }
    devserver::game::SlotSimulator::print(
        *game, devserver::game::SlotSimulator::run(*game, options.rounds, options.seed), std::cout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        auto options = devserver::ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.content.empty()) {
            options.content = DEVSERVER_DEFAULT_CONTENT;
        }
        if (options.accounts.empty()) {
            options.accounts = DEVSERVER_DEFAULT_ACCOUNTS;
        }
        if (options.games.empty()) {
            options.games = DEVSERVER_DEFAULT_GAMES;
        }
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
        boost::asio::io_context io;
        devserver::DevServer server(io, options, std::cerr);
        server.start();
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
