// The system's memory load in percent (100 - available x 100 / total), as the bitmap cache asks for it.
// Read from /proc/meminfo; tests put a source of their own in its place.
#pragma once
#include <functional>

int GetMemoryLoad();
// Replaces the source; an empty function goes back to the system.
void SetMemoryLoadSource(std::function<int()> source);
// Parses the text of /proc/meminfo; -1 when it holds no usable totals.
int ParseMemoryLoad(const char* meminfo);

// Gives the free pages of the heap back to the system. After a large buffer of passing use (a saved game's
// bytes) the allocator keeps its pages otherwise, so a process that saved or loaded a long game would hold
// that memory for the rest of its run.
void ReturnFreeMemory();
