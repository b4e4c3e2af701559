// Types readings into a book with a recovery copy until it is killed, and
// tells on standard output how many readings were accepted so far.
// Arguments: the copy folders, joined by ':', first choice first; then,
// optionally, the data file the book belongs to.
#include <unistd.h>

#include <string>
#include <vector>

#include "commands/entry_commands.h"
#include "tests/commands/recovery_sequence.h"

int main(int argc, char** argv) {
  using namespace kemvot;
  if (argc != 2 && argc != 3) return 2;
  std::vector<std::string> folders;
  std::string all = argv[1];
  for (std::size_t start = 0, end; start <= all.size(); start = end + 1) {
    end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    folders.push_back(all.substr(start, end - start));
  }
  const std::string dataFile = argc == 3 ? argv[2] : "";
  NullBookWindow window;
  FieldBook book(window);
  book.SetStartElevText("100");
  book.DeallocateLabels();
  RecoveryCopy recovery(folders);
  for (int n = 0;; ++n) {
    if (!EnterReading(book, &recovery, dataFile, testing::HarnessReading(n))) return 1;
    if ((n + 1) % testing::kHarnessSnapshotEvery == 0) KeepRecoveryCopy(book, &recovery, dataFile);
    const std::string accepted = std::to_string(n + 1) + "\n";
    if (::write(1, accepted.data(), accepted.size()) < 0) return 1;
  }
}
