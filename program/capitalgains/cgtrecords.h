// The capital gains records: the twelve categories of item 17 with their
// worksheet kinds and pages, the asset type codes, what every asset worksheet
// page does when it is created and shown, the carry of one instance from page
// to page, and the progress marker of the category gates.
//
// An asset worksheet is one instance of its category's worksheet kind (451
// to 462), held in the kind's worksheet set (field 751 + kind).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class TChildForm;

// ------------------------------------------------------------ categories

constexpr int CgtFirstKind = 451;
constexpr int CgtLastKind = 462;
// The single-instance capital gains schedule worksheet.
constexpr int CgtScheduleKind = 469;

constexpr bool IsCgtCategoryKind(int kind) { return kind >= CgtFirstKind && kind <= CgtLastKind; }
// The field that holds a kind's worksheet set.
constexpr int CgtSetField(int kind) { return 751 + kind; }

struct TCgtCategory {
  int Kind;
  int SetField;
  // The category's text in the navigator and its entry there.
  const char* NavigatorText;
  int NavigatorEntry;
  // The caption of DescLabel on the category's Section 1 page; null for the
  // categories that have no Section 1 page (459, 460, 462).
  const char* Section1Text;
  // The value the category's gate raises the progress marker to.
  int ProgressValue;
  // The category's pages, gate to end page.
  int FirstPage;
  int LastPage;
};

// The twelve categories, in kind order.
extern const std::array<TCgtCategory, 12> CgtCategories;

// The category of a kind; null for a kind that is no category.
const TCgtCategory* CgtCategoryOfKind(int kind);
// The kind whose pages hold a page index; 0 for an index outside them.
int CgtKindOfPage(int pageIndex);

// ------------------------------------------------------------ asset types

struct TCgtAssetType {
  const char* Code;  // field 714
  const char* Text;  // the list text the user picks
};

// The eleven asset type codes with their list texts.
extern const std::array<TCgtAssetType, 11> CgtAssetTypes;

// Whether an asset type code (blanks around it ignored) is an active asset's,
// which alone admits the small business 15-year exemption: UA, SA, RA, G, OA.
bool IsActiveAssetCode(std::string_view code);

// ------------------------------------------------------------ asset worksheet pages

// What the pages keep from page to page: the capital gains category
// (worksheet kind 451 to 462) of the interview, and one asset worksheet
// instance carried from page to page while the carry flag is set. The carried
// instance belongs to the kind it was carried in: a page of another kind
// treats the carry as clear. All start empty when the interview frame is made
// (ResetCgtPageState, through the library's frame links).
extern std::int32_t CgtKind;
extern std::int32_t CgtCarriedInstance;
extern bool CgtCarryFlag;
extern std::int32_t CgtCarriedKind;
void ResetCgtPageState();

// How a worksheet page opens its instance when no instance of its kind is
// carried: instance 1, or (Section 1 and the special events) a new one.
enum class TCgtWorksheetOpen { kFirstInstance, kNewInstance };

// The creation handler's part of every asset worksheet page. The page edits
// its own category: the kind is the one whose pages hold CurPageIndex (else
// the frame's CgtKind), and CgtKind is set to it. The carried instance is
// opened while the carry is valid for that kind; otherwise instance 1, or a
// new instance through the worksheet list. A page that opens a new instance
// (Section 1, a special event) ends the carry once it has used it: a page's
// first show runs before its creation handler, so the show cannot. Returns
// the kind opened, 0 when there is none.
int OpenAssetWorksheet(TCgtWorksheetOpen open);

// The show handler's part of every asset worksheet page from Section 2 on:
// the worksheet panel hidden, and the page's DescLabel (when it has one)
// showing field 710, or "No Asset Selected" while the field is empty.
void ShowAssetWorksheet(TChildForm* page);

// Whether the carried instance is valid for a kind: the carry flag is set and
// the instance was carried in that kind.
bool AssetCarryValidFor(int kind);
// Carries the current instance of the open kind on to the next pages.
void CarryAssetWorksheet();
// Ends the carry: the next Section 1 page starts a new instance.
void ClearAssetCarry();

// ------------------------------------------------------------ progress marker

// The marker field: the highest category gate the interview has passed.
constexpr int CgtProgressField = 588;
// From this value on the gates show the navigator.
constexpr int CgtNavigatorProgress = 13;

// A gate passed: field 588 becomes an integer field when it holds another
// kind (a number it holds is kept), is raised to value when that is higher
// (never lowered; the form view is not updated), and while it is 13 or more
// the frame's capital gains navigator shows with the entry selected.
void RaiseCgtProgress(int value, int navigatorEntry);
