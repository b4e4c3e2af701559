/*
 * Range-checks run selection and run count, and numbers pages across the book by adding each
 * earlier run's EntryPage to the current run's shown page.
 */
#include "core/run_store.h"

#include <stdexcept>

namespace kemvot {

void RunStore::SelectRun(int n) {
  if (n < 1 || n > RunCount_) throw std::out_of_range("no such level run");
  RunIndex_ = n;
}

void RunStore::SetRunCount(int n) {
  if (n < 1 || n > kMaxRuns) throw std::out_of_range("a book holds 1 to 50 level runs");
  RunCount_ = n;
  // Keeps the current run inside a shrunken count.
  if (RunIndex_ > n) RunIndex_ = n;
}

int RunStore::CurrentPageNo() const {
  int n = 0;
  for (int i = 1; i < RunIndex_; ++i) n += LevelRuns(i).EntryPage;
  return n + CurRun().ShownPage;
}

int RunStore::PageCount() const {
  int n = 0;
  for (int i = 1; i <= RunCount_; ++i) n += LevelRuns(i).EntryPage;
  return n;
}

}  // namespace kemvot
