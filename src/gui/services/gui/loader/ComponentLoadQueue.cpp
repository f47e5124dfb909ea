/*
 * Feeds component requests to CommonAssetsLoader one after another: each request gets a fresh
 * loader, and either its loaded callback or its load error event starts the next one. _loading
 * marks a running chain, so requests that arrive meanwhile only join the queue. stopContent is
 * final, because _stopped turns away later requests and ends the chain.
 */
#include "gui/services/gui/loader/ComponentLoadQueue.h"

#include "gui/client/interfaces/gui/ComponentLoadErrorEvent.h"
#include "gui/client/interfaces/gui/ComponentLoadModel.h"

namespace services::gui::loader {

using client::interfaces::gui::ComponentLoadErrorEvent;
using client::interfaces::gui::ComponentLoadModel;

ComponentLoadQueue::ComponentLoadQueue(components::ComponentRegistry& registry,
                                       platform::loop::Scheduler& scheduler)
    : _registry(registry), _scheduler(scheduler) {}

ComponentLoadQueue::~ComponentLoadQueue() {
    stopContent();
}

void ComponentLoadQueue::loadComponents(
    const std::vector<platform::ObjectPtr>& components,
    const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
    const platform::display::DisplayObjectContainerPtr& destMovie) {
    if (_stopped || !display) {
        return;
    }
    _queue.insert(_queue.end(), components.begin(), components.end());
    _display = display;
    _destMovie = destMovie;
    if (!_loading) {
        _loading = true;
        startNext();
    }
}

void ComponentLoadQueue::stopContent() {
    // Set before the loaders are stopped, so a step that arrives during the teardown finds
    // startNext closed.
    _stopped = true;
    _failures.clear();
    for (const auto& loader : _loaders) {
        loader->stopContent();
    }
    _loaders.clear();
    _queue.clear();
    _display.reset();
    _destMovie.reset();
    _loading = false;
}

void ComponentLoadQueue::startNext() {
    if (_stopped || _queue.empty()) {
        _loading = false;
        return;
    }
    auto entry = _queue.front();
    _queue.pop_front();
    auto loader =
        std::make_shared<CommonAssetsLoader>(_display.lock(), _destMovie.lock(), _registry, _scheduler);
    // Kept until stopContent, since a load outlasts this call and the local pointer does not.
    _loaders.push_back(loader);
    // A component may report ready more than once; only its first report moves the queue on.
    auto moved = std::make_shared<bool>(false);
    auto step = [this, moved] {
        if (!*moved) {
            *moved = true;
            startNext();
        }
    };
    // Attached before start, so a failure reported during that call still moves the queue on.
    _failures.add(*loader, ComponentLoadErrorEvent::COMPONENT_LOAD_ERROR, [step](const auto&) { step(); });
    start(entry, loader, step);
}

void ComponentLoadQueue::start(const platform::ObjectPtr& entry,
                               const std::shared_ptr<CommonAssetsLoader>& loader,
                               const std::function<void()>& step) {
    if (auto skinned = std::dynamic_pointer_cast<ComponentLoadModel>(entry)) {
        loader->loadComponentWithSkin(skinned->ComponentName(), skinned->ComponentSkinName(), step);
        return;
    }
    auto name = std::dynamic_pointer_cast<platform::Text>(entry);
    const std::string key = name ? name->value() : std::string();
    if (auto known = loader->getInternalComponentClass(key)) {
        // A class already in the class space needs no movie. The callback is set first, because
        // the component may report ready while it is being created.
        loader->setLoadedCallback(step);
        loader->createComponentInstance(known, nullptr);
    } else {
        loader->loadComponent(key, step);
    }
}

} // namespace services::gui::loader
