// A library for the tests of LoadLibrary: one exported function.
extern "C" __attribute__((visibility("default"))) int Win32ModuleFixtureAnswer() { return 42; }
