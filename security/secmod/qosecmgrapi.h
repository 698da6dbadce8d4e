// Marks the classes and functions that QOSECMGR32 exports.
#pragma once

#define QOSECMGR32_API __attribute__((visibility("default")))
