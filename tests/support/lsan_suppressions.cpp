// Leaks the leak checker of the sanitizer build does not report: fontconfig keeps its configuration and
// caches for the life of the process, and the text layer asks it for the game's fonts.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
