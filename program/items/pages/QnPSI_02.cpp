// Item 13: the three conditions that exclude a taxpayer from the personal
// services income rules, explained before they are asked.

#include "program/items/pages/forms/TQPSI_02.h"

class TQPSI_02 final : public TQPSI_02Form {
 public:
  using TQPSI_02Form::TQPSI_02Form;
};

MORVANE_PAGE(TQPSI_02)
