#include "program/engine/titles.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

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

constexpr const char* StateCodes[] = {"NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA", "NT"};

// Spaced forms of the state codes that addresses hold, in the order they are tried.
constexpr const char* SpacedStateCodes[] = {"N S W", "NS W", "N SW", "Q L D", "QL D", "Q LD", "V I C", "VI C", "V IC",
                                            "T A S", "TA S", "T AS", "A C T", "AC T", "A CT", "S A",   "N T",  "W A"};

}  // namespace

void LoadTitles(TStrings& list, int which) {
  list.BeginUpdate();
  list.Clear();
  for (const TTitleEntry& entry : Titles) {
    list.Add(which == 1 ? entry.Title : entry.Code);
  }
  list.EndUpdate();
}

int TitleIndex(const std::string& code) {
  for (int i = 0; i < TitleCount; ++i) {
    if (code == Titles[i].Code) {
      return i;
    }
  }
  return -1;
}

int FindItemPrefix(const TStrings& items, const std::string& prefix) {
  if (prefix.empty()) {
    return -1;
  }
  for (int i = 0; i < items.Count(); ++i) {
    if (SameText(items.Strings(i).substr(0, prefix.size()), prefix)) {
      return i;
    }
  }
  return -1;
}

bool IsStateCode(const std::string& text) {
  const std::string code = UpperCase(Trim(text));
  for (const char* state : StateCodes) {
    if (code == state) {
      return true;
    }
  }
  return false;
}

bool ContainsStateCode(const std::string& text) {
  std::string rest = UpperCase(Trim(text));
  for (const char* spaced : SpacedStateCodes) {
    const std::string form = spaced;
    if (rest == form || rest.find(' ' + form) != std::string::npos || rest.find(form + ' ') != std::string::npos) {
      return true;
    }
  }
  for (std::size_t blank = rest.find(' '); blank != std::string::npos; blank = rest.find(' ')) {
    if (IsStateCode(rest.substr(0, blank))) {
      return true;
    }
    rest = Trim(rest.substr(blank + 1));
  }
  return IsStateCode(rest);
}
