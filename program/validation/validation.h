// Validation and the lodgment file: the checks of the return against the
// lodgment rules, and the file that carries the return to the agency.
#pragma once

#include "program/engine/predicates.h"
#include "program/validation/fieldcodes.h"
#include "program/validation/lodgment.h"
#include "program/validation/messages.h"
#include "program/validation/review.h"
#include "program/validation/rules.h"
#include "program/validation/securing.h"
#include "program/validation/sendpage.h"
#include "program/validation/sigsearch.h"
#include "program/validation/validate.h"
#include "program/validation/validationlist.h"
