#include "program/shell/pages/WEL_05.h"

void TWelcome05::Publish(TBinder<TWelcome05>& b) { b.Field("TextLbl1", &TWelcome05::TextLbl1); }
