#pragma once

#include "foundation/client/loading/DetailedLoader.h"
#include "gui/client/interfaces/gui/IAssetsLoader.h"
#include "gui/client/interfaces/gui/IConfigurableComponent.h"
#include "gui/client/interfaces/gui/IDisplayDrawing.h"
#include "gui/services/gui/components/ComponentRegistry.h"
#include "gui/services/gui/loader/ComponentMovieLoader.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/CurrentScheduler.h"
#include "platform/loop/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services::gui::loader {

// Loads one component (after its skin movie, when the request names a skin) from the movies
// built into the program, or one avatar picture from the content base; hands a component that
// reports ready to the receiver and then calls back. A request that ends without a component
// or picture sends ComponentLoadErrorEvent on the loader and calls nobody back. One request at
// a time: a second one replaces the callback of the first.
class CommonAssetsLoader : public platform::events::EventDispatcher,
                           public client::interfaces::gui::IAssetsLoader {
public:
    using Callback = std::function<void()>;
    // Receives a new clip whose only child shows the picture.
    using AvatarCallback = std::function<void(const std::shared_ptr<platform::display::MovieClip>&)>;

    static inline const std::string DEFAULT_AVATAR_LEFT = "/Components/avatars/defaultAvatarLeft";
    static inline const std::string DEFAULT_AVATAR_RIGHT = "/Components/avatars/defaultAvatarRight";
    static inline const std::string PICTURE_EXTENSION = ".png";

    // The receiver (or null) is held weakly; so is the destination clip.
    CommonAssetsLoader(const std::shared_ptr<client::interfaces::gui::IDisplayDrawing>& display,
                       const std::shared_ptr<platform::display::DisplayObjectContainer>& destMovie,
                       components::ComponentRegistry& registry = components::ComponentRegistry::instance(),
                       platform::loop::Scheduler& scheduler = platform::loop::CurrentScheduler::get());
    ~CommonAssetsLoader() override;

    // The callback of a component created with createComponentInstance.
    void setLoadedCallback(Callback call);
    void loadComponent(const std::string& componentName, Callback callback) override;
    void loadComponentWithSkin(const std::string& componentName, const std::string& skinName,
                               Callback callback);
    // Without a path the default picture of the profile side, followed by the skin name.
    void loadAvatar(AvatarCallback callback, const std::optional<std::string>& avatarUrl = std::nullopt,
                    platform::events::Listener progressCall = {},
                    const std::optional<std::string>& skinName = std::nullopt, bool leftProfile = true);
    // The class of that name already in the class space, or null.
    components::ComponentClassPtr getInternalComponentClass(const std::string& componentName) const;
    // Creates the component and initialises it with the host clip and the held skin.
    void createComponentInstance(const components::ComponentClassPtr& runtimeClassRef,
                                 const std::shared_ptr<platform::display::DisplayObjectContainer>& app);
    // Releases loads, loaded movies and the ready listeners; the components stay with their
    // receivers. The loader is not used again.
    void stopContent();

    // The address of the latest component, skin or avatar load.
    const std::string& lastAddress() const { return _lastAddress; }

    std::string className() const override { return "CommonAssetsLoader"; }

protected:
    void componentReady(const platform::display::DisplayObjectPtr& component);

private:
    struct ReadyListener {
        std::weak_ptr<platform::display::DisplayObject> component;
        std::optional<platform::events::ListenerId> id;
    };

    std::string componentAddress(const std::string& componentName);
    std::string skinAddress(const std::string& componentName, const std::string& skinName);
    std::string avatarAddress(const std::optional<std::string>& avatarUrl,
                              const std::optional<std::string>& skinName, bool leftProfile) const;
    std::shared_ptr<ComponentMovieLoader> startMovie(const std::string& address,
                                                     const std::string& moviePath);
    void componentLoadingCompleted();
    void skinLoadingCompleted(const std::shared_ptr<ComponentMovieLoader>& movie);
    void avatarLoadingCompleted(const std::shared_ptr<client::loading::DetailedLoader>& picture);
    void failed(const std::string& componentName, const std::vector<std::string>& warnings);

    std::weak_ptr<client::interfaces::gui::IDisplayDrawing> _display;
    std::weak_ptr<platform::display::DisplayObjectContainer> _destMovie;
    components::ComponentRegistry& _registry;
    platform::loop::Scheduler& _scheduler;
    Callback _loadedCallback;
    AvatarCallback _avatarCallback;
    std::string _loadingClassName;
    std::string _requestedName;
    std::shared_ptr<client::loading::DetailedLoader> _avatarLoad;
    std::vector<std::shared_ptr<ComponentMovieLoader>> _movieLoaders;
    std::vector<ReadyListener> _componentList;
    std::shared_ptr<client::interfaces::gui::IComponentSkin> _skin;
    std::optional<std::string> _componentName;
    std::string _lastAddress;
    platform::events::Subscriptions _loads;
};

} // namespace services::gui::loader
