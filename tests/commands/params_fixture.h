#pragma once
// A field book with its parameters dialog, its settings file and its data
// folder in a fresh temporary folder.

#include <string>

#include "commands/params_dialog.h"
#include "tests/book_fixture.h"
#include "tests/io/temp_folder.h"

namespace kemvot::testing {

class ParamsFixture : public BookFixture {
 protected:
  TempFolder dir;
  std::string fileName;
  ParamsDialog dlg{book, fileName, {dir.File("LEVEL.INI"), dir.Path().string()}};

  // The dialog as New Run opens it.
  void ShowNewRun() {
    dlg.NewRunMode = true;
    dlg.FormShow();
    dlg.FormActivate();
  }
  // The dialog as "Modify level params..." opens it.
  void ShowModify() {
    dlg.ShowCurrentValues = true;
    dlg.NewRunMode = false;
    dlg.FormShow();
    dlg.FormActivate();
  }
  void ShowNewRunFilled(const char* name = "RUN1", const char* start = "100") {
    ShowNewRun();
    dlg.edFileName = name;
    dlg.edStartElev = start;
  }
};

}  // namespace kemvot::testing
