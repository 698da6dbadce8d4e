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


def run(*args):
    p = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)
    return p.returncode, set(p.stdout.splitlines()), p.stderr


class TheTree(unittest.TestCase):
    def test_writes_every_named_id_by_its_name(self):
        rc, out, err = run("--root", ROOT)
        self.assertEqual((rc, sorted(out)), (0, []), err)


class PlantedLiterals(unittest.TestCase):
    """Each line planted at the end of a unit of a copy of program/ adds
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

    def plant(self, rel, text):
        """What planting `text` at the end of `rel` adds to the report, and the exit code."""
        path = os.path.join(self.tmp, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        before = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                before = f.read()
        try:
            with open(path, "a", encoding="utf-8") as f:
                f.write("\n" + text + "\n")
            line = (before or "").count("\n") + 2
            rc, out, _ = run("--root", self.tmp)
            return rc, sorted(out - self.baseline), line
        finally:
            if before is None:
                os.remove(path)
            else:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(before)

    def test_the_copy_starts_clean(self):
        self.assertEqual((self.rc, sorted(self.baseline)), (0, []))

    def test_literals_with_a_name_fail(self):
        cgt = "program/capitalgains/cgtgates.cpp"
        ftb = "program/familybenefit/integrity.cpp"
        items = "program/items/foreignincome.cpp"
        shell = "program/shell/pages/Wel_06b.cpp"
        validation = "program/validation/review.cpp"
        cases = [
            # unit, planted line, the message after "unit:line: "
            (cgt, "void F() { (void)GetFieldStr(710); }",
             "GetFieldStr(710...): the field is named cgt::kDescriptionField"),
            (cgt, "void F() { SetFieldStr( 714 , \"ON\", false); }",
             "SetFieldStr(714...): the field is named cgt::kAssetTypeField"),
            # a cell named in two kinds: both names
            (ftb, "void F() { (void)GetFieldText(713); }",
             "GetFieldText(713...): the field is named ftb::kSpouseGivenNameField or ftb::kBirthDateField "
             "or ftb::kPeriodSpouseField or ftb::kSchedulePayerField"),
            (items, "void F() { PostShowPage(5608); }",
             "PostShowPage(5608...): the field is named items::kNotEligiblePage"),
            # the engine's names hold in a Part and in the shell
            (items, "void F() { (void)FieldChecked(4); }",
             "FieldChecked(4...): the field is named kMaleField"),
            (shell, "void F() { SetFieldUnchecked(5); }",
             "SetFieldUnchecked(5...): the field is named kFemaleField"),
            # a unit's own function whose first parameter goes on to the field store,
            # and one that goes on to such a function
            (items, "int Count(int id) { return StringListCount(GetFieldLst(id)); } int F() { return Count(541); }",
             "Count(541...): the field is named items::kD8ScheduleField"),
            (items, "int Kind(int field) { return FieldKind(field); } "
                    "bool Listed(int id) { return Kind(id) == 5; } bool F() { return Listed(553); }",
             "Listed(553...): the field is named items::kCircumstancesField"),
            # a lambda held by a name
            (cgt, "bool F() { const auto holds = [](int field) { return GetFieldLst(field) != nullptr; }; "
                  "return holds(738); }",
             "holds(738...): the field is named cgt::kReceiptsField"),
            # the functions of the folder's headers and of the engine's, in another unit
            (validation, "bool F() { return Value(96) > 0; }",
             "Value(96...): the field is named kTaxpayerTaxableIncome"),
            (shell, "long double F() { return Val(96); }",
             "Val(96...): the field is named kTaxpayerTaxableIncome"),
            # qualified calls
            (cgt, "void F() { (void)::GetFieldStr(710); }",
             "GetFieldStr(710...): the field is named cgt::kDescriptionField"),
            (validation, "bool F() { return rulefields::Value(96) > 0; }",
             "Value(96...): the field is named kTaxpayerTaxableIncome"),
            # a call right after a colon
            (items, "void F(int k) { switch (k) { case 1:SetFieldChecked(172); } }",
             "SetFieldChecked(172...): the field is named items::kCondition1NoField"),
            # the lists that decide a print page: in a call, in a table of layouts
            (items, "void F(TXReport* r) { AddLayoutIfLists(r, \"ITEMD8\", {541}); }",
             "\"ITEMD8\", {541...}: the field is named items::kD8ScheduleField"),
            (items, "const TItemLayout kMore[] = {{\"ITEMR1\", {926, 553}}};",
             "\"ITEMR1\", {553...}: the field is named items::kCircumstancesField"),
        ]
        for unit, text, message in cases:
            with self.subTest(text=text):
                rc, added, line = self.plant(unit, text)
                self.assertEqual((rc, added), (1, [f"{unit}:{line}: {message}"]))

    def test_other_uses_pass(self):
        cases = [
            # another Part's name, an unnamed id, an offset from a literal
            ("program/items/foreignincome.cpp", "void F() { (void)GetFieldStr(710); }"),
            ("program/capitalgains/cgtgates.cpp", "void F() { (void)GetFieldStr(711); }"),
            ("program/items/carexpenses.cpp", "void F(int k) { SetFieldChecked(830 + k); }"),
            # a literal that is no first argument, or not of a field call
            ("program/capitalgains/cgtgates.cpp", "void F(int f) { SetFieldStr(f, \"710\", false); }"),
            # (Whole takes a field id in a unit of its own, which this one does not see)
            ("program/capitalgains/cgtgates.cpp", "int F() { return Whole(710); }"),
            # a member call on another object; a function whose int is no field id
            ("program/items/foreignincome.cpp", "void F(TStringList* l, TStringList& m) { l->Add(541); m.Add(553); }"),
            ("program/items/foreignincome.cpp", "int Twice(int n) { return 2 * n; } int F() { return Twice(541); }"),
            # lists that decide no print page: the fields one answer clears, a table of ids
            ("program/items/foreignincome.cpp", "void F() { for (int id : {924, 925}) ClearField(id); }"),
            ("program/items/foreignincome.cpp", "const int kTotals[] = {541, 553};"),
            # comments and strings
            ("program/capitalgains/cgtgates.cpp", "// GetFieldStr(710)\n/* FieldChecked(1197) */"),
            ("program/capitalgains/cgtgates.cpp", "const char* k = \"GetFieldStr(710)\";"),
            # the tests name ids as they like
            ("program/capitalgains/tests/planted_test.cpp", "void F() { (void)GetFieldStr(710); }"),
        ]
        for unit, text in cases:
            with self.subTest(text=text):
                rc, added, _ = self.plant(unit, text)
                self.assertEqual((rc, added), (0, []))


if __name__ == "__main__":
    unittest.main()
