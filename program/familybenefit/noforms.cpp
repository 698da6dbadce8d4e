// The registration while the library has no page of its own yet: only the
// frame's links. Once pages/forms holds a form resource, the registration is
// generated from the resources instead (CMakeLists.txt).

#include "program/familybenefit/familybenefit.h"

void RegisterFamilyBenefitPages() { LinkFamilyBenefitToFrame(); }
