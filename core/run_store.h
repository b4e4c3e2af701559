#pragma once
// The 50 run records of the book and which one is current. Page numbers
// across the book are derived from the runs, never counted separately.

#include <array>

#include "core/level_run.h"

namespace kemvot {

inline constexpr int kMaxRuns = 50;

class RunStore {
 public:
  RunStore() = default;
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;

  TLevelRun& LevelRuns(int n) { return runs_.at(static_cast<std::size_t>(n - 1)); }
  const TLevelRun& LevelRuns(int n) const { return runs_.at(static_cast<std::size_t>(n - 1)); }
  TLevelRun& CurRun() { return LevelRuns(RunIndex_); }
  const TLevelRun& CurRun() const { return LevelRuns(RunIndex_); }

  int RunIndex() const { return RunIndex_; }
  int RunCount() const { return RunCount_; }
  // Makes run n (1..RunCount) current.
  void SelectRun(int n);
  void SetRunCount(int n);

  // The shown page counted through all runs of the book, and the page total.
  int CurrentPageNo() const;
  int PageCount() const;

 private:
  std::array<TLevelRun, kMaxRuns> runs_;
  int RunIndex_ = 1;
  int RunCount_ = 1;
};

}  // namespace kemvot
