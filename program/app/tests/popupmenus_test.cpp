// Every item of every popup menu of the program, chosen as a user chooses
// it: a right click opens the menu (each box of a hub on every page index
// that shows the hub, each band of the navigator on every page where it
// takes clicks), and the display's menu answers with the entry the user
// picked, by its place among the entries shown. Each item reaches the page
// of its Tag; the navigator's "Messages" opens its help topic and leaves the
// page shown; nothing ends the walk.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/vcl/testing/vcl_testing.h"
#include "platform/vcl/vcl.h"
#include "program/app/tests/everypage.h"
#include "program/engine/fields.h"
#include "program/engine/navstate.h"
#include "program/shell/dispatch.h"
#include "program/shell/framewnd.h"

namespace every_page::popupmenus_test {

namespace {

// Answers a popup menu as the display's menu does: with the entry at a
// place among those shown (separators are no entries); every other dialog
// goes to the host that was there before (the test's script).
class ChoosingHost : public TDialogHost {
 public:
  ChoosingHost() : previous_(SetDialogHost(this)) {}
  ~ChoosingHost() override { SetDialogHost(previous_); }
  ChoosingHost(const ChoosingHost&) = delete;
  ChoosingHost& operator=(const ChoosingHost&) = delete;

  // The entry the next popup menu gets; -1: the menu is closed without a choice.
  void ChooseNext(int entry) { entry_ = entry; }
  // The entries of the last popup menu shown, and how many were shown.
  const std::vector<std::string>& Entries() const { return entries_; }
  int Popups() const { return popups_; }

  int Ask(TDialogRecord& record) override {
    if (record.Kind != "Popup") return previous_->Ask(record);
    ++popups_;
    entries_.clear();
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < record.Buttons.size(); ++i)
      if (record.Buttons[i] != "-") {
        entries_.push_back(record.Buttons[i]);
        places.push_back(i);
      }
    const int entry = entry_;
    entry_ = -1;
    if (entry < 0 || static_cast<std::size_t>(entry) >= places.size()) return IDCANCEL;
    ChooseEntry(record, places[static_cast<std::size_t>(entry)]);
    return IDOK;
  }
  void Beeped() override { previous_->Beeped(); }
  void ModalShown(TCustomForm* form) override { previous_->ModalShown(form); }
  void ModalIdle(TCustomForm* form) override { previous_->ModalIdle(form); }

 private:
  TDialogHost* previous_;
  int entry_ = -1;
  int popups_ = 0;
  std::vector<std::string> entries_;
};

// The items of a menu that a user can choose, in the order shown.
std::vector<TMenuItem*> Choosable(TPopupMenu* menu) {
  std::vector<TMenuItem*> items;
  for (int i = 0; i < menu->Items()->Count(); ++i) {
    TMenuItem* item = menu->Items()->Items(i);
    if (item->Visible && item->Enabled && !item->IsLine()) items.push_back(item);
  }
  return items;
}

// Where a popup menu is opened from: a control of the page, right-clicked
// at a point of its own.
struct TOpener {
  std::string Control;  // its name on the page, or "Image1" for the navigator
  int X = 0;
  int Y = 0;
  TPopupMenu* Menu = nullptr;
};

class PopupMenus : public EveryPage {
 protected:
  // The point of the navigator's band (0 to 6: the bands with menus), as
  // the picture is drawn in the image now.
  POINT BandPoint(int band) const {
    TImage* image = frame->Image1;
    TGraphic* picture = image->Picture()->Graphic();
    const int rows = picture != nullptr && picture->Height() > 0 ? picture->Height() : image->Height();
    const int row = 32 * (band + 1) + 16;
    return POINT{image->Width() / 2, image->Stretch ? row * image->Height() / rows : row};
  }

  // The menus that a right click opens on the page shown.
  std::vector<TOpener> Openers() {
    std::vector<TOpener> out;
    for (int i = 0; i < CurPage->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(CurPage->Components(i));
      if (control == nullptr || GetPopupMenu(control) == nullptr) continue;
      out.push_back({control->Name(), 50, control->Height() / 2, GetPopupMenu(control)});
    }
    if (frame->Image1->Cursor == crHandPoint) {
      TPopupMenu* const menus[] = {frame->mnuWelcome,    frame->mnuGStarted, frame->MnuNeedtolodge, frame->mnuIncome,
                                   frame->mnuDeductions, frame->mnuRebates,  frame->mnuOther};
      for (int band = 0; band < 7; ++band) {
        const POINT at = BandPoint(band);
        out.push_back({"Image1", at.x, at.y, menus[band]});
      }
    }
    return out;
  }

  // The page index shown anew over a new return; false when it shows no page.
  bool ShowAnew(int pageIndex) {
    page_test::TPageCase row;
    row.Name = std::to_string(pageIndex);
    // A taxpayer who may leave the personal details page.
    row.Seeds = {page_test::Text(1, "123456782"), page_test::Text(27, "01/01/1970"), page_test::Checked(kMaleField)};
    row.Start = page_test::ShowIndex(pageIndex);
    (void)Check(row);  // what the page says as it shows is not this walk's business
    return PageShown && CurPage != nullptr;
  }

  std::map<int, int> jumps_;

  // The page index that a jump to a page index shows (the page table may
  // stand another index for it, by the return).
  int PageOfJump(int pageIndex) {
    const auto known = jumps_.find(pageIndex);
    if (known != jumps_.end()) return known->second;
    const int shown = ShowAnew(pageIndex) ? CurPageIndex : -1;
    jumps_[pageIndex] = shown;
    return shown;
  }

  TControl* OpenerControl(const TOpener& opener) {
    if (opener.Control == "Image1") return frame->Image1;
    return dynamic_cast<TControl*>(vcltest::FindByName(opener.Control, CurPage));
  }
};

TEST_F(PopupMenus, EveryItemOfEveryMenuChosenAsAtTheDisplayReachesItsPage) {
  ChoosingHost host;
  std::vector<std::string> faults;
  int chosen = 0;
  std::map<std::string, int> help_items;  // items that open help instead of a page, by caption: times chosen
  for (const TPageDispatchEntry& e : PageDispatchTable()) {
    if (!ShowAnew(e.PageIndex)) continue;  // (the page walk's own tests tell of that)
    const int shown = CurPageIndex;
    const std::size_t openers = Openers().size();
    // The page is made anew for each item: its menus (a hub's are the page's
    // own) are looked up again each time.
    for (std::size_t o = 0; o < openers; ++o) {
      for (std::size_t k = 0;; ++k) {
        if (!ShowAnew(e.PageIndex)) break;
        const std::vector<TOpener> now = Openers();
        if (now.size() != openers) {
          faults.push_back(std::to_string(e.PageIndex) + ": another set of menus when shown anew");
          break;
        }
        const TOpener& opener = now[o];
        const std::vector<TMenuItem*> items = Choosable(opener.Menu);
        const std::string where = std::to_string(e.PageIndex) + " " + opener.Control + " " + opener.Menu->Name();
        if (k == items.size()) {
          // Closed without a choice: the interview stays where it was.
          const int position = CurSection * 100 + CurStep;
          host.ChooseNext(-1);
          vcltest::RightClickAt(OpenerControl(opener), opener.X, opener.Y);
          Application->ProcessMessages();
          if (Shown() != shown || CurSection * 100 + CurStep != position)
            faults.push_back(where + ": closed without a choice, the interview moved to " +
                             std::to_string(CurSection * 100 + CurStep) + " on page " + std::to_string(Shown()));
          break;
        }
        const std::string caption = items[k]->Caption();
        const int tag = items[k]->Tag;
        const bool help = items[k]->Name() == "WhatsNewthisYear1";
        TControl* control = OpenerControl(opener);
        const int popups = host.Popups();
        const std::size_t helps = HelpCalls().size();
        host.ChooseNext(static_cast<int>(k));
        try {
          vcltest::RightClickAt(control, opener.X, opener.Y);
          Application->ProcessMessages();
        } catch (const std::exception& error) {
          faults.push_back(where + " \"" + caption + "\": " + error.what());
          continue;
        }
        ++chosen;
        if (host.Popups() != popups + 1) {
          faults.push_back(where + ": the right click opened no menu");
          break;
        }
        if (help) {
          ++help_items[caption];
          const bool asked = HelpCalls().size() == helps + 1 && HelpCalls().back().Data == tag;
          if (!asked || Shown() != shown)
            faults.push_back(where + " \"" + caption + "\": no help topic " + std::to_string(tag) +
                             " over the page; page " + std::to_string(Shown()));
          continue;
        }
        const int reached = Shown();
        if (const int jump = PageOfJump(tag); reached != jump)
          faults.push_back(where + " \"" + caption + "\" (" + std::to_string(tag) + ") shows page " +
                           std::to_string(reached) + ", a jump there " + std::to_string(jump));
      }
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  EXPECT_GT(chosen, 0);
  // The one item that opens help is met, as the navigator shows it.
  EXPECT_EQ(help_items.size(), 1u);
  EXPECT_EQ(help_items.count("Messages"), 1u);
}

}  // namespace

}  // namespace every_page::popupmenus_test
