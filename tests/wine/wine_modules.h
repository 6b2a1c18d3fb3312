#pragma once

#include <windows.h>

#include <string>

// Loads <gauge>.gau from GAUGE_MODULES_DIR once per test run. When
// GAUGE_SOUND_DIR is set, the stand-in sound library is found there. When
// GAUGE_MODULES_AWAY is set, each module is loaded away from the address it
// asks for, so that it runs relocated.
HMODULE load_module(const std::string& gauge);
