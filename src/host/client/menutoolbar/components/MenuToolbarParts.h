#pragma once

#include "gui/client/interfaces/skin/IFrameworkSkin.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace client::menutoolbar::components {

// The band's background; a skin may replace it.
class ToolbarMC : public platform::display::MovieClip {
public:
    static std::shared_ptr<ToolbarMC> create(double width);
    void reskin(const client::interfaces::skin::IFrameworkSkinPtr& skin);
    std::string className() const override { return "ToolbarMC"; }
};

// A menu button or sub-menu entry: a label over three backgrounds that follow the pointer.
class ButtonMC : public platform::display::MovieClip {
public:
    static std::shared_ptr<ButtonMC> create(const std::string& name, const std::string& label, double width,
                                            double height);
    void setText(const std::string& text) { text_txt->setText(text); }
    std::string Name;

    std::shared_ptr<platform::display::TextField> text_txt;
    std::shared_ptr<platform::display::Sprite> listener_mc;
    std::shared_ptr<platform::display::Sprite> up_back;
    std::shared_ptr<platform::display::Sprite> over_back;
    std::shared_ptr<platform::display::Sprite> down_back;

    std::string className() const override { return "ButtonMC"; }

private:
    void show(const std::shared_ptr<platform::display::Sprite>& back, double labelY);
    void pointerOver(bool over);
    platform::events::Subscriptions _pointer;
};

// An open sub-menu: its entries stack upwards from its origin.
class MenuClip : public platform::display::MovieClip {
public:
    using EntryCallback = std::function<void(const std::shared_ptr<ButtonMC>&)>;

    static std::shared_ptr<MenuClip> create(double width);
    // The entries are the CommonMenuButtonModels of the list; anything else is passed over.
    void addButtons(const std::vector<platform::ObjectPtr>& entries);
    void setCallbackOnMenuItemClick(EntryCallback callback) { _callback = std::move(callback); }
    std::string className() const override { return "MenuClip"; }

private:
    double _width = 0;
    EntryCallback _callback;
    platform::events::Subscriptions _clicks;
};

// A status field: label, amount and currency symbol over a background a skin may replace.
class StatusField : public platform::display::MovieClip {
public:
    static std::shared_ptr<StatusField> create(const std::string& name, const std::string& amount);
    void setName(const std::string& name) { name_txt->setText(name); }
    void setAmount(const std::string& amount) { amount_txt->setText(amount); }
    std::string getAmount() const { return amount_txt->text(); }
    void setCurrency(const std::string& currency) { currency_txt->setText(currency); }
    void reskin(const client::interfaces::skin::IFrameworkSkinPtr& skin);

    std::shared_ptr<platform::display::TextField> name_txt;
    std::shared_ptr<platform::display::TextField> amount_txt;
    std::shared_ptr<platform::display::TextField> currency_txt;
    platform::display::DisplayObjectPtr background;

    std::string className() const override { return "StatusField"; }
};

// The sound button's four pictures; each release flips which pair is shown.
class SoundButtonMC : public platform::display::MovieClip {
public:
    static std::shared_ptr<SoundButtonMC> create();
    // The name of the picture shown.
    std::string shown() const;
    std::string className() const override { return "SoundButtonMC"; }

private:
    void showPicture(const std::string& name);
    bool _sound = false;
    platform::events::Subscriptions _pointer;
};

class SoundButton : public platform::display::MovieClip {
public:
    static std::shared_ptr<SoundButton> create();
    void stopContent();
    bool Mute = false;
    std::shared_ptr<SoundButtonMC> picture() const { return _picture; }
    std::string className() const override { return "SoundButton"; }

private:
    std::shared_ptr<SoundButtonMC> _picture;
};

// A betting chip of one of the five colours, with its value as label; none for another colour.
class ChipClip : public platform::display::MovieClip {
public:
    static std::shared_ptr<ChipClip> create(const std::string& color);
    std::string Id;
    std::shared_ptr<platform::display::TextField> text_txt;
    std::string className() const override { return _color; }

private:
    std::string _color;
};

// The numbers as the toolbar writes them: 0 as "0", 12.5 as "12.5".
std::string plainDecimal(double value);

} // namespace client::menutoolbar::components
