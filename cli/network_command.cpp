/*
 * Parses the network command's arguments into adjustment options and a list of files, loads each
 * file as a book, adjusts all the books together and writes the result table to standard output.
 * ParseNetworkArgs reports its first failure through `why`, which NetworkCommand turns into the
 * usage message. The exit status is 2 for bad usage, 1 for a load, adjustment or write failure,
 * and 0 otherwise.
 */
#include "cli/network_command.h"

#include <iostream>
#include <optional>

#include "commands/level_network.h"
#include "commands/network_table.h"
#include "core/number_text.h"

namespace kemvot {

namespace {

struct NetworkArgs {
  NetworkOptions options;
  std::vector<std::string> files;
};

std::optional<NetworkArgs> ParseNetworkArgs(const std::vector<std::string>& args, std::string& why) {
  NetworkArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option given last, with no value after it, skips its own branch and is refused as
    // unknown: {"--sigma"} gives "unknown option --sigma".
    const bool hasValue = i + 1 < args.size();
    if (a == "--fix" && hasValue) {
      const std::string& fix = args[++i];
      // The last "=" splits the text, so "A=B=12.5" fixes "A=B" at 12.5. An "=" in first place
      // leaves no name and is refused.
      const std::size_t eq = fix.rfind('=');
      long double elevation = 0;
      if (eq == std::string::npos || eq == 0 || !TryValueOf(fix.substr(eq + 1), elevation)) {
        why = "--fix takes NAME=ELEVATION, not " + fix;
        return std::nullopt;
      }
      parsed.options.holds.push_back({fix.substr(0, eq), elevation});
    } else if (a == "--weight" && hasValue) {
      const std::string& w = args[++i];
      if (w != "distance" && w != "setups") {
        why = "--weight takes distance or setups, not " + w;
        return std::nullopt;
      }
      parsed.options.weighting = w == "distance" ? NetworkWeighting::kDistance : NetworkWeighting::kSetups;
    } else if (a == "--sigma" && hasValue) {
      long double sigma = 0;
      // The negated comparison also refuses a value that compares false to everything, not only
      // zero and negatives.
      if (!TryValueOf(args[++i], sigma) || !(sigma > 0)) {
        why = "--sigma takes a number above zero, not " + args[i];
        return std::nullopt;
      }
      parsed.options.sigma = static_cast<double>(sigma);
    } else if (a.starts_with("-")) {
      why = "unknown option " + a;
      return std::nullopt;
    } else {
      parsed.files.push_back(a);
    }
  }
  if (parsed.files.empty()) {
    why = "no file given";
    return std::nullopt;
  }
  return parsed;
}

int Usage(const std::string& why) {
  std::cerr << "error: " << why << "\nusage: " << KEMVOT_NETWORK_USAGE << '\n';
  return 2;
}

}  // namespace

int NetworkCommand(const std::vector<std::string>& args) {
  std::string why;
  const std::optional<NetworkArgs> parsed = ParseNetworkArgs(args, why);
  if (!parsed) return Usage(why);
  std::vector<NetworkBook> books;
  for (const std::string& file : parsed->files) {
    std::optional<NetworkBook> book = LoadNetworkBook(file, why);
    if (!book) {
      std::cerr << "error: " << why << '\n';
      return 1;
    }
    // Lines the loader left out are only reported; the book is still adjusted.
    for (const std::string& message : book->leftOut) std::cerr << message << '\n';
    books.push_back(std::move(*book));
  }
  const NetworkOutcome outcome = AdjustNetwork(books, parsed->options);
  if (!outcome.adjustment) {
    // Only failures the adjustment marks as usage errors get exit status 2 and the usage line.
    if (outcome.usageError) return Usage(outcome.error);
    std::cerr << "error: " << outcome.error << '\n';
    return 1;
  }
  WriteNetworkTable(*outcome.adjustment, std::cout);
  // Flushing first lets a failed write show in the stream's state before success is reported.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "error: could not write the network\n";
    return 1;
  }
  return 0;
}

}  // namespace kemvot
