#pragma once

#include "platform/Object.h"
#include "reels/slot/model/IReelGameResult.h"

#include <memory>

namespace common::models {

// The state logic's one reel result as an injected value: the holder and the logic share it.
class ReelGameResultRef : public platform::Object {
public:
    explicit ReelGameResultRef(std::shared_ptr<slot::model::IReelGameResult> result)
        : reelGameResult(std::move(result)) {}

    std::shared_ptr<slot::model::IReelGameResult> reelGameResult;

    std::string className() const override { return "ReelGameResultRef"; }
};

} // namespace common::models
