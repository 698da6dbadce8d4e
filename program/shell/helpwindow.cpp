#include "program/shell/helpwindow.h"

#include <string>

#include "platform/vcl/stdctrls.h"

namespace {

constexpr const char* kWindowName = "HelpWindow";

// What was asked, as the window's second line says it.
std::string TopicText(const THelpCall& call) {
  switch (call.Command) {
    case HELP_CONTEXT:
      return "Topic: " + std::to_string(call.Data);
    case HELP_COMMAND:
      return "Topic: " + call.Topic;
    case HELP_CONTENTS:
    case HELP_FINDER:
      return "Topic: the contents";
    default:
      return "Topic: the index";
  }
}

TLabel* AddLine(TForm* window, const char* name, int top) {
  auto* label = new TLabel(window);
  label->SetName(name);
  label->SetParent(window);
  label->SetBounds(12, top, 376, 16);
  return label;
}

TForm* CreateHelpWindow() {
  TForm* window = CreateNew<TForm>(Application);
  window->SetName(kWindowName);
  window->SetCaption("Help");
  window->Font()->SetName("Arial");
  window->Font()->SetSize(10);
  window->SetClientWidth(400);
  window->SetClientHeight(118);
  window->Position = poMainFormCenter;  // over the program, not at the screen's corner
  AddLine(window, "FileLine", 12);
  AddLine(window, "TopicLine", 32);
  AddLine(window, "NoteLine", 56)->SetCaption("The help files are not part of this program.");
  auto* ok = new TButton(window);
  ok->SetName("OkBtn");
  ok->SetParent(window);
  ok->SetCaption("OK");
  ok->SetBounds(312, 82, 75, 25);
  ok->OnClick = TNotifyEvent([window](TObject*) { window->Close(); });
  return window;
}

}  // namespace

void ShowHelpRequest(const THelpCall& call) {
  auto* window = dynamic_cast<TForm*>(Application->FindComponent(kWindowName));
  if (call.Command == HELP_QUIT) {
    if (window != nullptr) window->Close();
    return;
  }
  if (window == nullptr) window = CreateHelpWindow();
  dynamic_cast<TLabel*>(window->FindComponent("FileLine"))->SetCaption("Help file: " + call.File);
  dynamic_cast<TLabel*>(window->FindComponent("TopicLine"))->SetCaption(TopicText(call));
  window->Show();
  window->BringToFront();
}
