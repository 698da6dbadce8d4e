// The program's help: its help files are not part of this program, so a help
// request (the More button, F1, a blue link, the toolbar's Help) shows a small
// window that names the help file and the topic asked for, and says so.
#pragma once

#include "platform/vcl/forms.h"

// Shows (or updates) the help window for a request; a request to quit help
// closes it. Installed as the model's help viewer at start-up.
void ShowHelpRequest(const THelpCall& call);
