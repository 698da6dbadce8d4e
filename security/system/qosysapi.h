// Marks the classes and functions that QOSYSTEM32 exports.
#pragma once

#define QOSYSTEM32_API __attribute__((visibility("default")))
