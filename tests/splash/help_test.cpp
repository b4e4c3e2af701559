/*
 * Drives the help window and contact text through their accessors. ShowHelp gives no handle back,
 * so OpenHelpWindow scans the visible top-level widgets for the window it opened, and a second
 * call must return that same window. The other tests build a HelpWindow directly to check topic
 * scrolling and find with wrap-around, and check that the contact text holds a maker name and an
 * address.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "ui/help/contact.h"
#include "ui/help/help_window.h"

namespace kemvot {
namespace {

// Returns the first visible HelpWindow among the top-level widgets, or null when none is open.
HelpWindow* OpenHelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) return help;
  return nullptr;
}

TEST(Help, OpensTheBundledManualWithItsContents) {
  ShowHelp(nullptr);
  HelpWindow* help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->Browser()->toPlainText().contains("Three-wire leveling"));
  QStringList topics;
  for (int i = 0; i < help->Contents()->count(); ++i) topics << help->Contents()->item(i)->text();
  for (const char* topic :
       {"Starting a run", "Single-wire leveling", "Keys", "Closing and adjusting a run",
        "Inserting and deleting readings", "Holding a turning point", "Files", "The report"})
    EXPECT_TRUE(topics.contains(topic)) << topic;

  // A second call brings the same window forward instead of opening another.
  ShowHelp(nullptr);
  EXPECT_EQ(OpenHelpWindow(), help);
  help->close();
}

TEST(Help, ContentsScrollToTheirTopic) {
  HelpWindow help;
  // A 300-pixel height leaves the manual taller than the view, so the scroll bar has room to move
  // when a later topic is shown.
  help.resize(700, 300);
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  const QList<QListWidgetItem*> files = help.Contents()->findItems("Files", Qt::MatchExactly);
  ASSERT_EQ(files.size(), 1);
  help.ShowTopic(help.Contents()->row(files.first()));
  EXPECT_GT(help.Browser()->verticalScrollBar()->value(), 0);
  help.ShowTopic(0);
  EXPECT_EQ(help.Browser()->verticalScrollBar()->value(), 0);
}

TEST(Help, FindsTextAndGoesOnFromTheTop) {
  HelpWindow help;
  EXPECT_TRUE(help.Find("LEVEL.INI"));
  EXPECT_EQ(help.Browser()->textCursor().selectedText(), "LEVEL.INI");
  const int first = help.Browser()->textCursor().position();
  int seen = 1;
  while (help.Find("LEVEL.INI") && help.Browser()->textCursor().position() != first && seen < 50) ++seen;
  EXPECT_GT(seen, 1);
  EXPECT_EQ(help.Browser()->textCursor().position(), first);  // came round again

  // Typing in the find field and pressing Return searches the same way as calling Find.
  QTest::keyClicks(help.FindField(), "Page Down");
  QTest::keyClick(help.FindField(), Qt::Key_Return);
  EXPECT_EQ(help.Browser()->textCursor().selectedText(), "Page Down");

  EXPECT_FALSE(help.Find("theodolite"));
  EXPECT_EQ(help.FindStatus(), "Not found");
}

TEST(Contact, NamesTheMakerAndAnAddress) {
  const QString text = ContactText();
  EXPECT_TRUE(text.contains("KEM Software"));
  EXPECT_TRUE(text.contains(QRegularExpression(R"(\b[\w.]+@[\w.]+\.\w+\b)")));
}

}  // namespace
}  // namespace kemvot
