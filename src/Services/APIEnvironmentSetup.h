#pragma once

namespace corvale {

// Connects the API layer to the app's services: the session token, the device id, the language, the regions and
// flags every request carries, and the sign-out after an expired session. Called once at start-up on the main
// thread, after the services exist.
namespace APIEnvironmentSetup {

void install();

} // namespace APIEnvironmentSetup
} // namespace corvale
