// Leaks that LeakSanitizer reports at the end of a widget test program but that lie outside our code:
// the font configuration library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
