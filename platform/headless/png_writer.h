// Writes a surface as a 24-bit PNG file, for tests and for looking at a frame.
#pragma once
#include <string>

#include "platform/core/gamma_ramp.h"
#include "platform/core/surface.h"

// Through the ramp when one is given. The file is written to a temporary name and renamed; false on failure.
bool WriteSurfacePng(const SSurface& surface, const SGammaRamp* ramp, const std::string& path);
