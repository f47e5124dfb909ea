#pragma once

#include "gui/client/localization/model/TextConfig.h"
#include "platform/display/DisplayObject.h"
#include "platform/reflect/Record.h"
#include "platform/sound/Sound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client::localization::model {

// A parameter that a text declares: the n of its placeholder "{n}".
class Parameter : public platform::reflect::Record {
public:
    std::int32_t _Index = 0;
    std::optional<std::string> _Description;

    std::string className() const override { return "Parameter"; }
    const platform::reflect::FieldTable& fields() const override;
};

// One text of a file.
class TransUnit : public platform::reflect::Record {
public:
    std::optional<std::vector<std::shared_ptr<Parameter>>> _Parameter;
    // The text, with a placeholder "{n}" where each parameter goes.
    std::optional<std::string> _Source;
    TextConfigList _TextConfig;
    std::optional<std::string> _Id;

    std::string className() const override { return "TransUnit"; }
    const platform::reflect::FieldTable& fields() const override;
};

// One localized sound of a file.
class SoundUnit : public platform::reflect::Record {
public:
    std::optional<std::string> _Id;
    // Relative to the content base path.
    std::optional<std::string> _SoundUrl;
    // Not in the file: the sound the service loads from the address.
    std::shared_ptr<platform::sound::Sound> _Sound;

    std::string className() const override { return "SoundUnit"; }
    const platform::reflect::FieldTable& fields() const override;
};

// One localized picture of a file.
class GraphicsUnit : public platform::reflect::Record {
public:
    // Relative to the content base path.
    std::optional<std::string> _GraphicsUrl;
    std::optional<std::string> _Id;
    std::optional<std::string> _GraphicsClassName;
    // Not in the file: the picture the service loaded, none until then or when it failed.
    std::shared_ptr<platform::display::DisplayObject> _GraphicsInstance;

    std::string className() const override { return "GraphicsUnit"; }
    const platform::reflect::FieldTable& fields() const override;
};

// A whole text file: its texts, sounds and pictures in file order; a list is absent when the
// file has no unit of its kind.
class Transl : public platform::reflect::Record {
public:
    std::optional<std::vector<std::shared_ptr<TransUnit>>> _TransUnit;
    std::optional<std::vector<std::shared_ptr<SoundUnit>>> _SoundUnit;
    std::optional<std::vector<std::shared_ptr<GraphicsUnit>>> _GraphicsUnit;

    std::string className() const override { return "Transl"; }
    const platform::reflect::FieldTable& fields() const override;
};

} // namespace client::localization::model
