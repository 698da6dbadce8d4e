// The whole return printed as a user prints it, headless in the program's own
// main window: a return with every fixture of the tests' return texts in it
// (the business, deductions, family benefit, payments, rental and work
// expenses returns one over the other) with 34 rental properties (96 pages), the
// toolbar's Print, All details checked, OK (the return recalculated, the
// pages laid out and the preview shown at its first page), then the
// preview's Print: every page to the PDF printer. The preview is closed
// after each step, outside the time. The counters are the medians of the
// CPU and wall times in milliseconds and the number of pages printed.
//
// BM_FirstPrint is the first print of the process, as a user who prints the
// return once meets it: its memory is written for the first time (the
// preview's bitmap, the PDF writer's buffers). It runs before the rounds of
// BM_PrintWholeReturn, so that it is the first also when both run.
//
// Its peer is this program built at an earlier commit
// (bench/common/pairedbinaries.py).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/benchprogram.h"
#include "platform/vcl/printers.h"
#include "program/capitalgains/capitalgains.h"
#include "program/familybenefit/familybenefit.h"
#include "program/items/items.h"
#include "program/shell/pages/pages.h"
#include "program/shell/preview.h"
#include "program/shell/printdialog.h"
#include "program/validation/pages/pages.h"
#include "program/validation/returntext.h"

namespace {

constexpr int kRentals = 34;

void BM_PrintWholeReturn(benchmark::State& state) {
  bench::Program program({RegisterWelcomePages, RegisterValidationPages, RegisterItemPages, RegisterFamilyBenefitPages,
                          RegisterCapitalGainsPages},
                         true);
  for (const char* name : {"business.txt", "deductions.txt", "familybenefit.txt", "groups.txt", "payments.txt",
                           "rental.txt", "workexpenses.txt"})
    LoadReturnText(std::string(RETURN_TEXT_DIR) + "/" + name);
  // More rental properties after the fixture's three, a page each.
  std::string rentals;
  for (int n = 4; n <= kRentals; ++n)
    rentals += "worksheet 4 " + std::to_string(n) + "\n710 text Flat " + std::to_string(n) + "\n717 dollars " +
               std::to_string(1000 * n) + "\nend\n";
  ApplyReturnText(rentals, "rentals");
  Printer()->OutputFileName = program.File("work/return.pdf");
  int pages = 0;
  bench::TimeSteps(
      state,
      [] {
        if (PreviewForm != nullptr) PreviewForm->Free();
      },
      [&] {
        MainForm->PrintBtn->Click();
        if (FormPrint == nullptr) return;
        FormPrint->Alldetails->SetChecked(true);
        FormPrint->OkBtn->Click();
        Application->ProcessMessages();
        if (PreviewForm == nullptr) return;
        pages = PreviewForm->Report->PageCount();
        PreviewForm->btnPrint->Click();
        Application->ProcessMessages();
      },
      [&]() -> std::string {
        if (PreviewForm == nullptr) return "no preview was shown";
        return Printer()->LastOutputFile().empty() ? "nothing was printed" : "";
      });
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintWholeReturn)->Name("BM_FirstPrint")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintWholeReturn)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
