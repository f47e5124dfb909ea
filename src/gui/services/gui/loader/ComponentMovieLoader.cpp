/*
 * Fetches a built-in movie from the registry on a scheduler turn after the call and reports the
 * outcome as an event, so a listener may still be attached once load has returned. _pending holds
 * the timer of the single load that can be outstanding; zero means none.
 */
#include "gui/services/gui/loader/ComponentMovieLoader.h"

#include "platform/net/ErrorEvent.h"

namespace services::gui::loader {

ComponentMovieLoader::ComponentMovieLoader(components::ComponentRegistry& registry,
                                           platform::loop::Scheduler& scheduler)
    : _registry(registry), _scheduler(scheduler) {}

ComponentMovieLoader::~ComponentMovieLoader() {
    close();
}

void ComponentMovieLoader::load(const platform::net::UrlRequest& request, const std::string& moviePath) {
    close();
    _content.reset();
    _url = request.url;
    _pending = _scheduler.callLater(0, [this, moviePath] {
        // The timer has fired, so its id is cleared before complete runs; a listener that calls
        // load or close then cancels nothing stale.
        _pending = 0;
        complete(moviePath);
    });
}

void ComponentMovieLoader::unload() {
    close();
    _content.reset();
}

void ComponentMovieLoader::close() {
    if (_pending != 0) {
        _scheduler.cancel(_pending);
        _pending = 0;
    }
}

void ComponentMovieLoader::complete(const std::string& moviePath) {
    auto root = _registry.loadMovie(moviePath);
    if (!root) {
        dispatchEvent(std::make_shared<platform::net::ErrorEvent>(platform::net::ErrorEvent::IO_ERROR,
                                                                  "No built-in movie at " + _url));
        return;
    }
    _content = *root;
    dispatchEvent(std::make_shared<platform::events::Event>(COMPLETE));
}

} // namespace services::gui::loader
