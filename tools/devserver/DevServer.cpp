/*
 * Puts the development server together from its options. The socket server, the HTTP game endpoint
 * and the lobby work on one shared game state, so a player's accounts and games are the same over
 * either way in. The HTTP server is given four handlers, and start() and stop() open and close the
 * whole.
 */
#include "devserver/DevServer.h"

namespace devserver {

namespace {

game::AccountStore loadAccounts(const ServerOptions& options) {
    // Without an accounts file the server begins with an empty store.
    return options.accounts.empty() ? game::AccountStore{} : game::AccountStore::load(options.accounts);
}

game::GameSettings settingsFor(const ServerOptions& options) {
    game::GameSettings settings;
    settings.errorCommand = options.errorCommand;
    settings.showMessageAfter = options.showMessageAfter;
    settings.slots = game::SlotSettings{options.games, options.script, options.force, options.gambleDraw};
    settings.globalFreespins = options.globalFreespins;
    settings.progressiveStatus = options.progressiveStatus;
    settings.bagPrizes = options.bagPrizes;
    settings.contentSessionPerConnection = options.contentSessionPerConnection;
    settings.bareGamble = options.bareGamble;
    return settings;
}

} // namespace

// The later parts are handed the log and the state, and the HTTP server the addresses of its
// handlers, so the members' order in the class must keep those first.
DevServer::DevServer(boost::asio::io_context& io, const ServerOptions& options, std::ostream& log)
    : _options(options), _log(log, options.verbose),
      _state(loadAccounts(options), options.seed, settingsFor(options)),
      _sockets(io, _state, _log, options.faults),
      _gameEndpoint(io, _state, _log, options.faults, std::chrono::milliseconds(options.pollTimeoutMs)),
      _lobby(_state, _log, options.freeSpinOffer), _pageViews(_log), _content(options.content, _log),
      _http(io, _log, {&_gameEndpoint, &_lobby, &_pageViews, &_content}) {}

void DevServer::start() {
    _sockets.start(_options.socketPort);
    // The port is read back from the running socket server and stored before HTTP starts, so the
    // first request already finds it in the settings.
    _state.settings().socketPort = _sockets.port();
    _http.start(_options.httpPort);
    _log.notice("listening on 127.0.0.1: socket port " + std::to_string(socketPort()) + ", http port " +
                std::to_string(httpPort()) + ", " + std::to_string(_state.accounts().size()) + " accounts");
}

void DevServer::stop() {
    _sockets.stop();
    _gameEndpoint.stop();
    _http.stop();
}

} // namespace devserver
