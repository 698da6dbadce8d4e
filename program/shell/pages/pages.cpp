#include "program/shell/pages/pages.h"

#include "program/shell/dispatch.h"
#include "program/shell/components.h"

// The pages' form resources, compiled into the library.
void RegisterWelcomeForms();

void RegisterWelcomePages() {
  RegisterWelcomeForms();
  RegisterShellComponentClasses();
  RegisterPageClassName<TWelcome00>("TWelcome00");
  RegisterPageClassName<TWelcome0a>("TWelcome0a");
  RegisterPageClassName<TWelcome0b>("TWelcome0b");
  RegisterPageClassName<TWelcome01>("TWelcome01");
  RegisterPageClassName<TWelcome02>("TWelcome02");
  RegisterPageClassName<TWelcome03>("TWelcome03");
  RegisterPageClassName<TWelcome04>("TWelcome04");
  RegisterPageClassName<TWelcome05>("TWelcome05");
  RegisterPageClassName<TWelcome06>("TWelcome06");
  RegisterPageClassName<TWelcome06b>("TWelcome06b");
  RegisterPageClassName<TWelcome06c>("TWelcome06c");
  RegisterPageClassName<TWelcome06d>("TWelcome06d");
  RegisterPageClassName<TWelcome06f>("TWelcome06f");
  RegisterPageClassName<TWelcome06g>("TWelcome06g");
  RegisterPageClassName<TWelcome06h>("TWelcome06h");
  RegisterPageClassName<TWelcome06r>("TWelcome06r");
  RegisterPageClassName<TWelcome06s>("TWelcome06s");
  RegisterPageClassName<TWelcome06K>("TWelcome06K");
  RegisterPageClassName<TWelcome06l>("TWelcome06l");
}
