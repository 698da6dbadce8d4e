// The counter of the processor's test builds: the device built for tests
// reports every call of its entry points here (QoHspInit and QoHspClose
// among them). The counter lives in a library of its own, so that its counts
// outlive the device's unloads.
#pragma once

#define QOHSP_COUNT_API __attribute__((visibility("default")))

extern "C" {
// One more call of the entry point `entry`.
QOHSP_COUNT_API void QoHspTestCount(const char* entry);
}

// The calls of `entry` counted since the last reset.
QOHSP_COUNT_API int QoHspTestCalls(const char* entry);
QOHSP_COUNT_API void QoHspTestReset();
