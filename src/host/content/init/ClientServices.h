#pragma once

namespace content::init {

// Makes every service factory of the app create the client's own transports, session services
// and localization services; the app calls it once before the first game start.
void provideClientServices();
// Stops the retry queue's timers while the loop that runs them still exists.
void endClientServices();

} // namespace content::init
