// Types readings into a book with a recovery copy until it is killed, and
// tells on standard output how many readings were accepted so far.
#include <unistd.h>

#include <string>

#include "commands/entry_commands.h"
#include "tests/commands/recovery_sequence.h"

int main(int argc, char** argv) {
  using namespace kemvot;
  if (argc != 2) return 2;
  NullBookWindow window;
  FieldBook book(window);
  book.SetStartElevText("100");
  book.DeallocateLabels();
  RecoveryCopy recovery(argv[1]);
  for (int n = 0;; ++n) {
    if (!EnterReading(book, &recovery, "", testing::HarnessReading(n))) return 1;
    if ((n + 1) % testing::kHarnessSnapshotEvery == 0) KeepRecoveryCopy(book, &recovery, "");
    const std::string accepted = std::to_string(n + 1) + "\n";
    if (::write(1, accepted.data(), accepted.size()) < 0) return 1;
  }
}
