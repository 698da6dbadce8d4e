/*
 * Looks up personal titles and recognises state codes in address text. The title routines share
 * one constant table whose positions double as list positions, so a list filled from it and an
 * index looked up in it agree as long as the list keeps its order. The state routines first trim
 * and capitalise the text, then compare it with constant codes; the address test also looks for
 * codes written with blanks between their letters before it goes through the words one by one.
 */
#include "program/engine/titles.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

// Entries are found by position, so inserting one shifts the index of all that follow. TitleCount
// must change with the table: too small a count does not compile, and too large a count leaves
// null pointers at the end, which the comparison in TitleIndex would then read.
const TTitleEntry Titles[TitleCount] = {
    {"Abbot", "ABBOT"},
    {"Able Seaman", "AB"},
    {"Admiral", "ADM"},
    {"Air Chief Marshal", "ACM"},
    {"Air Commodore", "AIR CDRE"},
    {"Air Marshal", "AM"},
    {"Air Vice Marshal", "AVM"},
    {"Airman/Aircraftman", "AC"},
    {"Alderman", "ALDERMAN"},
    {"Archbishop", "ARCHBISHOP"},
    {"Archdeacon", "ARCHDEACON"},
    {"Associate Professor", "ASSOC PROF"},
    {"Baron", "BARON"},
    {"Baroness", "BARONESS"},
    {"Bishop", "BISHOP"},
    {"Brigadier", "BRIG"},
    {"Brother", "BR"},
    {"Cadet", "CDT"},
    {"Canon", "CANON"},
    {"Captain", "CAPT"},
    {"Cardinal", "CARDINAL"},
    {"Chaplain", "CHAP"},
    {"Chief Petty Officer", "CPO"},
    {"Colonel", "COL"},
    {"Commander", "CMDR"},
    {"Commissioner", "CMM"},
    {"Commodore", "CDRE"},
    {"Constable", "CONST"},
    {"Corporal", "CPL"},
    {"Count", "COUNT"},
    {"Countess", "COUNTESS"},
    {"Dame", "DAME"},
    {"Deacon", "DEACON"},
    {"Deaconess", "DEACONESS"},
    {"Dean", "DEAN"},
    {"Deputy Superintendent", "DEPUTY SUPT"},
    {"Doctor", "DR"},
    {"Duchess", "DUCHESS"},
    {"Duke", "DUKE"},
    {"Earl", "EARL"},
    {"Executor for", "EF"},
    {"Father", "FR"},
    {"Flight Lieutenant", "FLT LT"},
    {"Flight Sergeant", "FSGT"},
    {"Flying Officer", "FLGOFF"},
    {"General", "GEN"},
    {"Group Captain", "GP CAPT"},
    {"Gunner", "GNR"},
    {"His/Her Royal Highness", "HRH"},
    {"Honorable", "HON"},
    {"Honourable Judge", "HON JUDGE"},
    {"Honourable Justice", "HON JUST"},
    {"Inspector", "INSP"},
    {"Judge", "JUDGE"},
    {"Justice", "JUST"},
    {"Lady", "LADY"},
    {"Lance Bombadier", "LBDR"},
    {"Lance Corporal", "LCPL"},
    {"Leading Aircraftman", "LAC"},
    {"Leading Aircraftwoman", "LACW"},
    {"Leading Seaman", "LS"},
    {"Lieutenant", "LT"},
    {"Lieutenant Colonel", "LT COL"},
    {"Lieutenant Commander", "LT CMDR"},
    {"Lieutenant General", "LT GEN"},
    {"Lord", "LORD"},
    {"Madam", "MADAM"},
    {"Major", "MAJ"},
    {"Major General", "MAJ GEN"},
    {"Master", "MASTER"},
    {"Matron", "MATRON"},
    {"Mayor", "MAYOR"},
    {"Mayoress", "MAYORESS"},
    {"Midshipman", "MIDN"},
    {"Miss", "MISS"},
    {"Monsignor", "MON"},
    {"Most Reverend", "MOST REV"},
    {"Mr", "MR"},
    {"Mrs", "MRS"},
    {"Ms", "MS"},
    {"Pastor", "PASTOR"},
    {"Patriarch", "PATRIARCH"},
    {"Petty Officer", "PO"},
    {"Pilot Officer", "PLT OFF"},
    {"Prior", "PRIOR"},
    {"Private", "PTE"},
    {"Professor", "PROF"},
    {"Rabbi", "RABBI"},
    {"Rear Admiral", "RADM"},
    {"Rector", "RECTOR"},
    {"Representative for", "RF"},
    {"Reverend", "REV"},
    {"Right Honourable", "RT HON"},
    {"Right Reverend", "RT REV"},
    {"Right Reverend Bishop", "RT REV BISHOP"},
    {"Right Reverend Monsignor", "RT REV MON"},
    {"Second Lieutenant", "2LT"},
    {"Senator", "SEN"},
    {"Senior Constable", "SNR CONST"},
    {"Sergeant", "SGT"},
    {"Sir", "SIR"},
    {"Sister", "SR"},
    {"Squadron Leader", "SQN LDR"},
    {"Staff Sergeant", "SSGT"},
    {"Sub Lieutenant", "SBLT"},
    {"Superintendent", "SUPR"},
    {"Swami", "SWAMI"},
    {"Trustee for", "TF"},
    {"Very Reverend", "VERY REV"},
    {"Vicar", "VICAR"},
    {"Vice Admiral", "VADM"},
    {"Viscount", "VISCOUNT"},
    {"Warrant Officer", "WO"},
    {"Warrant Officer Class 1", "WO1"},
    {"Warrant Officer Class 2", "WO2"},
    {"Wing Commander", "WG CDR"},
};

namespace {

// Held in capitals because the comparison is exact and the callers capitalise their text first. A
// code added here needs its spaced forms in the table below as well, or ContainsStateCode finds it
// only when written as one word.
constexpr const char* StateCodes[] = {"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT"};

// Spaced forms of the state codes that addresses hold, in the order they are tried.
constexpr const char* SpacedStateCodes[] = {"N S W", "NS W", "N SW", "Q L D", "QL D", "Q LD", "V I C", "VI C", "V IC",
                                            "T A S", "TA S", "T AS", "A C T", "AC T", "A CT", "S A",   "N T",  "W A"};

}  // namespace

// Any value of which other than 1 loads the codes. Both fillings follow the table, so item i is
// entry i in either list.
void LoadTitles(TStrings& list, int which) {
  list.BeginUpdate();
  list.Clear();
  for (const TTitleEntry& entry : Titles) {
    list.Add(which == 1 ? entry.Title : entry.Code);
  }
  list.EndUpdate();
}

// The whole code has to match, so "LT" does not stop at "LT COL". "ABBOT" gives 0 and "AB" gives
// 1.
int TitleIndex(const std::string& code) {
  for (int i = 0; i < TitleCount; ++i) {
    if (code == Titles[i].Code) {
      return i;
    }
  }
  return -1;
}

int FindItemPrefix(const TStrings& items, const std::string& prefix) {
  // Without this test an empty prefix would equal the empty start of the first item and select it.
  if (prefix.empty()) {
    return -1;
  }
  for (int i = 0; i < items.Count(); ++i) {
    // substr shortens its count to what the item has, so an item shorter than the prefix is
    // compared whole and cannot match. In a list of the titles, "ma" stops at "Madam", which
    // stands before "Major".
    if (SameText(items.Strings(i).substr(0, prefix.size()), prefix)) {
      return i;
    }
  }
  return -1;
}

namespace {

// The text without the characters up to ' ' at either end, as Trim leaves it.
std::string_view TrimmedView(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') {
    ++begin;
  }
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') {
    --end;
  }
  return text.substr(begin, end - begin);
}

// Whether a trimmed text in capitals is a state code.
bool IsUpperStateCode(std::string_view code) {
  // With a string_view on one side, == compares the characters and not the addresses.
  return std::any_of(std::begin(StateCodes), std::end(StateCodes), [&](const char* state) { return code == state; });
}

}  // namespace

// The capitalised temporary lives until the end of the full expression, so the view passed on
// stays valid during the call.
bool IsStateCode(const std::string& text) { return IsUpperStateCode(UpperCase(std::string(TrimmedView(text)))); }

// Works on views of one capitalised copy of the text: the suburbs of every
// address of a return pass through here during the validation.
bool ContainsStateCode(const std::string& text) {
  // This string must outlive rest and every view cut from it; they point into its characters and
  // own nothing.
  const std::string upper = UpperCase(std::string(TrimmedView(text)));
  std::string_view rest = upper;
  if (rest.find(' ') == std::string_view::npos) {
    return IsUpperStateCode(rest);  // one word: every spaced form holds a blank
  }
  // The spaced forms have to be tried on the whole text, since the word loop below would split "W
  // A" into "W" and "A", neither of which is a code.
  for (const std::string_view form : SpacedStateCodes) {
    // Covers a text that is nothing but the form, where there is no blank on either side for the
    // test below to find.
    if (rest == form) {
      return true;
    }
    // The form after a blank or before one.
    for (std::size_t at = rest.find(form); at != std::string_view::npos; at = rest.find(form, at + 1)) {
      const std::size_t after = at + form.size();
      // A blank on one side is enough. In "PERTH W A" the form "W A" starts at 6 and the character
      // at 5 is a blank, so it counts although the text ends after it. The bounds tests keep the
      // reads inside the view.
      if ((at > 0 && rest[at - 1] == ' ') || (after < rest.size() && rest[after] == ' ')) {
        return true;
      }
    }
  }
  // Takes the first word off on each pass and compares it whole, so "WAGGA" does not count as
  // "WA". For "PERTH WA 6000" the first pass rejects "PERTH" and the second accepts "WA".
  for (std::size_t blank = rest.find(' '); blank != std::string_view::npos; blank = rest.find(' ')) {
    if (IsUpperStateCode(TrimmedView(rest.substr(0, blank)))) {
      return true;
    }
    // Trimming the remainder skips runs of blanks, so the next word is not empty. The view gets
    // shorter on each pass, which ends the loop.
    rest = TrimmedView(rest.substr(blank + 1));
  }
  // The last word has no blank after it and so never goes through the loop; without this test
  // "PERTH WA" would be missed.
  return IsUpperStateCode(TrimmedView(rest));
}
