/*
 * Builds a menu toolbar from a configuration and turns clicks and money events into raised events
 * or field updates. create sets up the containers, the default entries and the money listener,
 * then configureToolbar makes a fresh band with buttons, fields, sound button and chips.
 * reconfigureToolbar edits the stored configuration and runs the same build again. Clicks look up
 * their model by name or id in that configuration, so clips and configuration must match. Amounts
 * move from old fields to new ones, but chip listeners must be added again after a rebuild.
 */
#include "host/client/menutoolbar/components/MenuToolbar.h"

#include "foundation/logging/Logger.h"
#include "gui/client/menutoolbar/model/MenuChipModel.h"
#include "host/client/interfaces/content/events/AmbienceSoundEvent.h"
#include "host/client/interfaces/content/events/ChipSelectedEvent.h"
#include "platform/input/MouseEvent.h"
#include "session/client/interfaces/money/CurrencyConfiguration.h"

#include <utility>

namespace client::menutoolbar::components {

using client::menutoolbar::model::MenuChipModel;
using platform::input::MouseEvent;
namespace events = client::interfaces::content::events;

namespace {

const std::shared_ptr<logging::Logger>& logger() {
    static const auto log = logging::Logger::getLogger("net.lumora.online.client.menutoolbar.MenuToolbar");
    return log;
}

constexpr double BUTTON_WIDTH = 80;
constexpr double BUTTON_HEIGHT = 24;
constexpr double FIELD_PITCH_PER_BUTTON = 70;
constexpr double FIELD_WIDTH = 120;
// An unselected chip spans y -12 to 24 and a selected one -16 to 24, so a chip grows upwards from
// the same bottom edge. Its x stays put, so at a pitch of 36 the selected chip reaches 4 into the
// next one.
constexpr double CHIP_PITCH = 36;
constexpr double CHIP_SIZE = 36;
constexpr double CHIP_Y = -12;
constexpr double SELECTED_CHIP_SIZE = 40;
constexpr double SELECTED_CHIP_Y = -16;

// A null pointer or an object that is not a list gives the shared empty vector, so callers can
// loop without a check. The result is a reference into the list, which something else must keep
// alive while it is used.
const std::vector<platform::ObjectPtr>& itemsOf(const platform::ObjectPtr& list) {
    static const std::vector<platform::ObjectPtr> none;
    auto typed = std::dynamic_pointer_cast<platform::List>(list);
    return typed ? typed->items() : none;
}

// Depth first: each entry before its own sub-menu entries; the first match counts.
CommonMenuButtonModelPtr findButton(const std::vector<platform::ObjectPtr>& entries,
                                    const std::string& name) {
    for (const auto& item : entries) {
        auto entry = std::dynamic_pointer_cast<CommonMenuButtonModel>(item);
        if (!entry) {
            continue;
        }
        if (entry->Name == name) {
            return entry;
        }
        // With the default entries, "About" is found by passing "menu", its "Lobby" and then
        // "options". Names share one space across both levels, so a sub-menu entry named like an
        // earlier button would never be reached.
        if (entry->SubMenuButtons) {
            if (auto found = findButton(entry->SubMenuButtons->items(), name)) {
                return found;
            }
        }
    }
    return nullptr;
}

CommonMenuButtonModelPtr button(std::string name, std::string value,
                                std::function<void(const CommonMenuButtonModelPtr&)> listener,
                                std::vector<platform::ObjectPtr> subMenu = {}) {
    auto model = std::make_shared<CommonMenuButtonModel>();
    model->Name = std::move(name);
    model->Value = std::move(value);
    model->Listener = std::move(listener);
    // SubMenuButtons stays null without entries; menuClicked takes a non-null list as the sign to
    // open a sub-menu.
    if (!subMenu.empty()) {
        model->SubMenuButtons = std::make_shared<platform::List>(std::move(subMenu));
    }
    return model;
}

std::shared_ptr<MenuStatusFieldModel> field(std::string name) {
    auto model = std::make_shared<MenuStatusFieldModel>();
    model->Name = std::move(name);
    return model;
}

} // namespace

std::shared_ptr<MenuToolbar> MenuToolbar::create(int width) {
    auto toolbar = std::make_shared<MenuToolbar>();
    // The band goes into _containerMc, while sub-menus are added straight to _container. Both must
    // exist before initFirst and configureToolbar, which use them unchecked.
    toolbar->_container = std::make_shared<platform::display::MovieClip>();
    toolbar->_containerMc = std::make_shared<platform::display::MovieClip>();
    toolbar->_containerMc->setName("container_mc");
    toolbar->_container->addChild(toolbar->_containerMc);
    toolbar->addChild(toolbar->_container);
    auto configuration = toolbar->defaultConfiguration();
    toolbar->initFirst();
    toolbar->configureToolbar(configuration, width);
    return toolbar;
}

std::shared_ptr<CommonToolbarConfigurationModel> MenuToolbar::defaultConfiguration() {
    // The entries' actions are called only while the toolbar lives: its band owns the buttons.
    auto configuration = std::make_shared<CommonToolbarConfigurationModel>();
    configuration->setMenuButtons(std::make_shared<platform::List>(std::vector<platform::ObjectPtr>{
        button(
            "menu", "MENU", nullptr,
            {button("Lobby", "Exit", [this](const CommonMenuButtonModelPtr& m) { LobbyButtonListener(m); })}),
        button("options", "OPTIONS", nullptr,
               {button("About", "About",
                       [this](const CommonMenuButtonModelPtr& m) { HelpAboutButtonListener(m); })}),
        button("help", "HELP", [this](const CommonMenuButtonModelPtr& m) { HelpButtonListener(m); })}));
    configuration->setMenuStatusFields(std::make_shared<platform::List>(
        std::vector<platform::ObjectPtr>{field("Cash"), field("Bet"), field("Win")}));
    return configuration;
}

void MenuToolbar::initFirst() {
    // Listens on _container, which stays through rebuilds, so one subscription serves every later
    // band.
    _moneyListener.add(
        *_container, client::interfaces::general::event::MoneyInfoChangedEvent::MONEY_INFO_CHANGED,
        [this](const platform::events::EventPtr& event) {
            if (auto money =
                    std::dynamic_pointer_cast<client::interfaces::general::event::MoneyInfoChangedEvent>(
                        event)) {
                changeCredits(*money);
            }
        });
}

MenuToolbar* MenuToolbar::getMenuToolbar(int width) {
    // The width is only logged here; the band gets its size in configureToolbar.
    logger()->fine("getMenuToolbar, width = " + std::to_string(width));
    return this;
}

void MenuToolbar::configureToolbar(const std::shared_ptr<CommonToolbarConfigurationModel>& configuration,
                                   int width) {
    _configuration = configuration;
    // Ends the clicks of the old band's buttons, chips and sound button in one go, before new
    // clips are subscribed to the same set.
    _bandListeners.clear();
    if (_band) {
        _containerMc->removeChild(_band);
    }
    _band = ToolbarMC::create(width);
    _containerMc->addChild(_band);
    if (SKIN) {
        _band->reskin(SKIN);
    }
    // The parts are placed from left to right, each step handing on where the next may start:
    // buttons set fieldStart, fields set chipStart. A missing list leaves the start unchanged, so
    // the following parts move left. The configuration must not be null.
    double fieldStart = 0;
    addMenuButtons(fieldStart);
    _soundButton = SoundButton::create();
    _soundButton->setX(width - 45);
    _soundButton->setY(4);
    _band->addChild(_soundButton);
    _bandListeners.add(*_soundButton, MouseEvent::CLICK,
                       [this](const platform::events::EventPtr&) { soundPressed(); });
    double chipStart = fieldStart;
    addStatusFields(fieldStart, chipStart);
    // New fields take over amounts but not the currency, so it is set again from the
    // configuration.
    setCurrencyOnFields(_configuration->Currency());
    addChips(chipStart);
}

void MenuToolbar::addMenuButtons(double& fieldStart) {
    const auto& entries = itemsOf(_configuration->MenuButtons());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto entry = std::dynamic_pointer_cast<CommonMenuButtonModel>(entries[i]);
        if (!entry) {
            continue;
        }
        auto clip = ButtonMC::create(entry->Name, entry->Value, BUTTON_WIDTH, BUTTON_HEIGHT);
        // The place comes from the index in the list, so a skipped entry leaves a gap of 80.
        clip->setX(BUTTON_WIDTH * static_cast<double>(i));
        clip->setY(1);
        _band->addChild(clip);
        std::weak_ptr<ButtonMC> weak = clip;
        _bandListeners.add(*clip, MouseEvent::CLICK, [this, weak](const platform::events::EventPtr&) {
            if (auto pressed = weak.lock()) {
                menuClicked(pressed);
            }
        });
    }
    if (_configuration->MenuButtons()) {
        // 70 a button, not their pitch of 80: three buttons put the fields over the third one's end.
        fieldStart = FIELD_PITCH_PER_BUTTON * static_cast<double>(entries.size()) + 10;
    }
}

void MenuToolbar::addStatusFields(double fieldStart, double& chipStart) {
    const auto& entries = itemsOf(_configuration->MenuStatusFields());
    for (std::size_t j = 0; j < entries.size(); ++j) {
        auto entry = std::dynamic_pointer_cast<MenuStatusFieldModel>(entries[j]);
        if (!entry) {
            continue;
        }
        auto clip = StatusField::create(entry->Name, entry->Amount);
        // With three buttons fieldStart is 220, so three fields stand at 220, 340 and 460, and the
        // chips start at 220 + 360 + 25 = 605.
        clip->setX(fieldStart + FIELD_WIDTH * static_cast<double>(j));
        clip->setY(2);
        // Reskinning the band changes only its own background, so each field is skinned
        // separately.
        if (SKIN) {
            clip->reskin(SKIN);
        }
        _band->addChild(clip);
        if (entry->Name == "Cash") {
            takeRole(_credits, clip);
        } else if (entry->Name == "Bet") {
            takeRole(_bet, clip);
        } else if (entry->Name == "Win") {
            takeRole(_win, clip);
        }
    }
    if (_configuration->MenuStatusFields()) {
        chipStart = fieldStart + FIELD_WIDTH * static_cast<double>(entries.size()) + 25;
    }
}

void MenuToolbar::takeRole(std::shared_ptr<StatusField>& role, const std::shared_ptr<StatusField>& field) {
    // Hands the amount shown so far to the new field, so a rebuild does not put the cash back to
    // the configured "0". The old field leaves its parent, which also means that of two fields
    // named "Cash" in one configuration only the later stays on the band.
    if (role) {
        field->setAmount(role->getAmount());
        if (auto parent = role->parent()) {
            parent->removeChild(role);
        }
    }
    role = field;
}

void MenuToolbar::addChips(double chipStart) {
    // These listeners belong to the previous chips, so whoever wants "chipSelected" calls
    // addChipsListener again after each build.
    _chipListeners.clear();
    const auto& entries = itemsOf(_configuration->MenuChips());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto entry = std::dynamic_pointer_cast<MenuChipModel>(entries[k]);
        if (!entry) {
            continue;
        }
        auto chip = ChipClip::create(entry->Color);
        // A colour that ChipClip does not know gives no clip; its model stays in the list and its
        // place stays empty.
        if (!chip) {
            continue;
        }
        // The display name is what chipClip searches for, while Id is what chipClicked compares
        // with the models.
        chip->setName(entry->Id);
        chip->Id = entry->Id;
        chip->setX(chipStart + CHIP_PITCH * static_cast<double>(k));
        chip->setY(CHIP_Y);
        chip->setWidth(CHIP_SIZE);
        chip->setHeight(CHIP_SIZE);
        chip->text_txt->setText(plainDecimal(entry->Value));
        _band->addChild(chip);
        std::weak_ptr<ChipClip> weak = chip;
        _bandListeners.add(*chip, MouseEvent::CLICK, [this, weak](const platform::events::EventPtr&) {
            if (auto clicked = weak.lock()) {
                chipClicked(clicked);
            }
        });
        logger()->fine("added chip to toolbar: " + entry->Id);
    }
}

// Only chips and buttons are taken from the request; status fields and currency stay as
// configured. Chips are removed when ShowChips is off or the request holds no MenuChipMap.
void MenuToolbar::reconfigureToolbar(const CommonToolbarConfigurationModel& request, int width) {
    auto map = std::dynamic_pointer_cast<MenuChipMap>(request.MenuChips());
    if (request.ShowChips() && map) {
        std::vector<platform::ObjectPtr> chips;
        for (const auto& [color, value] : map->entries) {
            auto chip = std::make_shared<MenuChipModel>();
            chip->Color = color;
            // The colour "BlueChip" gives the id "chipBlueChip". A value that is not a Number
            // becomes 0.
            chip->Id = "chip" + color;
            auto number = std::dynamic_pointer_cast<platform::Number>(value);
            chip->Value = number ? number->value() : 0;
            chips.push_back(chip);
        }
        // An empty map leaves the chips of the earlier configuration in place.
        if (!chips.empty()) {
            _configuration->setMenuChips(std::make_shared<platform::List>(std::move(chips)));
        }
    } else {
        _configuration->setMenuChips(nullptr);
    }
    // Taken over even when null, in which case the new band has no menu buttons.
    _configuration->setMenuButtons(request.MenuButtons());
    configureToolbar(_configuration, width);
}

void MenuToolbar::setCredits(double amount) {
    if (_credits) {
        _credits->setAmount(plainDecimal(amount));
    }
}

void MenuToolbar::setBet(double amount) {
    if (_bet) {
        _bet->setAmount(plainDecimal(amount));
    }
}

void MenuToolbar::setWin(double amount) {
    if (_win) {
        _win->setAmount(plainDecimal(amount));
    }
}

void MenuToolbar::changeCredits(const client::interfaces::general::event::MoneyInfoChangedEvent& event) {
    // Values of -1 or less leave a field as it is, so one event can update just some of them. A 0
    // is shown, so a win can be set back to nothing.
    if (event.currentCredits > -1) {
        setCredits(event.currentCredits);
    }
    if (event.betSum > -1) {
        setBet(event.betSum);
    }
    if (event.win > -1) {
        setWin(event.win);
    }
    if (event.currency) {
        // The symbol is also stored in the configuration, because the next rebuild reads it from
        // there.
        _configuration->setCurrency(
            client::interfaces::money::CurrencyConfiguration::getCurrencySymbol(*event.currency));
        setCurrencyOnFields(_configuration->Currency());
    }
}

void MenuToolbar::setCurrencyOnFields(const std::string& currency) {
    for (const auto& role : {_credits, _win, _bet}) {
        if (role) {
            role->setCurrency(currency);
        }
    }
}

void MenuToolbar::addChipsListener(const platform::events::Listener& listener) {
    for (const auto& item : itemsOf(_configuration->MenuChips())) {
        auto chip = std::dynamic_pointer_cast<MenuChipModel>(item);
        if (!chip) {
            continue;
        }
        auto clip = chipClip(chip->Id);
        if (!clip) {
            logger()->fine("child with id = " + chip->Id + " cannot be found ");
            continue;
        }
        // The subscription sits on the chip's clip because chipClicked raises the event there and
        // not on the toolbar. Calling this again without removeChipsListener adds the listener a
        // second time.
        _chipListeners.add(*clip, events::ChipSelectedEvent::CHIP_SELECTED, listener);
    }
}

void MenuToolbar::removeChipsListener() {
    _chipListeners.clear();
}

std::shared_ptr<ChipClip> MenuToolbar::chipClip(const std::string& id) const {
    // Any band child with this name that is not a ChipClip counts as not found.
    return _band ? std::dynamic_pointer_cast<ChipClip>(_band->getChildByName(id)) : nullptr;
}

void MenuToolbar::menuClicked(const std::shared_ptr<ButtonMC>& pressed) {
    bool opening = true;
    if (_subMenu) {
        // An open sub-menu carries the x of the button that opened it. Pressing "options" at 80
        // while its menu is open gives equal values and only closes it; pressing "menu" at 0
        // closes it and goes on to open the other. The values are copied, so comparing them
        // exactly works.
        opening = _subMenu->x() != pressed->x();
        _container->removeChild(_subMenu);
        _subMenu.reset();
    }
    auto model = findButton(itemsOf(_configuration->MenuButtons()), pressed->Name);
    if (!opening || !model) {
        return;
    }
    if (model->SubMenuButtons) {
        _subMenu = MenuClip::create(pressed->width());
        _subMenu->setX(pressed->x());
        // Entries are 20 high, so the first one sits right above the band, and addButtons stacks
        // the others upwards from there.
        _subMenu->setY(_containerMc->y() - 20);
        _container->addChild(_subMenu);
        _subMenu->addButtons(model->SubMenuButtons->items());
        _subMenu->setCallbackOnMenuItemClick(
            [this](const std::shared_ptr<ButtonMC>& entry) { hideMenu(entry); });
    }
    // Runs last, once the sub-menu is in place. The local model keeps the listener alive even if
    // the action replaces the configured buttons.
    if (model->Listener) {
        model->Listener(model);
    }
}

void MenuToolbar::hideMenu(const std::shared_ptr<ButtonMC>& entry) {
    if (_subMenu) {
        // The entry's own click is still being delivered: keep its sub-menu alive until it returns.
        auto closing = _subMenu;
        _container->removeChild(closing);
        _subMenu.reset();
    }
    // The action runs after the sub-menu is gone. An entry without a listener only closes the
    // menu.
    auto model = findButton(itemsOf(_configuration->MenuButtons()), entry->Name);
    if (model && model->Listener) {
        model->Listener(model);
    }
}

void MenuToolbar::soundPressed() {
    // The event carries the state after the press. SoundButtonMC switches its picture through its
    // own mouse handlers, so nothing is redrawn here.
    _soundButton->Mute = !_soundButton->Mute;
    auto event = std::make_shared<events::SoundSelectedEvent>();
    event->Mute = _soundButton->Mute;
    dispatchEvent(event);
}

void MenuToolbar::LobbyButtonListener(const CommonMenuButtonModelPtr&) {
    // Without a function set by the host, the Exit entry does nothing.
    if (openInPage) {
        openInPage(CLOSE_WINDOW_CALL);
    }
}

void MenuToolbar::HelpButtonListener(const CommonMenuButtonModelPtr&) {
    dispatchEvent(std::make_shared<events::HelpItemSelectedEvent>());
}

void MenuToolbar::HelpAboutButtonListener(const CommonMenuButtonModelPtr&) {
    dispatchEvent(std::make_shared<events::HelpAboutEvent>());
}

void MenuToolbar::chipClicked(const std::shared_ptr<ChipClip>& chip) {
    logger()->fine("chip with id = " + chip->Id + " clicked");
    const auto& chips = itemsOf(_configuration->MenuChips());
    // An empty list is only logged here; the search below then finds no model and the method ends
    // there.
    if (chips.empty()) {
        logger()->fine("chips array is null!");
    }
    std::shared_ptr<MenuChipModel> model;
    for (const auto& item : chips) {
        auto candidate = std::dynamic_pointer_cast<MenuChipModel>(item);
        if (candidate && candidate->Id == chip->Id) {
            model = candidate;
            break;
        }
    }
    if (!model) {
        logger()->severe("Dispatching ChipSelectedEvent ERROR");
        return;
    }
    logger()->fine("chip model found. Dispatching event for chip class: " + chip->className());
    // Listeners run before any chip changes size. The event goes out on the clip, where
    // addChipsListener subscribed.
    chip->dispatchEvent(std::make_shared<events::ChipSelectedEvent>(model));
    // Puts every chip back to its normal size, the clicked one included, so the enlargement has to
    // follow this loop.
    for (const auto& item : chips) {
        auto other = std::dynamic_pointer_cast<MenuChipModel>(item);
        if (!other) {
            continue;
        }
        auto clip = chipClip(other->Id);
        if (!clip) {
            logger()->severe("ERROR: Could not found chip with id = " + other->Id);
            continue;
        }
        clip->setWidth(CHIP_SIZE);
        clip->setHeight(CHIP_SIZE);
        clip->setY(CHIP_Y);
    }
    chip->setWidth(SELECTED_CHIP_SIZE);
    chip->setHeight(SELECTED_CHIP_SIZE);
    chip->setY(SELECTED_CHIP_Y);
}

void MenuToolbar::stopContent() {
    if (_soundButton) {
        _soundButton->stopContent();
    }
    // With the roles empty, setCredits, setBet and setWin do nothing, and a later build starts
    // from the configured amounts instead of the last shown ones.
    _subMenu.reset();
    _credits.reset();
    _bet.reset();
    _win.reset();
    _soundButton.reset();
}

} // namespace client::menutoolbar::components
