/*
 * Carries a sound and an optional id from a look-up to its caller; the id is absent until it is
 * set.
 */
#pragma once

#include "platform/Object.h"
#include "platform/sound/Sound.h"

#include <optional>
#include <string>

namespace localization2::interfaces::model {

// The answer to a sound look-up.
class SoundTranslModel : public platform::Object {
public:
    const platform::sound::SoundPtr& GetSound() const { return _sound; }
    void SetSound(platform::sound::SoundPtr sound) { _sound = std::move(sound); }
    const std::optional<std::string>& Id() const { return _id; }
    // Shares its name with the getter and is told apart by the argument; passing std::nullopt
    // clears the id.
    void Id(std::optional<std::string> value) { _id = std::move(value); }

    std::string className() const override { return "SoundTranslModel"; }

private:
    platform::sound::SoundPtr _sound;
    std::optional<std::string> _id;
};

} // namespace localization2::interfaces::model
