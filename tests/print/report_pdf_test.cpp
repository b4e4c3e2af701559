// The report painted into PDF files offscreen, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>
#include <sstream>

#include "print/report_painter.h"
#include "print/report_printing.h"
#include "tests/print/report_fixture.h"

namespace kemvot::testing {
namespace {

// Runs a shell command and returns everything it wrote to standard output; the exit status is
// ignored. A pipe that cannot be opened gives an empty string, which Pages then turns into -1 and
// PageText into empty text.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  // Reads in chunks of up to 4096 bytes until fread returns 0, at end of output or on a read
  // error.
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

// Runs of blanks as one blank, so text can be compared however wide the
// columns came out.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      // A blank is added only after a character that is neither a blank nor a newline, so a run of
      // spaces or tabs becomes one space and blanks at the start of a line vanish.
      if (!out.empty() && out.back() != ' ' && out.back() != '\n') out += ' ';
    } else {
      // A single blank left before a newline is dropped. For example, "  a   b \n" comes out as "a
      // b\n".
      if (c == '\n' && !out.empty() && out.back() == ' ') out.pop_back();
      out += c;
    }
  }
  return out;
}

class ReportPdfTest : public ReportFixture {
 protected:
  void SetUp() override {
    // PDFTOTEXT and PDFINFO are macros giving the tool paths; when either is empty, every test of
    // this fixture is skipped before its body runs.
    if (std::string(PDFTOTEXT).empty() || std::string(PDFINFO).empty())
      GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
  }
  std::string Path(const char* name) { return folder.File(name); }
  int Pages(const std::string& pdf) {
    // The PDF path is wrapped in single quotes so that a folder with spaces reaches the tool as
    // one argument.
    std::istringstream info(Shell(std::string(PDFINFO) + " '" + pdf + "'"));
    for (std::string line; std::getline(info, line);)
      if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
  }
  std::string PageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    // Setting -f and -l to the same page extracts one page, -layout keeps the column order on each
    // line, and the final "-" sends the text to standard output for Squeezed.
    return Squeezed(Shell(std::string(PDFTOTEXT) + " -layout -f " + p + " -l " + p + " '" + pdf + "' -"));
  }
};

TEST_F(ReportPdfTest, SmallBookIsOnePageForEachReport) {
  Start(1, "100.000");
  Headers(0, 0);
  TypeThreeWire(2, false);
  Close("103.185");
  const std::string pdf = Path("small.pdf");
  QString error;
  ASSERT_TRUE(
      ExportLevelRunPdf(book, heading, QString::fromStdString(pdf), QPageSize(QPageSize::Letter), &error))
      << error.toStdString();

  // Two pages are expected because the detail report and the summary report each fit on one page
  // and each starts its own page.
  ASSERT_EQ(Pages(pdf), 2);
  const std::string detail = PageText(pdf, 1);
  EXPECT_NE(detail.find("File: canal.vot 14/03/2025 09:30:00 English NGVD29"), std::string::npos) << detail;
  EXPECT_NE(detail.find("B.M. 3-WIRE MEAN HI 3-WIRE MEAN ELEV ELEV ADJ"), std::string::npos);
  EXPECT_NE(detail.find("TP1 5.760 5.760 106.910 3.720 3.720 101.150 0.003 101.153"), std::string::npos)
      << detail;
  EXPECT_NE(detail.find("Elev= 103.185 Closure= -0.005 Allow err="), std::string::npos);
  const std::string summary = PageText(pdf, 2);
  EXPECT_NE(summary.find("B.M. ADJ ELEV DIST COMMENTS"), std::string::npos) << summary;
  EXPECT_NE(summary.find("TP2 103.185 204.000"), std::string::npos) << summary;
}

// A run of many pages: every station once, each later page under the
// column heading.
TEST_F(ReportPdfTest, LongRunBreaksUnderRepeatedHeadings) {
  Start(1, "100.000");
  TypeThreeWire(80, false);
  const std::string pdf = Path("long.pdf");
  ASSERT_TRUE(ExportLevelRunPdf(book, heading, QString::fromStdString(pdf), QPageSize(QPageSize::Letter)));
  const int pages = Pages(pdf);
  ASSERT_GT(pages, 4);

  std::string detail;
  int detailPages = 0;
  for (int p = 1; p <= pages; ++p) {
    const std::string text = PageText(pdf, p);
    // Detail pages come first, so the first page without the detail column heading is taken as the
    // start of the summary and ends the scan.
    if (text.find("3-WIRE") == std::string::npos) break;
    ++detailPages;
    if (p > 1) {
      EXPECT_EQ(text.find("File: "), std::string::npos);
      // rfind at position 0 returning 0 means the page text begins with the rule followed by the
      // detail column heading.
      EXPECT_EQ(text.rfind(std::string(87, '=') + "\nB.M. 3-WIRE", 0), 0u) << "page " << p;
    }
    detail += text;
  }
  ASSERT_GT(detailPages, 2);
  for (int tp = 1; tp <= 80; ++tp) {
    // The leading newline and trailing space make the name match only at the start of a line and
    // stop TP1 matching TP10 to TP80. The second find, from just past the first hit, proves the
    // name occurs once.
    const std::string name = "\nTP" + std::to_string(tp) + " ";
    const std::size_t at = detail.find(name);
    EXPECT_NE(at, std::string::npos) << name;
    EXPECT_EQ(detail.find(name, at + 1), std::string::npos) << name;
  }
}

// Printing to a file would let the summary job replace the detail job's file.
TEST_F(ReportPdfTest, PrintingToAFileKeepsBothReports) {
  Start(1, "100.000");
  TypeThreeWire(2, false);
  const std::string pdf = Path("printed.pdf");
  // Both jobs go to one QPrinter that writes one PDF file. Two pages, detail first, show the
  // second job added to the file rather than replacing it.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  DialogReportPrinter jobs(book, printer, heading, nullptr);
  ASSERT_TRUE(jobs.PrintJob(ReportMode::kDetail));
  ASSERT_TRUE(jobs.PrintJob(ReportMode::kSummary));
  ASSERT_EQ(Pages(pdf), 2);
  EXPECT_NE(PageText(pdf, 1).find("3-WIRE"), std::string::npos);
  EXPECT_NE(PageText(pdf, 2).find("COMMENTS"), std::string::npos);
}

TEST_F(ReportPdfTest, UnwritablePathIsRefused) {
  QString error;
  // The folders in this path do not exist, so the export must return false and fill in the error
  // text.
  EXPECT_FALSE(ExportLevelRunPdf(book, heading, QString::fromStdString(Path("no/such/folder/x.pdf")),
                                 QPageSize(QPageSize::Letter), &error));
  EXPECT_FALSE(error.isEmpty());
}

// The report's columns are padded with spaces, so they only line up in a fixed-pitch font.
TEST(ReportFont, IsFixedPitch) { EXPECT_TRUE(QFontInfo(ReportFont()).fixedPitch()); }

}  // namespace
}  // namespace kemvot::testing

int main(int argc, char** argv) {
  // Listing the tests at build time has no screen either.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application object must exist before any QFontInfo or QPrinter is used by the tests.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
