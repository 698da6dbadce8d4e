// The navigator picture and the side panels of the frame's left column.
#include "framewnd.h"

void TFrameWnd::SetNavigatorImage(int type) {
  if (type == NavImageType) return;
  NavImageType = type;
  // The pictures themselves come with the navigator's bitmap resources.
  Image1->Cursor = type >= 3 && type <= 15 ? crHandPoint : crDefault;
  Image1->Refresh();
}

void TFrameWnd::ShowSidePanel(const std::string& name) {
  if (CGTNavigatorPanel != nullptr) CGTNavigatorPanel->Hide();
  if (ActionPanel != nullptr) ActionPanel->Hide();
  DeleteRefusalText.clear();
  FreeFormText.clear();
  SidePanelName = name;
  if (PanelFreeFormSelect == nullptr) return;
  if (name.empty()) {
    PanelFreeFormSelect->Hide();
    return;
  }
  TColor back;
  TColor text;
  if (name == "PanelFreeFormSelect") {
    back = RGB(255, 255, 144);
    text = clBlack;
  } else if (name == "PanelFTBNavigator") {
    back = RGB(128, 0, 128);
    text = clWhite;
  } else {
    return;
  }
  PanelFreeFormSelect->SetColor(back);
  if (ListBoxFFS != nullptr) {
    ListBoxFFS->SetColor(back);
    ListBoxFFS->Font()->SetColor(text);
  }
  PanelFreeFormSelect->Show();
}
