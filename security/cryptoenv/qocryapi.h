// Marks the classes and functions that QOCRY32 exports.
#pragma once

#define QOCRY32_API __attribute__((visibility("default")))
