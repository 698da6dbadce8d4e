#!/usr/bin/env python3
"""Tests of scripts/check-layers: include lines planted in a copy of the tree,
a link graph written by hand, and the command line."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "check-layers")
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
COPIED = ["platform/win32", "platform/rtl", "platform/vcl", "platform/qoutil",
          "program/engine", "program/shell", "program/validation", "program/capitalgains",
          "program/familybenefit", "security"]
KEPT = (".cpp", ".h", ".dfm")


def run(*args):
    p = subprocess.run([SCRIPT, *args], capture_output=True, text=True)
    return p.returncode, set(p.stdout.splitlines()), p.stderr


def first(folder, suffix):
    """The first file of `folder` (not of its subfolders) with the suffix, from the root."""
    names = sorted(n for n in os.listdir(os.path.join(ROOT, folder))
                   if n.endswith(suffix) and os.path.isfile(os.path.join(ROOT, folder, n)))
    if not names:
        raise unittest.SkipTest(f"no {suffix} file in {folder}")
    return f"{folder}/{names[0]}"


def security_library():
    for name in sorted(os.listdir(os.path.join(ROOT, "security"))):
        if any(n.endswith(".cpp") for n in os.listdir(os.path.join(ROOT, "security", name))):
            return f"security/{name}"
    raise unittest.SkipTest("no security library")


class PlantedIncludes(unittest.TestCase):
    """Each line planted at the end of a file of a copy of the tree adds
    exactly the expected message to what the copy reported before, or none."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="check-layers-")
        for folder in COPIED:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(cls.tmp, folder),
                            ignore=lambda d, names: [n for n in names if not n.endswith(KEPT)
                                                     and not os.path.isdir(os.path.join(d, n))])
        cls.rc, cls.baseline, _ = run("--root", cls.tmp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def plant(self, rel, text):
        """Appends `text` to the copy's `rel`; the messages that appeared, the
        messages that went, the exit code and the number of the planted
        #include line."""
        path = os.path.join(self.tmp, rel)
        with open(path, encoding="utf-8") as f:
            before = f.read()
        if before and not before.endswith("\n"):
            text = "\n" + text
        lines = (before + text).split("\n")
        line = max(i for i, l in enumerate(lines, 1) if "#include" in l)
        try:
            with open(path, "w", encoding="utf-8") as f:
                f.write(before + text + "\n")
            rc, out, _ = run("--root", self.tmp)
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(before)
        return out - self.baseline, self.baseline - out, rc, line

    def test_planted_lines(self):
        engine = first("program/engine", ".cpp")
        engine_header = first("program/engine", ".h")
        model = first("platform/vcl", ".cpp")
        security = first(security_library(), ".cpp")
        sec_folder = os.path.dirname(security)
        forms = first("program/shell/forms", ".dfm")
        cases = [
            # file, planted text, the message that it must add (None: none)
            (engine, '#include "platform/vcl/forms.h"',
             '#include "platform/vcl/forms.h": program/engine may not include platform/vcl'),
            (model, "#include <FL/Fl.H>",
             "#include <FL/Fl.H>: platform/vcl may not include FLTK headers"),
            (security, f'#include "{engine_header}"',
             f'#include "{engine_header}": {sec_folder} may not include program/engine'),
            (engine, f'#include "{os.path.basename(engine_header)}"',
             f'#include "{os.path.basename(engine_header)}": write includes from the project root'),
            (model, f'#include "{first("platform/vcl/fltk", ".h")}"',
             f'#include "{first("platform/vcl/fltk", ".h")}": platform/vcl may not include platform/vcl/fltk'),
            (first("program/engine/tests", ".cpp"), '#include "platform/vcl/testing/vcl_testing.h"',
             '#include "platform/vcl/testing/vcl_testing.h": program/engine/tests may not include '
             'platform/vcl/testing'),
            (first("platform/rtl", ".cpp"), "#include <cairo.h>",
             "#include <cairo.h>: platform/rtl may not include cairo headers"),
            (first("program/validation", ".cpp"), f'#include "{first("program/shell", ".h")}"',
             f'#include "{first("program/shell", ".h")}": program/validation may not include program/shell'),
            # the security libraries: only what a library is built on, never a later one or one beside it
            (first("security/asn1", ".h"), f'#include "{first("security/secmod", ".h")}"',
             f'#include "{first("security/secmod", ".h")}": security/asn1 may not include security/secmod'),
            (first("security/des", ".cpp"), f'#include "{first("security/rsa", ".h")}"',
             f'#include "{first("security/rsa", ".h")}": security/des may not include security/rsa'),
            (first("security/cryptoenv", ".cpp"), f'#include "{first("security/p7wrap", ".h")}"',
             f'#include "{first("security/p7wrap", ".h")}": security/cryptoenv may not include security/p7wrap'),
            (first("program/shell", ".h"), '#include "program/shell/pages/pages.h"',
             '#include "program/shell/pages/pages.h": program/shell may not include the page folder '
             'program/shell/pages (program/app/main.cpp registers pages)'),
            # the shell and the Parts build on the engine, never on the rules
            (first("program/shell", ".cpp"), f'#include "{first("program/validation", ".h")}"',
             f'#include "{first("program/validation", ".h")}": program/shell may not include program/validation'),
            (first("program/capitalgains", ".cpp"), f'#include "{first("program/validation", ".h")}"',
             f'#include "{first("program/validation", ".h")}": program/capitalgains may not include '
             'program/validation'),
            (first("program/familybenefit/pages", ".cpp"), f'#include "{first("program/capitalgains", ".h")}"',
             f'#include "{first("program/capitalgains", ".h")}": program/familybenefit may not include '
             'program/capitalgains'),
            (first("program/engine", ".cpp"), f'#include "{first("program/validation", ".h")}"',
             f'#include "{first("program/validation", ".h")}": program/engine may not include program/validation'),
            # the print dialog is the shell's own: a Part and its tests add print pages through the page
            # builders; the validation's pages may open it
            (first("program/capitalgains", ".cpp"), '#include "program/shell/printdialog.h"',
             '#include "program/shell/printdialog.h": program/capitalgains may not include program/shell/printdialog.h '
             '(the Parts add print pages with program/shell/printfill.h)'),
            (first("program/capitalgains/tests", ".cpp"), '#include "program/shell/printdialog.h"',
             '#include "program/shell/printdialog.h": program/capitalgains/tests may not include '
             'program/shell/printdialog.h (the Parts add print pages with program/shell/printfill.h)'),
            (first("program/familybenefit/pages", ".cpp"), '#include "program/shell/shell.h"',
             '#include "program/shell/shell.h": program/familybenefit may not include program/shell/shell.h '
             "(a Part includes the shell's headers it uses, never the dialog)"),
            # allowed
            (first("program/validation/pages", ".cpp"), '#include "program/shell/printdialog.h"', None),
            (first("program/shell/tests", ".cpp"), f'#include "{first("program/validation", ".h")}"', None),
            (first("program/validation/pages", ".cpp"), f'#include "{first("program/validation", ".h")}"', None),
            (first("program/capitalgains", ".cpp"), f'#include "{first("program/shell", ".h")}"', None),
            (first("program/shell/tests", ".cpp"), '#include "platform/vcl/testing/vcl_testing.h"', None),
            (first("program/shell/tests", ".cpp"), '#include "program/shell/pages/pages.h"', None),
            (first("program/shell/pages", ".cpp"), '#include "program/shell/pages/pages.h"', None),
            (first("program/shell", ".cpp"), f'#include "{forms[:-len(".dfm")]}.h"', None),
            (security, f'#include "{first("platform/qoutil", ".h")}"', None),
            (first("security/securefile", ".cpp"), f'#include "{first("security/p7wrap", ".h")}"', None),
            (first("security/secmod", ".cpp"), f'#include "{first("security/rsa", ".h")}"', None),
            (engine, 'const char* kText = R"(\n#include "platform/vcl/forms.h"\n)";', None),
            (engine, '/*\n#include "platform/vcl/forms.h"\n*/', None),
        ]
        for rel, text, message in cases:
            with self.subTest(file=rel, text=text):
                added, gone, rc, line = self.plant(rel, text)
                self.assertEqual(gone, set())
                if message is None:
                    self.assertEqual(added, set())
                    self.assertEqual(rc, self.rc)
                else:
                    self.assertEqual(added, {f"{rel}:{line}: {message}"})
                    self.assertEqual(rc, 1)


GRAPH = {
    "targets": [
        {"name": "win32", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/win32", "links": []},
        {"name": "rtl", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/rtl",
         "links": ["win32", "::@(0x55d0)", "-lfltk", "::@"]},
        {"name": "vcl", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/vcl",
         "links": ["rtl", "PkgConfig::VCL_CAIRO"]},
        {"name": "PkgConfig::VCL_CAIRO", "type": "UNKNOWN", "imported": True, "links": []},
        {"name": "vcl_testing", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/vcl",
         "test": True, "links": ["vcl"]},
        {"name": "vcl_fltk", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/vcl/fltk",
         "links": ["vcl", "/usr/lib/x86_64-linux-gnu/libfltk.so", "vcl_testing"]},
        {"name": "vcl_fltk_testing", "type": "STATIC_LIBRARY", "imported": False, "source": "platform/vcl/fltk",
         "test": True, "links": ["vcl_fltk", "PkgConfig::VCL_XTST"]},
        {"name": "vcl_fltk_tests", "type": "EXECUTABLE", "imported": False, "source": "platform/vcl/fltk",
         "test": True, "links": ["vcl_fltk", "vcl_fltk_testing", "GTest::gtest"]},
        {"name": "GTest::gtest", "type": "STATIC_LIBRARY", "imported": True,
         "links": ["Threads::Threads", "/usr/lib/x86_64-linux-gnu/libgtest.a"]},
        {"name": "OpenSSL::Crypto", "type": "UNKNOWN_LIBRARY", "imported": True,
         "links": ["/usr/lib/x86_64-linux-gnu/libcrypto.so"]},
        {"name": "morvane_engine", "type": "STATIC_LIBRARY", "imported": False, "source": "program/engine",
         "links": ["rtl", "$<LINK_ONLY:OpenSSL::Crypto>", "$<LINK_ONLY:morvane_reports>"]},
        {"name": "morvane_reports", "type": "STATIC_LIBRARY", "imported": False, "source": "program/reports",
         "links": ["vcl_fltk"]},
        {"name": "morvane_engine_tests", "type": "EXECUTABLE", "imported": False, "source": "program/engine",
         "test": True, "links": ["morvane_engine", "GTest::gtest"]},
        {"name": "morvane_shell", "type": "STATIC_LIBRARY", "imported": False, "source": "program/shell",
         "links": ["morvane_engine", "vcl"]},
        {"name": "morvane_validation", "type": "STATIC_LIBRARY", "imported": False, "source": "program/validation",
         "links": ["rtl"]},
        {"name": "morvane_items", "type": "STATIC_LIBRARY", "imported": False, "source": "program/items",
         "links": ["vcl", "morvane_validation"]},
        {"name": "morvane2001", "type": "EXECUTABLE", "imported": False, "source": "program/app",
         "links": ["morvane_shell", "vcl_fltk"]},
        {"name": "qoutil", "type": "SHARED_LIBRARY", "imported": False, "source": "platform/qoutil",
         "links": ["$<$<CONFIG:Debug>:GTest::gtest>"]},
        {"name": "QOSYSTEM32", "type": "SHARED_LIBRARY", "imported": False, "source": "security/system",
         "links": ["Morvane::Shell"]},
        {"name": "qodes32", "type": "SHARED_LIBRARY", "imported": False, "source": "security/des",
         "links": ["OpenSSL::Crypto", "dl"]},
        {"name": "qodes32_tests", "type": "EXECUTABLE", "imported": False, "source": "security/des/tests",
         "test": True, "links": ["qodes32", "GTest::gtest", "vcl_testing"]},
        {"name": "des_vectors", "type": "STATIC_LIBRARY", "imported": False, "source": "security/des/tests",
         "test": True, "links": ["GTest::gtest"]},
        # A test by its mark alone: a name proves nothing either way.
        {"name": "sealer", "type": "EXECUTABLE", "imported": False, "source": "tools", "links": ["fakes"]},
        {"name": "fakes", "type": "STATIC_LIBRARY", "imported": False, "source": "tools", "test": True, "links": []},
        {"name": "odd_tests", "type": "EXECUTABLE", "imported": False, "source": "tools/tests",
         "links": ["GTest::gtest"]},
    ],
    "aliases": {"Morvane::Shell": "morvane_shell"},
}


class LinkGraph(unittest.TestCase):
    def test_violations_and_their_chains(self):
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, "build", "morvane-layers"))
            os.makedirs(os.path.join(tmp, "src"))
            with open(os.path.join(tmp, "build", "morvane-layers", "links.json"), "w") as f:
                json.dump(GRAPH, f)
            rc, out, err = run("--root", os.path.join(tmp, "src"), "--build", os.path.join(tmp, "build"))
        self.assertEqual(out, {
            "morvane_engine may not link vcl_fltk: morvane_engine -> morvane_reports -> vcl_fltk",
            "morvane_engine may not link FLTK: morvane_engine -> rtl -> -lfltk",
            "morvane_engine_tests may not link vcl_fltk: "
            "morvane_engine_tests -> morvane_engine -> morvane_reports -> vcl_fltk",
            "morvane_engine_tests may not link FLTK: morvane_engine_tests -> morvane_engine -> rtl -> -lfltk",
            "rtl may not link FLTK: rtl -> -lfltk",
            "vcl may not link FLTK: vcl -> rtl -> -lfltk",
            "QOSYSTEM32 may not link program/: QOSYSTEM32 -> morvane_shell",
            "qodes32_tests may not link vcl: qodes32_tests -> vcl_testing -> vcl",
            "vcl_fltk may not link test libraries: vcl_fltk -> vcl_testing",
            "morvane2001 may not link test libraries: morvane2001 -> vcl_fltk -> vcl_testing",
            "morvane_reports may not link test libraries: morvane_reports -> vcl_fltk -> vcl_testing",
            "morvane_shell may not link test libraries: "
            "morvane_shell -> morvane_engine -> morvane_reports -> vcl_fltk -> vcl_testing",
            "morvane_engine may not link test libraries: "
            "morvane_engine -> morvane_reports -> vcl_fltk -> vcl_testing",
            "QOSYSTEM32 may not link test libraries: "
            "QOSYSTEM32 -> morvane_shell -> morvane_engine -> morvane_reports -> vcl_fltk -> vcl_testing",
            "qoutil may not link test libraries: qoutil -> GTest::gtest",
            "sealer may not link test libraries: sealer -> fakes",
            "odd_tests may not link test libraries: odd_tests -> GTest::gtest",
            "morvane_validation may not link FLTK: morvane_validation -> rtl -> -lfltk",
            "morvane_items may not link morvane_validation: morvane_items -> morvane_validation",
        })
        self.assertEqual(rc, 1)
        self.assertIn("19 violation", err)


class CommandLine(unittest.TestCase):
    def test_errors(self):
        with tempfile.TemporaryDirectory() as tmp:
            cases = [
                (["--bogus"], "usage: check-layers"),
                (["--root", os.path.join(tmp, "nowhere")], "usage: check-layers"),
                (["--root", tmp, "--build", tmp], "cannot read the link graph"),
            ]
            for args, text in cases:
                with self.subTest(args=args):
                    rc, out, err = run(*args)
                    self.assertEqual(rc, 2)
                    self.assertIn(text, err)
                    self.assertEqual(out, set())


if __name__ == "__main__":
    unittest.main(verbosity=2)
