#pragma once

#include <windows.h>

#include <string>

// Loads <gauge>.gau from GAUGE_MODULES_DIR once per test run. When
// GAUGE_SOUND_DIR is set, the stand-in sound library is found there.
HMODULE load_module(const std::string& gauge);
