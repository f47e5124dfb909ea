#include "gui/services/gui/loader/CommonAssetsLoader.h"

#include "foundation/client/settings/VariableHolder.h"
#include "foundation/client/version/VersionManager.h"
#include "foundation/logging/Logger.h"
#include "gui/client/interfaces/gui/ComponentLoadErrorEvent.h"
#include "gui/services/gui/components/ComponentsTable.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ImageDecoder.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/ProgressEvent.h"

#include <cctype>

namespace services::gui::loader {

using client::interfaces::gui::IConfigurableComponent;
using platform::net::ErrorEvent;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto instance =
        logging::Logger::getLogger("net.Lumora.online.client.gui.CommonAssetsLoader");
    return instance;
}

const std::string LOADING_ERROR = "componentLoadingError. error = ";
const std::string NO_COMPONENT_CLASS =
    "Component cannot be loaded. It does not contain appropriate component class";
const std::string NOT_A_COMPONENT = "Component is not implementing iconfigurableComponent interface.";
const std::string LOADING_STOPPED = "Components loading will not continue";

std::string base() {
    return client::settings::VariableHolder::getInstance().BaseContentPath().value_or("");
}

std::string versioned(const std::string& address) {
    return address + "?Version=" + client::version::VersionManager::getVersion();
}

std::string errorText(const platform::events::EventPtr& event) {
    auto error = std::dynamic_pointer_cast<ErrorEvent>(event);
    return error ? error->text() : event->type();
}

int hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// Whether a path joined to the content base could climb out of it: a ".." segment, also
// when written with percent escapes, which a file address decodes.
bool leavesContentBase(const std::string& path) {
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            decoded += static_cast<char>(hexValue(path[i + 1]) * 16 + hexValue(path[i + 2]));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    std::size_t start = 0;
    while (start <= decoded.size()) {
        std::size_t end = decoded.find_first_of("/\\?#", start);
        if (decoded.compare(start, end == std::string::npos ? std::string::npos : end - start, "..") == 0) {
            return true;
        }
        if (end == std::string::npos || decoded[end] == '?' || decoded[end] == '#') {
            return false;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

CommonAssetsLoader::CommonAssetsLoader(
    const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie,
    components::ComponentRegistry& registry, platform::loop::Scheduler& scheduler)
    : _display(display), _destMovie(destMovie), _registry(registry), _scheduler(scheduler) {}

CommonAssetsLoader::~CommonAssetsLoader() {
    stopContent();
}

void CommonAssetsLoader::setLoadedCallback(Callback call) {
    _loadedCallback = std::move(call);
}

void CommonAssetsLoader::loadComponent(const std::string& componentName, Callback callback) {
    const std::string address = componentAddress(componentName);
    _loadedCallback = std::move(callback);
    const auto* row = components::ComponentsTable::find(componentName);
    auto movie = startMovie(address, row ? row->moviePath : std::string());
    _loads.add(*movie, ComponentMovieLoader::COMPLETE, [this](const auto&) { componentLoadingCompleted(); });
    _loads.add(*movie, ErrorEvent::IO_ERROR,
               [this](const auto& event) { failed(_requestedName, {LOADING_ERROR + errorText(event)}); });
}

void CommonAssetsLoader::loadComponentWithSkin(const std::string& componentName, const std::string& skinName,
                                               Callback callback) {
    _componentName = componentName;
    const std::string address = skinAddress(componentName, skinName);
    _loadedCallback = std::move(callback);
    const auto* row = components::ComponentsTable::find(componentName);
    auto movie = startMovie(address, components::ComponentRegistry::skinMoviePath(
                                         row ? row->moviePath : std::string(), skinName));
    std::weak_ptr<ComponentMovieLoader> weak = movie;
    _loads.add(*movie, ComponentMovieLoader::COMPLETE, [this, weak](const auto&) {
        if (auto loaded = weak.lock()) {
            skinLoadingCompleted(loaded);
        }
    });
    _loads.add(*movie, ErrorEvent::IO_ERROR, [this](const auto& event) {
        logger()->warning("loadingSkinError. error = " + errorText(event) +
                          ". Loading component without skin.");
        loadComponent(_componentName.value_or(""), _loadedCallback);
    });
}

void CommonAssetsLoader::loadAvatar(AvatarCallback callback, const std::optional<std::string>& avatarUrl,
                                    platform::events::Listener progressCall,
                                    const std::optional<std::string>& skinName, bool leftProfile) {
    _lastAddress = avatarAddress(avatarUrl, skinName, leftProfile);
    if (avatarUrl && leavesContentBase(*avatarUrl)) {
        failed("", {LOADING_ERROR + "the avatar path " + *avatarUrl + " leaves the content base"});
        return;
    }
    auto picture = std::make_shared<client::loading::DetailedLoader>(_scheduler);
    _avatarCallback = std::move(callback);
    std::weak_ptr<client::loading::DetailedLoader> weak = picture;
    _loads.add(*picture, client::loading::DetailedLoader::COMPLETE, [this, weak](const auto&) {
        if (auto loaded = weak.lock()) {
            avatarLoadingCompleted(loaded);
        }
    });
    for (const char* error : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR}) {
        _loads.add(*picture, error,
                   [this](const auto& event) { failed("", {LOADING_ERROR + errorText(event)}); });
    }
    if (progressCall) {
        _loads.add(*picture, platform::net::ProgressEvent::PROGRESS, std::move(progressCall));
    }
    if (_avatarLoad) {
        _avatarLoad->close();
    }
    _avatarLoad = picture;
    picture->load(platform::net::UrlRequest(_lastAddress));
}

components::ComponentClassPtr
CommonAssetsLoader::getInternalComponentClass(const std::string& componentName) const {
    return _registry.getClass(componentName);
}

void CommonAssetsLoader::createComponentInstance(
    const components::ComponentClassPtr& runtimeClassRef,
    const std::shared_ptr<platform::display::DisplayObjectContainer>& app) {
    auto instance = runtimeClassRef && runtimeClassRef->create ? runtimeClassRef->create() : nullptr;
    auto* component = dynamic_cast<IConfigurableComponent*>(instance.get());
    if (!component) {
        failed(_requestedName, {NOT_A_COMPONENT, LOADING_STOPPED});
        return;
    }
    std::weak_ptr<platform::display::DisplayObject> weak = instance;
    // Registered before init, so that a component ready inside init is handed over at once.
    auto id = component->addComponentReadyEventListener([this, weak](const auto&) {
        if (auto ready = weak.lock()) {
            componentReady(ready);
        }
    });
    _componentList.push_back({weak, id});
    auto skin = std::move(_skin);
    _componentName.reset();
    component->init(app, skin);
}

void CommonAssetsLoader::stopContent() {
    _display.reset();
    _loads.clear();
    for (const auto& movie : _movieLoaders) {
        auto root = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(movie->content());
        if (root && root->numChildren() > 0) {
            root->removeChildAt(0);
        }
        movie->unload();
    }
    _movieLoaders.clear();
    if (_avatarLoad) {
        _avatarLoad->close();
        _avatarLoad.reset();
    }
    for (const auto& entry : _componentList) {
        auto* component = dynamic_cast<IConfigurableComponent*>(entry.component.lock().get());
        if (component && entry.id) {
            component->removeComponentReadyEventListener(entry.id);
        }
    }
    _componentList.clear();
}

void CommonAssetsLoader::componentReady(const platform::display::DisplayObjectPtr& component) {
    // The receiver or the callback may drop the last other hold on this loader.
    auto self = weak_from_this().lock();
    if (auto display = _display.lock()) {
        display->componentLoaded(component);
    }
    if (auto callback = _loadedCallback) {
        callback();
    }
}

std::string CommonAssetsLoader::componentAddress(const std::string& componentName) {
    const auto* row = components::ComponentsTable::find(componentName);
    _requestedName = componentName;
    _loadingClassName = row ? row->className : std::string();
    _lastAddress = versioned(base() + (row ? row->moviePath : std::string()) +
                             components::ComponentsTable::MOVIE_EXTENSION);
    return _lastAddress;
}

std::string CommonAssetsLoader::skinAddress(const std::string& componentName, const std::string& skinName) {
    const auto* row = components::ComponentsTable::find(componentName);
    _requestedName = componentName;
    _loadingClassName = row ? row->className : std::string();
    _lastAddress = versioned(
        base() +
        components::ComponentRegistry::skinMoviePath(row ? row->moviePath : std::string(), skinName) +
        components::ComponentsTable::MOVIE_EXTENSION);
    return _lastAddress;
}

std::string CommonAssetsLoader::avatarAddress(const std::optional<std::string>& avatarUrl,
                                              const std::optional<std::string>& skinName,
                                              bool leftProfile) const {
    if (avatarUrl) {
        return versioned(base() + *avatarUrl);
    }
    return versioned(base() + (leftProfile ? DEFAULT_AVATAR_LEFT : DEFAULT_AVATAR_RIGHT) +
                     skinName.value_or("") + PICTURE_EXTENSION);
}

std::shared_ptr<ComponentMovieLoader> CommonAssetsLoader::startMovie(const std::string& address,
                                                                     const std::string& moviePath) {
    auto movie = std::make_shared<ComponentMovieLoader>(_registry, _scheduler);
    _movieLoaders.push_back(movie);
    movie->load(platform::net::UrlRequest(address), moviePath);
    return movie;
}

void CommonAssetsLoader::componentLoadingCompleted() {
    auto runtimeClass = _registry.getClass(_loadingClassName);
    if (!runtimeClass) {
        failed(_requestedName, {NO_COMPONENT_CLASS, LOADING_STOPPED});
        return;
    }
    createComponentInstance(runtimeClass, nullptr);
}

void CommonAssetsLoader::skinLoadingCompleted(const std::shared_ptr<ComponentMovieLoader>& movie) {
    _skin = std::dynamic_pointer_cast<client::interfaces::gui::IComponentSkin>(movie->content());
    if (!_skin) {
        logger()->warning("loadingSkinError. error = the skin movie " + movie->url() +
                          " holds no component skin. Loading component without skin.");
    }
    loadComponent(_componentName.value_or(""), _loadedCallback);
}

void CommonAssetsLoader::avatarLoadingCompleted(
    const std::shared_ptr<client::loading::DetailedLoader>& picture) {
    const std::string& data = picture->data();
    std::string error;
    auto bitmapData =
        platform::display::ImageDecoder::decode(std::vector<std::uint8_t>(data.begin(), data.end()), error);
    if (!bitmapData) {
        failed("", {LOADING_ERROR + error});
        return;
    }
    auto holder = std::make_shared<platform::display::MovieClip>();
    holder->addChild(std::make_shared<platform::display::Bitmap>(bitmapData));
    auto callback = std::move(_avatarCallback);
    _avatarCallback = nullptr;
    _avatarLoad.reset();
    if (callback) {
        callback(holder);
    }
}

void CommonAssetsLoader::failed(const std::string& componentName, const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) {
        logger()->warning(warning);
    }
    dispatchEvent(
        std::make_shared<client::interfaces::gui::ComponentLoadErrorEvent>(componentName, warnings.front()));
}

} // namespace services::gui::loader
