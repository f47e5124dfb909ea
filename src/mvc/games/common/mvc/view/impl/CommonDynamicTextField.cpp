/*
 * Keeps one text field and formats it from two sources. A TextFormatModel is applied as a whole,
 * while the single setters edit _textFormat, a copy of the field's default format taken at the end
 * of construction. The field exists from construction on, but becomes a child only in startMVC.
 */
#include "mvc/games/common/mvc/view/impl/CommonDynamicTextField.h"

#include "foundation/logging/Logger.h"

namespace games::common::mvc::view::impl {

namespace {
constexpr const char* FIELD_NAME = "value_txt";
}

// The constructor cannot reach a subclass's configure(): a subclass that configures calls
// its own configure and drawTextField again from its constructor, as the base does here.
CommonDynamicTextField::CommonDynamicTextField()
    : _logger(
          logging::Logger::getLogger("net.lumora.online.games.common.mvc.view.impl.CommonDynamicTextField")) {
    configure();
    drawTextField();
    // Must follow drawTextField, which creates the field this reads from.
    _textFormat = value_txt->defaultTextFormat();
}

CommonDynamicTextField::~CommonDynamicTextField() = default;

void CommonDynamicTextField::configure() {
    _logger->warning("Override to configure.");
}

void CommonDynamicTextField::drawTextField() {
    _logger->fine(
        "drawTextField invoked. value_txt: " + std::string(value_txt ? "[object TextField]" : "null") +
        " textFormatModel: " + (_textFormatModel ? _textFormatModel->toString() : "null"));
    // A second call, as from a subclass constructor, reuses the field, so pointers handed out
    // earlier stay valid.
    if (!value_txt) {
        value_txt = std::make_shared<platform::display::TextField>();
        value_txt->setName(FIELD_NAME);
    }
    if (_textFormatModel) {
        _textFormatModel->applyOn(*value_txt);
    } else {
        value_txt->setDefaultTextFormat(value_txt->getTextFormat());
    }
    // Each draw empties the field, so text has to be set afterwards.
    value_txt->setText("");
}

void CommonDynamicTextField::startMVC(online::mvc::client::interfaces::views::IViewsFactory* viewsFactory) {
    ViewBaseVexel::startMVC(viewsFactory);
    // The lookup by name keeps a repeated start from adding the field twice.
    if (!getChildByName(FIELD_NAME)) {
        addChild(value_txt);
    }
}

void CommonDynamicTextField::setText(const std::string& text) {
    _logger->fine("set text invoked");
    value_txt->setText(text);
}

std::string CommonDynamicTextField::text() const {
    _logger->fine("get text invoked");
    return value_txt->text();
}

void CommonDynamicTextField::applyTextFormatModel(const TextFormatModel& model) {
    // The model is kept even when there is no field yet; drawTextField applies it later.
    _textFormatModel = model;
    if (value_txt) {
        _textFormatModel->applyOn(*value_txt);
    }
}

// Applies the whole format, so earlier settings last: setFontSize(20) followed by
// setTextAlign("center") leaves the size at 20.
void CommonDynamicTextField::applyOwnFormat() {
    value_txt->setDefaultTextFormat(_textFormat);
}

void CommonDynamicTextField::setFontSize(double size) {
    _logger->fine("setFontSize invoked");
    _textFormat.size = size;
    applyOwnFormat();
    // The height is read after the new format is applied, and the element then takes it over.
    setHeight(value_txt->height());
}

// Widens the field only; the element's own width is compared for the log and not changed.
void CommonDynamicTextField::setTextFiledWidth(double width) {
    value_txt->setWidth(width);
    if (this->width() < width) {
        _logger->fine("component width is smaller than containing text field width");
    }
}

void CommonDynamicTextField::setTextAlign(const std::string& alignment) {
    _textFormat.align = alignment;
    applyOwnFormat();
}

void CommonDynamicTextField::setTextColor(std::uint32_t colour) {
    _textFormat.color = colour;
    applyOwnFormat();
}

void CommonDynamicTextField::setFont(const std::string& font) {
    _textFormat.font = font;
    // No method here turns this off again, so later fonts must be embedded too.
    value_txt->setEmbedFonts(true);
    value_txt->setAntiAliasType("advanced");
    applyOwnFormat();
}

} // namespace games::common::mvc::view::impl
