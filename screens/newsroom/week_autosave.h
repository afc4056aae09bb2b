// The newsstand's autosave of the week into save slot 1.
#pragma once

// Writes the current game into save slot 1 as "(autosave)"; false when nothing could be written (the
// slot then keeps what it held).
bool AutosaveWeek();
