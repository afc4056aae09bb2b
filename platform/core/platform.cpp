// The backend in use.
#include "platform/core/platform.h"

SPlatform* gPlatform = nullptr;
