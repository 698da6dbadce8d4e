/*
 * Runs the signature search from a modal dialog and gives its caller the number of files found.
 * FormCreate fills two combo boxes with the same roots in the same order; Start passes the roots
 * from one and the selected index from the other to TSignatureSearch. While it runs, the search
 * reports back through the global SignatureSearchHooks, and the result stays in ListBox1, where
 * ShowSignatureSearch counts it.
 */
#include "program/validation/pages/relocate.h"

#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "platform/win32/winfiles.h"
#include "program/shell/components.h"

void RegisterRelocateForms();  // the form resource (dialogs/Trelocate.dfm)

namespace {

void RegisterRelocateClass() {
  // The static's initialiser runs at the first construction only, so later dialogs do not register
  // the classes again.
  static const bool done = [] {
    RegisterShellComponentClasses();
    RegisterLodgmentComponentClasses();
    RegisterRelocateForms();
    return true;
  }();
  (void)done;
}

}  // namespace

Trelocate::Trelocate(TComponent* owner) : TForm(owner) { RegisterRelocateClass(); }

void Trelocate::Publish(TBinder<Trelocate>& b) {
  b.Field("Label1", &Trelocate::Label1)
      .Field("ComboBox1", &Trelocate::ComboBox1)
      .Field("DriveComboBox1", &Trelocate::DriveComboBox1)
      .Field("alldrives", &Trelocate::alldrives)
      .Field("Panel1", &Trelocate::Panel1)
      .Field("TextLbl2", &Trelocate::TextLbl2)
      .Field("BitBtn2", &Trelocate::BitBtn2)
      .Field("BitBtn1", &Trelocate::BitBtn1)
      .Field("Gauge1", &Trelocate::Gauge1)
      .Field("ListBox1", &Trelocate::ListBox1)
      .Handler("FormCreate", &Trelocate::FormCreate)
      .Handler("FormShow", &Trelocate::FormShow)
      .Handler("BitBtn2Click", &Trelocate::BitBtn2Click)
      .Handler("BitBtn1Click", &Trelocate::BitBtn1Click);
}

void Trelocate::FormCreate(TObject*) {
  for (const std::string& root : SignatureSearchRoots()) DriveComboBox1->Items()->Add(root);
  DriveComboBox1->SetItemIndex(0);
  ComboBox1->Items()->Assign(DriveComboBox1->Items());
  ComboBox1->SetItemIndex(0);
}

// Each showing puts the visible choice back to the root selected in DriveComboBox1.
void Trelocate::FormShow(TObject*) { ComboBox1->SetItemIndex(DriveComboBox1->ItemIndex()); }

void Trelocate::BitBtn2Click(TObject*) {
  // The search handles window messages while it runs, so a click on Start could otherwise begin a
  // second search inside the first.
  BitBtn2->SetEnabled(false);
  BitBtn1->SetEnabled(false);
  Gauge1->SetVisible(alldrives->Checked());
  ListBox1->Items()->Clear();
  // The hooks point into this dialog only while the search runs.
  struct HooksReset {
    TGauge* gauge;
    // A destructor, so that the hooks are also cleared when the search throws; two of them hold
    // this dialog's pointer, which is dead after Free.
    ~HooksReset() {
      SignatureSearchHooks = TSignatureSearchHooks();
      gauge->Hide();
    }
  } reset{Gauge1};
  SignatureSearchHooks.Status = [this](const std::string& text) { Panel1->SetCaption(text); };
  SignatureSearchHooks.ProcessMessages = [] { Application->ProcessMessages(); };
  SignatureSearchHooks.Progress = [this](int position, int count) {
    // The maximum goes first, because SetProgress cuts to it: position 120 of 250 would become 100
    // while the maximum was still 100.
    Gauge1->SetMaxValue(count);
    Gauge1->SetProgress(position);
  };
  SignatureSearchHooks.Information = [](const std::string& text) {
    MessageDlg(text, mtInformation, TMsgDlgButtons{mbOK}, 0);
  };
  SignatureSearchHooks.AskOverwrite = [](const std::string& text) {
    // Only Yes overwrites; every other result counts as a refusal.
    return MessageDlg(text, mtError, TMsgDlgButtons{mbYes, mbNo}, 0) == mrYes;
  };
  std::vector<std::string> roots;
  for (int i = 0; i < DriveComboBox1->Items()->Count(); ++i) roots.push_back(DriveComboBox1->Items()->Strings(i));
  TSignatureSearch search;
  search.Start(roots, alldrives->Checked(), ComboBox1->ItemIndex(), IncludeTrailingBackslash(GetProgramDirectory()));
  for (const std::string& file : search.Found) ListBox1->Items()->Add(file);
  BitBtn1->SetEnabled(true);
  BitBtn2->SetEnabled(true);
}

void Trelocate::BitBtn1Click(TObject*) { Close(); }

int ShowSignatureSearch() {
  Trelocate* dialog = Create<Trelocate>(Application);
  dialog->ShowModal();
  // Counted before Free, which destroys the list along with the dialog.
  const int found = dialog->ListBox1->Items()->Count();
  dialog->Free();
  return found;
}
