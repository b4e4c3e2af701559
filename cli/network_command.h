#pragma once
// kemvot-cli network: the least-squares adjustment of the runs of one or more books.

#include <string>
#include <vector>

namespace kemvot {

// A macro, so the tool's usage text takes the line as a literal.
#define KEMVOT_NETWORK_USAGE \
  "kemvot-cli network [--fix NAME=ELEVATION]... [--weight distance|setups] [--sigma S] FILE.VOT..."

// Runs the command on the arguments after "network"; returns the exit status
// (2 for bad usage, after the usage line).
int NetworkCommand(const std::vector<std::string>& args);

}  // namespace kemvot
