// Validation and the lodgment file: the checks of the return against the
// lodgment rules, and the file that carries the return to the agency.
#pragma once

#include "program/validation/fieldcodes.h"
#include "program/validation/lodgment.h"
