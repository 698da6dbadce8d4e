// Medicare levy surcharge: the number of dependent children at any time
// during the year.

#include "program/items/pages/forms/TQM2_03.h"

class TQM2_03 final : public TQM2_03Form {
 public:
  using TQM2_03Form::TQM2_03Form;
};

MORVANE_PAGE(TQM2_03)
