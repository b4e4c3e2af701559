#pragma once
// Which files the window's level runs are saved to.

#include <string>

namespace kemvot {

struct DataFileNames {
  // The run's own file: Save writes it and the window's caption names it.
  // New Run names it after the run (`RunName` + ".vot"), Open and Save As
  // after the file opened or written.
  std::string FileName;
  // The file last chosen with Save As (or in the save-before-discard
  // prompt); empty until one is chosen. The prompt writes this file.
  std::string SaveAsName;
  // The file last chosen in the open dialog.
  std::string OpenName;
  // A file loaded only in part, and the first of its lines that was left
  // out: writing the book over it would lose that line and all after it.
  std::string PartlyLoaded;
  int FirstLineLeftOut = 0;
};

}  // namespace kemvot
