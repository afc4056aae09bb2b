// SDL's key positions translated to the classic PC scan codes the game tests (bit 7 for 0xE0-prefixed keys).
#pragma once
#include <SDL2/SDL_scancode.h>

#include <cstdint>

// 0 for keys the PC set has no code for.
uint8_t PcScanCode(SDL_Scancode key);
