#pragma once
// What every test process gets from the shared test main: its own temporary
// configuration and runtime folders (removed at exit) and Qt's offscreen
// platform, so tests run in parallel and never touch the user's settings.
#include <string>

namespace testing_env {

// The temporary folder that holds this process's config and runtime folders.
const std::string& TestRoot();

// Sets up the environment; called by the test mains before anything else.
void Prepare();

} // namespace testing_env
