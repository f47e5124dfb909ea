/*
 * Holds the process-wide choice of shell services and of the init session maker. Until a shell is
 * installed, callers get one with no menu, no update screen and silent sounds, so current() always
 * has an object to return.
 */
#include "host/content/init/IShellServices.h"

#include "host/content/init/IInitContent.h"

namespace content::init {

namespace {

class NoSound : public IShellSound {
public:
    void toggleSound() override {}
    void killAllSounds() override {}
    void playClickSound() override {}
};

class NoShell : public ShellServices {
public:
    std::shared_ptr<IStartMenu> startMenu() override { return nullptr; }
    std::shared_ptr<platform::display::DisplayObject> createUpdateCheck() override { return nullptr; }
    IShellSound& sound() override { return _sound; }

private:
    NoSound _sound;
};

// Returns the pointer by reference, so that install() can replace what current() reads.
ShellServices*& installed() {
    static NoShell none;
    static ShellServices* services = &none;
    return services;
}

} // namespace

ShellServices& ShellServices::current() {
    return *installed();
}

// Null goes back to an empty shell. The pointer is kept without ownership, so the installed object
// must live until another replaces it.
void ShellServices::install(ShellServices* services) {
    static NoShell none;
    installed() = services ? services : &none;
}

IInitContent::Factory& IInitContent::factory() {
    static Factory maker;
    return maker;
}

} // namespace content::init
