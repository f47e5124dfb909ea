#pragma once

#include "gui/services/gui/components/ComponentRegistry.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/Scheduler.h"
#include "platform/net/UrlRequest.h"

#include <string>

namespace services::gui::loader {

// Loads a component or skin movie from the program's built-in movies, as a content loader
// would load it from its address: on a later turn of the loop it reports COMPLETE, with the
// movie's classes in the class space and its root in content(), or net::ErrorEvent::IO_ERROR
// when no movie of that path is built in. Nothing is reported after close() or unload().
class ComponentMovieLoader : public platform::events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    ComponentMovieLoader(components::ComponentRegistry& registry, platform::loop::Scheduler& scheduler);
    ~ComponentMovieLoader() override;

    // The request's address is the movie's name to the outside (logs, errors); the movie path
    // picks the built-in movie.
    void load(const platform::net::UrlRequest& request, const std::string& moviePath);
    // The root object of the loaded movie; null before completion and after unload().
    const platform::display::DisplayObjectPtr& content() const { return _content; }
    const std::string& url() const { return _url; }
    // Abandons a running load and forgets the loaded root.
    void unload();
    void close();

    std::string className() const override { return "ComponentMovieLoader"; }

private:
    void complete(const std::string& moviePath);

    components::ComponentRegistry& _registry;
    platform::loop::Scheduler& _scheduler;
    platform::loop::TimerId _pending = 0;
    std::string _url;
    platform::display::DisplayObjectPtr _content;
};

} // namespace services::gui::loader
