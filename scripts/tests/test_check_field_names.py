#!/usr/bin/env python3
"""Tests of scripts/check-field-names: lines planted in a copy of the
program's sources, and the tree itself."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "check-field-names")
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
KEPT = (".cpp", ".h")

CGT = "program/capitalgains/cgtgates.cpp"
FTB = "program/familybenefit/integrity.cpp"
ITEMS = "program/items/foreignincome.cpp"
MORE_ITEMS = "program/items/carexpenses.cpp"
SHELL = "program/shell/pages/Wel_06b.cpp"
VALIDATION = "program/validation/review.cpp"
ENGINE = "program/engine/estimate.cpp"


def run(*args):
    p = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return p.returncode, set(p.stdout.splitlines()), p.stderr


class TheTree(unittest.TestCase):
    def test_writes_every_named_id_by_its_name(self):
        rc, out, err = run("--root", ROOT)
        self.assertEqual((rc, sorted(out)), (0, []), err)


class PlantedLiterals(unittest.TestCase):
    """Each case planted at the end of units of a copy of program/ adds
    exactly the expected messages to what the copy reported before."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="check-field-names-")
        shutil.copytree(os.path.join(ROOT, "program"), os.path.join(cls.tmp, "program"),
                        ignore=lambda d, names: [n for n in names if not n.endswith(KEPT)
                                                 and not os.path.isdir(os.path.join(d, n))])
        cls.rc, cls.baseline, _ = run("--root", cls.tmp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def plant_all(self, plants):
        """What planting each (unit, text) at the end of its unit adds to the
        report, the exit code, and the line where each text starts."""
        kept = {}
        try:
            lines = []
            for unit, planted in plants:
                path = os.path.join(self.tmp, unit)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                before = None
                if os.path.exists(path):
                    with open(path, encoding="utf-8") as f:
                        before = f.read()
                kept.setdefault(path, before)
                with open(path, "a", encoding="utf-8") as f:
                    f.write("\n" + planted + "\n")
                lines.append((before or "").count("\n") + 2)
            rc, out, _ = run("--root", self.tmp)
            return rc, sorted(out - self.baseline), lines
        finally:
            for path, before in kept.items():
                if before is None:
                    os.remove(path)
                else:
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(before)

    def plant_cases(self, cases):
        """Plants the cases, each a list of (unit, text), several in one run
        while no two of them write one file (a case's functions stay within
        its units). For each case: the exit code of its run, the messages
        within the lines it planted, and the line where each of its texts
        starts; last, the messages of the runs that fall within no case."""
        runs = []
        for i, plants in enumerate(cases):
            files = {unit for unit, _ in plants}
            free = next((r for r in runs if not r[1] & files), None)
            if free is None:
                runs.append(([i], files))
            else:
                free[0].append(i)
                free[1].update(files)
        results, strays = [None] * len(cases), []
        for members, _ in runs:
            rc, added, lines = self.plant_all([plant for i in members for plant in cases[i]])
            spans = {}
            for i in members:
                for unit, text in cases[i]:
                    spans.setdefault(i, []).append((unit, lines.pop(0), text.count("\n")))
            claimed = set()
            for i in members:
                mine = [m for m in added for unit, first, more in spans[i]
                        if m.startswith(unit + ":") and first <= int(m.split(":")[1]) <= first + more]
                claimed.update(mine)
                results[i] = (rc, mine, [first for _, first, _ in spans[i]])
            strays += [m for m in added if m not in claimed]
        return results, strays

    def check_failing(self, cases):
        """Cases (unit, text, message after "unit:line: ", and how many lines
        below the text's first the literal stands) that each add that message."""
        results, strays = self.plant_cases([[(unit, text)] for unit, text, *_ in cases])
        for (unit, text, message, *down), (rc, added, (line,)) in zip(cases, results):
            with self.subTest(text=text):
                self.assertEqual((rc, added), (1, [f"{unit}:{line + sum(down)}: {message}"]))
        self.assertEqual(strays, [])

    def check_passing(self, cases):
        """Cases (unit, text) that add nothing."""
        results, strays = self.plant_cases([[case] for case in cases])
        for (unit, text), (rc, added, _) in zip(cases, results):
            with self.subTest(text=text):
                self.assertEqual((rc, added), (0, []))
        self.assertEqual(strays, [])

    def test_the_copy_starts_clean(self):
        self.assertEqual((self.rc, sorted(self.baseline)), (0, []))

    def test_literals_with_a_name_fail(self):
        self.check_failing([
            (CGT, "void F() { (void)GetFieldStr(710); }",
             "GetFieldStr(710...): the field is named cgt::kDescriptionField"),
            (CGT, "void F() { SetFieldStr( 714 , \"ON\", false); }",
             "SetFieldStr(714...): the field is named cgt::kAssetTypeField"),
            # a cell named in two kinds: both names
            (FTB, "void F() { (void)GetFieldText(713); }",
             "GetFieldText(713...): the field is named ftb::kSpouseGivenNameField or ftb::kBirthDateField "
             "or ftb::kPeriodSpouseField or ftb::kSchedulePayerField"),
            (ITEMS, "void F() { PostShowPage(5608); }",
             "PostShowPage(5608...): the field is named items::kNotEligiblePage"),
            # the engine's names hold in a Part and in the shell
            (ITEMS, "void F() { (void)FieldChecked(4); }",
             "FieldChecked(4...): the field is named kMaleField"),
            (SHELL, "void F() { SetFieldUnchecked(5); }",
             "SetFieldUnchecked(5...): the field is named kFemaleField"),
            # a unit's own function whose first parameter goes on to the field store,
            # and one that goes on to such a function
            (ITEMS, "int Count(int id) { return StringListCount(GetFieldLst(id)); } int F() { return Count(541); }",
             "Count(541...): the field is named items::kD8ScheduleField"),
            (ITEMS, "int Kind(int field) { return FieldKind(field); } "
                    "bool Listed(int id) { return Kind(id) == 5; } bool F() { return Listed(553); }",
             "Listed(553...): the field is named items::kCircumstancesField"),
            # a lambda held by a name
            (CGT, "bool F() { const auto holds = [](int field) { return GetFieldLst(field) != nullptr; }; "
                  "return holds(738); }",
             "holds(738...): the field is named cgt::kReceiptsField"),
            # the functions of the folder's headers and of the engine's, in another unit
            (VALIDATION, "bool F() { return Value(96) > 0; }",
             "Value(96...): the field is named kTaxpayerTaxableIncome"),
            (SHELL, "long double F() { return Val(96); }",
             "Val(96...): the field is named kTaxpayerTaxableIncome"),
            # qualified calls
            (CGT, "void F() { (void)::GetFieldStr(710); }",
             "GetFieldStr(710...): the field is named cgt::kDescriptionField"),
            (VALIDATION, "bool F() { return rulefields::Value(96) > 0; }",
             "Value(96...): the field is named kTaxpayerTaxableIncome"),
            # a call right after a colon
            (MORE_ITEMS, "void F(int k) { switch (k) { case 1:SetFieldChecked(172); } }",
             "SetFieldChecked(172...): the field is named items::kCondition1NoField"),
            # the lists that decide a print page: in a call, in a table of layouts
            (MORE_ITEMS, "void F(TXReport* r) { AddLayoutIfLists(r, \"ITEMD8\", {541}); }",
             "\"ITEMD8\", {541...}: the field is named items::kD8ScheduleField"),
            (MORE_ITEMS, "const TItemLayout kMore[] = {{\"ITEMR1\", {926, 553}}};",
             "\"ITEMR1\", {553...}: the field is named items::kCircumstancesField"),
        ])

    def test_ids_passed_on_in_any_position_fail(self):
        self.check_failing([
            # a helper of the folder's headers, qualified, that passes its second parameter on
            ("program/items/pages/Qn38_09.cpp", "void F(TLabel* l) { dependants::ShowWholeDollars(l, 220); }",
             "ShowWholeDollars(..., 220...): the field is named items::kZoneOffsetField"),
            # a class's own helper that passes both its parameters on
            ("program/items/pages/Qndpr_03.cpp", "void TQdpr_03::Planted() { HandBack(336, 952); }",
             "HandBack(..., 952...): the field is named items::kPrimaryProfit"),
            # a lambda that passes its second parameter on
            ("program/items/printpages.cpp",
             "void F(TStringList* to) { auto addLine = [to](const char* label, int id) { to->Add(GetFieldText(id)); }; "
             "addLine(\"Balancing Adj on sale of Motor Vehicle\", 563); }",
             "addLine(..., 563...): the field is named items::kCarDisposalProfit"),
            (ITEMS, "void Put(TLabel* l, const std::string& prefix, int field) { l->SetCaption(prefix + "
                    "GetFieldText(field)); } void F(TLabel* l) { Put(l, \"Zone \", 220); }",
             "Put(..., ..., 220...): the field is named items::kZoneOffsetField"),
            # on through a lambda of the body, through a helper that takes it in
            # another position, through a range-for over the parameters
            (SHELL, "void Show(TLabel* l, int field) { const auto text = [field] { return GetFieldText(field); }; "
                    "l->SetCaption(text()); } void F(TLabel* l) { Show(l, 38); }",
             "Show(..., 38...): the field is named kOccupationCodeField"),
            (MORE_ITEMS, "void Tick(bool view, int id) { if (view) SetFieldChecked(id); } "
                         "void Both(int id, bool view) { Tick(view, id); } void F() { Both(172, true); }",
             "Both(172...): the field is named items::kCondition1NoField"),
            (ENGINE, "void ClearBoth(int a, int b) { for (int id : {a, b}) ClearField(id); } "
                     "void F() { ClearBoth(700, 96); }",
             "ClearBoth(..., 96...): the field is named kTaxpayerTaxableIncome"),
            ("program/items/annuityoffset.cpp",
             "void Go(bool back, int page) { if (!back) PostShowPage(page); } void F() { Go(false, 5608); }",
             "Go(..., 5608...): the field is named items::kNotEligiblePage"),
            (VALIDATION, "const std::function<long double(int)> amount = [](int id) { return GetFieldVal(id, false); }; "
                         "long double F() { return amount(96); }",
             "amount(96...): the field is named kTaxpayerTaxableIncome"),
            # a member defined outside its class, called qualified
            ("program/items/medicarelevy.cpp",
             "struct TPut { static void Put(TLabel* l, int id); }; void TPut::Put(TLabel* l, int id) { "
             "l->SetCaption(GetFieldText(id)); } void F(TLabel* l) { TPut::Put(l, 220); }",
             "Put(..., 220...): the field is named items::kZoneOffsetField"),
            # a call over several lines: the literal's line
            ("program/items/pages/Qn38_11.cpp", "void F(TLabel* l) {\n  dependants::ShowWholeDollars(\n      l,\n"
                                                "      220);\n}",
             "ShowWholeDollars(..., 220...): the field is named items::kZoneOffsetField", 3),
            # a parameter's default
            ("program/items/pages/Qn38_12.cpp",
             "void ShowZone(TLabel* l, int field = 220) { l->SetCaption(GetFieldText(field)); }",
             "ShowZone(..., field = 220): the field is named items::kZoneOffsetField"),
            # only the position that goes on: 5 (kFemaleField) is a value here
            ("program/shell/aboutbox.cpp",
             "void Cell(int value, int id) { SetFieldVal(id, value, false); } void F() { Cell(5, 4); }",
             "Cell(..., 4...): the field is named kMaleField"),
        ])

    def test_constants_that_repeat_a_named_id_fail(self):
        self.check_failing([
            ("program/validation/securing.cpp", "namespace { constexpr int BirthField = 27; } "
                                                "std::string F() { return GetFieldText(BirthField); }",
             "BirthField = 27: the field is named kTaxpayerBirthDateField"),
            # a class's constant, a page's
            (ITEMS, "class TPlanted { static constexpr int kZone = 220; void F() { SetFieldVal(kZone, 0, false); } };",
             "kZone = 220: the field is named items::kZoneOffsetField"),
            (MORE_ITEMS, "static constexpr int kNextPage = 5608; void F() { PostShowPage(kNextPage); }",
             "kNextPage = 5608: the field is named items::kNotEligiblePage"),
            # braced, through a helper; qualified; a local one
            (VALIDATION, "constexpr int kTaxable{96}; bool F() { return rulefields::Value(kTaxable) > 0; }",
             "kTaxable = 96: the field is named kTaxpayerTaxableIncome"),
            (SHELL, "namespace pick { constexpr int kSex = 4; } bool F() { return FieldChecked(pick::kSex); }",
             "kSex = 4: the field is named kMaleField"),
            ("program/validation/lodgment.cpp", "std::string F() { const int birth = 27; return GetFieldText(birth); }",
             "birth = 27: the field is named kTaxpayerBirthDateField"),
            # in the list of a range-for whose variable goes on
            (ENGINE, "constexpr int kMale = 4; void F() { for (const int id : {kMale, 700}) SetFieldUnchecked(id); }",
             "kMale = 4: the field is named kMaleField"),
            # passed on by a helper in its second position
            ("program/items/pages/Qn38_09.cpp",
             "constexpr int kZoneAmount = 220; void F(TLabel* l) { dependants::ShowWholeDollars(l, kZoneAmount); }",
             "kZoneAmount = 220: the field is named items::kZoneOffsetField"),
        ])

    def test_a_folder_header_is_read_in_the_units_of_the_folder(self):
        unit = "program/items/pages/Qn38_09.cpp"
        header = "program/items/pages/dependantpages.h"
        (helper, constant), strays = self.plant_cases([
            # its helper, called in another unit
            [("program/items/depreciation.h",
              "inline void ShowAmount(TLabel* l, int field) { l->SetCaption(GetFieldText(field)); }"),
             (ITEMS, "void F(TLabel* l) { ShowAmount(l, 220); }")],
            # its constant, a field id in a unit that includes it: the constant's line
            [(header, "namespace dependants { inline constexpr int kZoneAmount = 220; }"),
             (unit, "void F(TLabel* l) { dependants::ShowWholeDollars(l, dependants::kZoneAmount); }")],
        ])
        self.assertEqual(helper[:2], (1, [f"{ITEMS}:{helper[2][1]}: ShowAmount(..., 220...): "
                                          "the field is named items::kZoneOffsetField"]))
        self.assertEqual(constant[:2], (1, [f"{header}:{constant[2][0]}: kZoneAmount = 220: "
                                            "the field is named items::kZoneOffsetField"]))
        self.assertEqual(strays, [])

    def test_other_uses_pass(self):
        self.check_passing([
            # another Part's name, an unnamed id, an offset from a literal
            (ITEMS, "void F() { (void)GetFieldStr(710); }"),
            (CGT, "void F() { (void)GetFieldStr(711); }"),
            (MORE_ITEMS, "void F(int k) { SetFieldChecked(830 + k); }"),
            # a literal that no field id goes on through, or of no field call
            ("program/capitalgains/cgtschedule.cpp", "void F(int f) { SetFieldStr(f, \"710\", false); }"),
            ("program/items/medicarelevy.cpp",
             "void Cell(int value, int id) { SetFieldVal(id, value, false); } void F() { Cell(220, 900); }"),
            # (Whole takes a field id in a unit of its own, which this one does not see)
            ("program/capitalgains/cgtconcessions.cpp", "int F() { return Whole(710); }"),
            # a member call on another object; a function whose int is no field id
            ("program/items/annuityoffset.cpp",
             "void F(TStringList* l, TStringList& m) { l->Add(541); m.Add(553); }"),
            ("program/items/printpages.cpp", "int Twice(int n) { return 2 * n; } int F() { return Twice(541); }"),
            ("program/items/pages/Qn38_09.cpp",
             "void Pad(TLabel* l, int width) { l->SetWidth(width); } void F(TLabel* l) { Pad(l, 220); }"),
            # lists that decide no print page: the fields one answer clears, a table of ids
            ("program/items/pages/Qndpr_03.cpp", "void F() { for (int id : {924, 925}) ClearField(id); }"),
            ("program/items/pages/Qn38_11.cpp", "const int kTotals[] = {541, 553};"),
            # comments and strings
            ("program/capitalgains/cgtworksheet.cpp", "// GetFieldStr(710)\n/* FieldChecked(1197) */"),
            ("program/capitalgains/cgtchoice.cpp", "const char* k = \"GetFieldStr(710)\";"),
            # the tests name ids as they like
            ("program/capitalgains/tests/planted_test.cpp", "void F() { (void)GetFieldStr(710); }"),
        ])

    def test_constants_that_are_no_field_id_pass(self):
        self.check_passing([
            # a named number that is a count or a width here
            (VALIDATION, "constexpr int kDays = 27; int F() { return kDays * 2; }"),
            (ITEMS, "constexpr int kZoneWidth = 220; void F(TLabel* l) { l->SetWidth(kZoneWidth); }"),
            (MORE_ITEMS, "constexpr int kSpare = 220; void F() { SetFieldVal(kSpare + 1, 0, false); }"),
            # a cell of the current-record area, which names a cell of each kind
            (CGT, "constexpr int kScheduleTitle = 710; void F() { SetFieldStr(kScheduleTitle, \"\", false); }"),
            # another Part's name
            ("program/capitalgains/cgtschedule.cpp",
             "constexpr int kZone = 220; long double F() { return GetFieldVal(kZone, false); }"),
        ])


if __name__ == "__main__":
    unittest.main()
