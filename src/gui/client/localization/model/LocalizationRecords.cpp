/*
 * Ties the names used in the XML to the data members of the localization records, and collects the
 * record classes in one registry under the package name. Each record hands out its own field
 * table, and installing puts the registry into the process-wide set, which has to happen before a
 * schema of the package is compiled. Tables and registry are function-local statics: they are
 * built on first use, once even if several threads arrive together, and shared by all callers
 * afterwards.
 */
#include "gui/client/localization/model/LocalizationRecords.h"

#include "comm/client/serialization/XMLSerialization/RecordRegistries.h"
#include "gui/client/localization/model/Transl.h"

namespace client::localization::model {

using platform::reflect::FieldTable;

const FieldTable& TextConfig::fields() const {
    // The table holds member pointers, not values, so one table serves every TextConfig. The
    // strings are names of their own, without the members' leading underscore, and do not follow
    // when a member is renamed.
    static const FieldTable table = FieldTable::Builder<TextConfig>()
                                        .field("FontName", &TextConfig::_FontName)
                                        .field("ForegroundColor", &TextConfig::_ForegroundColor)
                                        .field("BackgroundColor", &TextConfig::_BackgroundColor)
                                        .field("FontStyle", &TextConfig::_FontStyle)
                                        .field("FontSize", &TextConfig::_FontSize)
                                        .field("FontAlign", &TextConfig::_FontAlign)
                                        .field("MaxWidth", &TextConfig::_MaxWidth)
                                        .build();
    return table;
}

const FieldTable& Parameter::fields() const {
    static const FieldTable table = FieldTable::Builder<Parameter>()
                                        .field("Index", &Parameter::_Index)
                                        .field("Description", &Parameter::_Description)
                                        .build();
    return table;
}

const FieldTable& TransUnit::fields() const {
    static const FieldTable table = FieldTable::Builder<TransUnit>()
                                        .field("Parameter", &TransUnit::_Parameter)
                                        .field("Source", &TransUnit::_Source)
                                        .field("TextConfig", &TransUnit::_TextConfig)
                                        .field("Id", &TransUnit::_Id)
                                        .build();
    return table;
}

const FieldTable& SoundUnit::fields() const {
    // _Sound has no entry, so whatever works through this table passes it over; the same goes for
    // _GraphicsInstance in the next table.
    static const FieldTable table = FieldTable::Builder<SoundUnit>()
                                        .field("Id", &SoundUnit::_Id)
                                        .field("SoundUrl", &SoundUnit::_SoundUrl)
                                        .build();
    return table;
}

const FieldTable& GraphicsUnit::fields() const {
    static const FieldTable table = FieldTable::Builder<GraphicsUnit>()
                                        .field("GraphicsUrl", &GraphicsUnit::_GraphicsUrl)
                                        .field("Id", &GraphicsUnit::_Id)
                                        .field("GraphicsClassName", &GraphicsUnit::_GraphicsClassName)
                                        .build();
    return table;
}

const FieldTable& Transl::fields() const {
    // These lists lead to the unit records, whose own tables describe the next level: a TransUnit
    // in turn holds Parameter and TextConfig records.
    static const FieldTable table = FieldTable::Builder<Transl>()
                                        .field("TransUnit", &Transl::_TransUnit)
                                        .field("SoundUnit", &Transl::_SoundUnit)
                                        .field("GraphicsUnit", &Transl::_GraphicsUnit)
                                        .build();
    return table;
}

std::shared_ptr<const client::serialization::xmlserialization::RecordRegistry>
LocalizationRecords::registry() {
    // The registry is filled through a pointer to non-const and handed out as a pointer to const,
    // so callers cannot add to the shared one. A new record class of the package needs a line here
    // as well as its field table.
    static const auto registry = [] {
        auto made = std::make_shared<client::serialization::xmlserialization::RecordRegistry>(PACKAGE);
        made->addRecord<Transl>("Transl");
        made->addRecord<TransUnit>("TransUnit");
        made->addRecord<SoundUnit>("SoundUnit");
        made->addRecord<GraphicsUnit>("GraphicsUnit");
        made->addRecord<Parameter>("Parameter");
        made->addRecord<TextConfig>("TextConfig");
        made->addEnumeration<AlignTypes>("AlignTypes");
        made->addEnumeration<StyleTypes>("StyleTypes");
        return std::shared_ptr<const client::serialization::xmlserialization::RecordRegistry>(
            std::move(made));
    }();
    return registry;
}

void LocalizationRecords::install() {
    auto& registries = client::serialization::xmlserialization::RecordRegistries::instance();
    // Comparing the pointers makes a repeated install do nothing: the second call finds this same
    // registry under PACKAGE and skips the add.
    if (registries.find(PACKAGE) != registry()) {
        registries.add(registry());
    }
}

} // namespace client::localization::model
