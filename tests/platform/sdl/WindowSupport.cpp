// Window tests draw through Mesa, whose libraries are unloaded before the leak check and so leak
// from "unknown modules" that no suppression can name; our own leaks are caught by the headless
// tests, which run the same engine code.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
