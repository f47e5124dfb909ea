#pragma once

#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "gui/services/gui/components/ComponentRegistry.h"
#include "gui/services/gui/loader/CommonAssetsLoader.h"
#include "platform/Object.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/CurrentScheduler.h"

#include <deque>
#include <memory>
#include <vector>

namespace services::gui::loader {

// Loads requested components one at a time, in the order requested, each with its own
// CommonAssetsLoader. The next request starts once the loader has handed the component over,
// or once it reports that the request failed, so one missing component does not hold up the
// rest.
class ComponentLoadQueue {
public:
    explicit ComponentLoadQueue(
        components::ComponentRegistry& registry = components::ComponentRegistry::instance(),
        platform::loop::Scheduler& scheduler = platform::loop::CurrentScheduler::get());
    ~ComponentLoadQueue();
    ComponentLoadQueue(const ComponentLoadQueue&) = delete;
    ComponentLoadQueue& operator=(const ComponentLoadQueue&) = delete;

    // Queues each entry: a key of the component table as platform::Text, or a
    // ComponentLoadModel for a component with a skin. The receiver and destination clip serve
    // every load that starts from now on. Without a receiver nothing is queued.
    void loadComponents(const std::vector<platform::ObjectPtr>& components,
                        const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                        const platform::display::DisplayObjectContainerPtr& destMovie);
    bool isLoading() const { return _loading; }
    // Stops every loader and forgets the queue; later requests are ignored.
    void stopContent();

private:
    void startNext();
    void start(const platform::ObjectPtr& entry, const std::shared_ptr<CommonAssetsLoader>& loader,
               const std::function<void()>& step);

    components::ComponentRegistry& _registry;
    platform::loop::Scheduler& _scheduler;
    std::deque<platform::ObjectPtr> _queue;
    bool _loading = false;
    bool _stopped = false;
    std::weak_ptr<client::interfaces::gui::IDisplayDrawing> _display;
    std::weak_ptr<platform::display::DisplayObjectContainer> _destMovie;
    std::vector<std::shared_ptr<CommonAssetsLoader>> _loaders;
    platform::events::Subscriptions _failures;
};

} // namespace services::gui::loader
