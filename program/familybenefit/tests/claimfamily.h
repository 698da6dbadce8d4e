// The family of the claim's benchmarks and of its pinned results: every
// table of the claim holds rows (marital status, blind and overseas periods,
// events, maintenance of the claimant, the spouses and the dependants), three
// spouses and `dependants` dependants, each with `changes` changes of
// circumstance (0 to 5).
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/classes.h"
#include "program/engine/fieldstore.h"
#include "program/familybenefit/daymodel.h"
#include "program/shell/framewnd.h"

namespace ftb_test {

// Fills the field store with one fixed family, so that runs over it can be compared. The store is
// emptied first, then the claimant's own fields and lists are set, and after them the spouse rows
// (kind 19) and the dependant rows (kind 22). Each row is loaded, filled through the ordinary
// field setters and saved under the same number before the next is loaded. Tables are flat string
// lists whose items go in fixed groups, built by one helper that allocates a list and leaves it to
// the field it is set on.
inline TStringList* FamilyList(const std::vector<std::string>& items) {
  auto* list = new TStringList;
  for (const auto& item : items) list->Add(item);
  return list;
}

// Clears the field before setting the list, so nothing it held earlier mixes with the new items.
inline void PutFamilyList(int field, const std::vector<std::string>& items) {
  ClearField(field);
  SetFieldLst(field, FamilyList(items));
}

// The family: every table of the claim holds rows; `dependants` dependants,
// each with `changes` changes of circumstance (0 to 5).
inline void FillClaim(int dependants, int changes) {
  ClearFieldStore();
  SetFieldVal(96, 45000, false);
  SetFieldVal(1246, 1200, false);
  SetFieldVal(1247, 300, false);
  SetFieldVal(1248, 800, false);
  SetFieldStr(11, "1 Long Street", false);
  SetFieldStr(16, "SYDNEY", false);
  PutFamilyList(1266, {"Australian resident", "01/07/2000", "30/06/2001"});
  PutFamilyList(1249, {"01/08/1999", "15/09/1999", "01/02/2001", "20/02/2001"});
  // Groups of four: name, from, to, percentage. The four periods follow each other without a gap
  // from 01/07/2000 to 30/06/2001, with November as the single month.
  PutFamilyList(1250, {"Ann", "01/07/2000", "31/10/2000", "", "Single", "01/11/2000", "30/11/2000", "", "Bea",
                       "01/12/2000", "31/03/2001", "60", "Cat", "01/04/2001", "30/06/2001", ""});
  SetFieldChecked(1290);
  PutFamilyList(1291, {"You", "01/09/2000", "14/09/2000", "Bea", "01/01/2001", "31/01/2001"});
  PutFamilyList(1252, {"01/05/2001", "10/05/2001"});
  PutFamilyList(1264, {"Bob", "Carl", "Dan", "Eve"});
  PutFamilyList(1261, {"Bob", "01/07/2000", "31/10/2000", "1230", "Carl", "01/12/2000", "30/06/2001", "2120"});
  PutFamilyList(1260, {"Dan", "01/07/2000", "30/06/2001", "5000", "40"});
  SetFieldStr(1257, "1", false);
  const char* spouses[] = {"Ann", "Bea", "Cat"};
  for (int s = 0; s < 3; ++s) {
    // Row numbers start at 1 while the loop counts from 0. The setters below write to the loaded
    // row, so the save must come last.
    FrameWnd->LoadWorksheetInstance(19, s + 1);
    SetFieldStr(710, spouses[s], false);
    SetFieldStr(712, "Lee", false);
    // Gives each field its own amount: 717 gets 1000 and 722 gets 6000.
    for (int field : {717, 718, 719, 720, 721, 722}) SetFieldVal(field, 1000.0L * (field - 716), false);
    SetFieldStr(1106, "1", false);
    SetFieldLst(729, FamilyList({"Eve", "01/07/2000", "31/12/2000", "900", "Bob", "01/01/2001", "30/06/2001", "600"}));
    SetFieldLst(728, FamilyList({"Dan", "01/07/2000", "30/06/2001", "2000", "50"}));
    FrameWnd->SaveWorksheetInstance(19, s + 1);
  }
  const char* births[] = {"15/08/1995", "01/03/1990", "29/02/1988", "10/10/1983", "20/12/1998", "10/03/2001"};
  // Groups of three: date, event, value. The dependants take whole groups from the front.
  const std::vector<std::string> events = {
      "01/02/2001", ftb::kStartEducation, "",  "01/03/2001", ftb::kCareChange, "60",
      "01/05/2001", ftb::kStartAbsence,   "",  "20/05/2001", ftb::kEndAbsence, "",
      "01/06/2001", ftb::kCareChange,     "80"};
  for (int d = 0; d < dependants; ++d) {
    FrameWnd->LoadWorksheetInstance(22, d + 1);
    SetFieldStr(710, "Child " + std::to_string(d + 1), false);
    SetFieldStr(713, births[d % 6], false);
    SetFieldVal(727, 100, false);
    for (int field : {728, 730, 731, 1104}) SetFieldVal(field, 1, false);
    SetFieldVal(715, 2, false);
    for (int field : {718, 719, 720, 723, 724, 725}) SetFieldVal(field, 100.0L * d, false);
    SetFieldStr(1106, "1", false);
    SetFieldVal(1136, d % 6 < 3 ? 3 : 1, false);
    // With two changes the first six strings are taken: the start of education and the care change
    // to 60. More than five would read past the end of the events.
    SetFieldLst(732, FamilyList(std::vector<std::string>(events.begin(), events.begin() + 3 * changes)));
    SetFieldLst(747, FamilyList({"01/10/2000", "20/10/2000"}));
    SetFieldLst(744, FamilyList({"You", "Bob", "01/07/2000", "30/06/2001", "1460", "Ann", "Carl", "01/07/2000",
                                 "31/10/2000", "500"}));
    SetFieldLst(743, FamilyList({"You", "Dan", "01/07/2000", "30/06/2001", "3000", "25"}));
    SetFieldLst(745, FamilyList({"You", "01/07/2000", "01/08/2000", ""}));
    FrameWnd->SaveWorksheetInstance(22, d + 1);
  }
}

}  // namespace ftb_test
