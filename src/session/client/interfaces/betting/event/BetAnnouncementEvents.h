/*
 * Carries the announcements that betting opens, closes or changes phase from the service to its
 * listeners. Each event passes its own name to BaseEvent and holds a shared model that is set
 * after construction. The start and close events also hold a correlation object, while the phase
 * event has none.
 */
#pragma once

#include "foundation/client/event/BaseEvent.h"
#include "session/client/interfaces/betting/model/BetAnnouncementModels.h"

#include <memory>

namespace client::interfaces::betting::event {

// Betting opens; a new event starts with an empty model.
class BetStartEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* BET_START_EVENT = "betStart";

    // The name given to BaseEvent is the constant above, so listeners should register with that
    // constant rather than a literal.
    BetStartEvent() : BaseEvent(BET_START_EVENT) {}

    // None when the command could not be read.
    const std::shared_ptr<model::BetStartModel>& betStartModel() const { return _model; }
    // Replaces the shared pointer, not the model's content; a null pointer is accepted and
    // replaces the initial empty model.
    void betStartModel(std::shared_ptr<model::BetStartModel> value) { _model = std::move(value); }
    const platform::ObjectPtr& correlation() const { return _correlation; }
    void correlation(platform::ObjectPtr value) { _correlation = std::move(value); }

    std::string className() const override { return "BetStartEvent"; }

private:
    // Filled from the start, unlike the models of the other two events, so a listener may read a
    // fresh event without a null check. Once the setter has run the check is needed, since an
    // unreadable command leaves none.
    std::shared_ptr<model::BetStartModel> _model = std::make_shared<model::BetStartModel>();
    // Null until set.
    platform::ObjectPtr _correlation;
};

// Betting is closed.
class NoMoreBetsEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* NO_MORE_BETS_EVENT = "noMoreBets";

    NoMoreBetsEvent() : BaseEvent(NO_MORE_BETS_EVENT) {}

    // None when the command could not be read.
    const std::shared_ptr<model::NoMoreBetsModel>& noMoreBetsModel() const { return _model; }
    void noMoreBetsModel(std::shared_ptr<model::NoMoreBetsModel> value) { _model = std::move(value); }
    const platform::ObjectPtr& correlation() const { return _correlation; }
    void correlation(platform::ObjectPtr value) { _correlation = std::move(value); }

    std::string className() const override { return "NoMoreBetsEvent"; }

private:
    // Null until the setter runs, so a new event looks the same as one whose command could not be
    // read.
    std::shared_ptr<model::NoMoreBetsModel> _model;
    platform::ObjectPtr _correlation;
};

// The betting phase changed.
class BetPhaseChangedEvent : public ::client::event::BaseEvent {
public:
    static constexpr const char* BET_PHASE_CHANGED = "betPhaseChanged";

    BetPhaseChangedEvent() : BaseEvent(BET_PHASE_CHANGED) {}

    // None when the command could not be read.
    const std::shared_ptr<model::BetPhaseChangedModel>& betPhaseChangedModel() const { return _model; }
    void betPhaseChangedModel(std::shared_ptr<model::BetPhaseChangedModel> value) {
        // The event takes over the caller's pointer without copying the model; other holders of
        // the same model still see and share its changes.
        _model = std::move(value);
    }

    std::string className() const override { return "BetPhaseChangedEvent"; }

private:
    std::shared_ptr<model::BetPhaseChangedModel> _model;
};

} // namespace client::interfaces::betting::event
