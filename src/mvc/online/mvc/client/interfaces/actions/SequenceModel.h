/*
 * Plain records for scripted sequences: a sequence holds an ordered list of requests, and each
 * request carries its possible responses.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace online::mvc::client::interfaces::actions {

struct SequenceResponseElement {
    std::string EndActionId;
    std::string NextActionIdInCurrentSequence;
    std::string NextSequenceId;
};

struct SequenceActionElement {
    std::string RequestActionId;
    std::vector<SequenceResponseElement> ResponseActions;
};

// A scripted run of actions.
struct SequenceModel {
    // A new model is not started and has a position and a repeat count of 0.
    std::string Id;
    std::int32_t RepeatCounts = 0;
    std::vector<SequenceActionElement> ActionElements;
    bool IsStarted = false;
    std::int32_t CurrentPos = 0;
};

} // namespace online::mvc::client::interfaces::actions
