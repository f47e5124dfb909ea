#pragma once

#include "host/content/init/InitMovie.h"
#include "platform/app/PageBridge.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

#include <memory>

namespace preloader {

// The one child the app's main class adds: it fixes the stage scaling, derives the scale factors
// from the screen against the design size, shows the update check and, unless that check closes
// the app, creates the host movie.
class CommonPreLoader : public platform::display::MovieClip {
public:
    static inline const std::string LOGGER_NAME = "net.ostelric.online.preloader.CommonPreLoader";
    static inline double STAGE_WIDTH = 640;
    static inline double STAGE_HEIGHT = 1136;

    static std::shared_ptr<CommonPreLoader> create();

    // The host movie; none before the update check has ended.
    std::shared_ptr<content::init::InitMovie> getInit() const { return _init; }
    void setStageSize(int width, int height);
    // The page parameters of the app's movie; none unless a hosting page gives them.
    static platform::app::PageParameters getGameParameters();

    double ContentWidth() const { return _contentWidth; }
    void ContentWidth(double value) { _contentWidth = value; }
    double ContentHeight() const { return _contentHeight; }
    void ContentHeight(double value) { _contentHeight = value; }

    std::string className() const override { return "CommonPreLoader"; }

private:
    CommonPreLoader() = default;
    void onAddedToStage();
    static void logBackground();
    void updateEnded(const platform::events::EventPtr& event);
    void startInit();

    platform::events::Subscriptions _listeners;
    platform::events::ListenerId _stageListener = 0;
    std::shared_ptr<platform::display::DisplayObject> updateHandler;
    std::shared_ptr<content::init::InitMovie> _init;
    double _contentWidth = 0;
    double _contentHeight = 0;
};

} // namespace preloader
