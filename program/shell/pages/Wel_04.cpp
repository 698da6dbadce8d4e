#include "program/shell/pages/Wel_04.h"

void TWelcome04::Publish(TBinder<TWelcome04>& b) { b.Field("TextLbl1", &TWelcome04::TextLbl1); }
