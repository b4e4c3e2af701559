#pragma once
// Which files the window's level runs are saved to.

#include <string>

namespace kemvot {

struct DataFileNames {
  // The run's own file: Save writes it. New Run names it after the run
  // (`RunName` + ".vot"), Open after the file opened.
  std::string FileName;
  // The file last chosen with Save As (or in the save-before-discard
  // prompt); empty until one is chosen. The prompt writes this file.
  std::string SaveAsName;
  // The file last chosen in the open dialog; a three-wire caption shows it.
  std::string OpenName;
};

}  // namespace kemvot
