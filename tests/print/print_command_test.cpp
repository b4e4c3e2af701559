/*
 * Checks that PrintLevelRun1Click drives a ReportPrinter in order: first the printer choice, then
 * a detail job, then a summary job. A fake printer records the mode of each job it is asked for
 * and answers the choice and every job from two fixed flags. A cancelled choice runs no job, and a
 * failed detail job stops the summary. The last status shown is the finished message in every case
 * tested.
 */
#include "print/print_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/book_fixture.h"

namespace kemvot::testing {
namespace {

struct FakePrinter : ReportPrinter {
  bool choose = true;
  bool jobsSucceed = true;
  std::vector<ReportMode> jobs;
  bool ChoosePrinter() override { return choose; }
  // The mode is recorded before the flag is returned, so a job that fails still appears in jobs;
  // that is how the failed-detail test sees exactly one job.
  bool PrintJob(ReportMode mode) override {
    jobs.push_back(mode);
    return jobsSucceed;
  }
};

class PrintCommandTest : public BookFixture {};

TEST_F(PrintCommandTest, CancelledDialogPrintsNothing) {
  FakePrinter printer;
  printer.choose = false;
  EXPECT_FALSE(PrintLevelRun1Click(book, printer));
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(window.statuses, (std::vector<std::string>{"Status: Printing Level Run...",
                                                       "Status: Finished Printing Level Run..."}));
}

TEST_F(PrintCommandTest, DetailThenSummaryAsTwoJobs) {
  FakePrinter printer;
  EXPECT_TRUE(PrintLevelRun1Click(book, printer));
  EXPECT_EQ(printer.jobs, (std::vector<ReportMode>{ReportMode::kDetail, ReportMode::kSummary}));
  EXPECT_EQ(window.statuses.back(), "Status: Finished Printing Level Run...");
}

TEST_F(PrintCommandTest, FailedDetailJobSkipsTheSummary) {
  FakePrinter printer;
  printer.jobsSucceed = false;
  EXPECT_FALSE(PrintLevelRun1Click(book, printer));
  EXPECT_EQ(printer.jobs, (std::vector<ReportMode>{ReportMode::kDetail}));
  EXPECT_EQ(window.statuses.back(), "Status: Finished Printing Level Run...");
}

}  // namespace
}  // namespace kemvot::testing
