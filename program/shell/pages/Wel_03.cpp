#include "program/shell/pages/Wel_03.h"

void TWelcome03::Publish(TBinder<TWelcome03>& b) { b.Field("TextLbl1", &TWelcome03::TextLbl1); }
