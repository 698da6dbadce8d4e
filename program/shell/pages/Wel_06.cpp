#include "program/shell/pages/Wel_06.h"

void TWelcome06::Publish(TBinder<TWelcome06>& b) { b.Field("TextLbl1", &TWelcome06::TextLbl1); }
