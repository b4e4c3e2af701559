#pragma once
// Temporary files beside the file they will replace (POSIX).

#include <sys/types.h>

#include <optional>
#include <string>

namespace kemvot {

// A new file in `folder` under a short fresh name (".kv-XXXXXX.tmp", so it
// fits beside a file whose own name is near the longest allowed), created
// exclusively with exactly the permission bits `keep` (never wider, whatever
// the umask) or, without them, the bits the umask gives any new file. Names
// left by an earlier crash are passed over. Returns the open descriptor,
// which holds a lock on the file while it is open, and sets `path`; -1 (with
// errno) when no file could be made.
int CreateTemporaryFile(const std::string& folder, std::optional<mode_t> keep, std::string& path);

// Removes the temporaries in `folder` that a program killed while saving left
// behind: ours by name and owner, and locked by no open descriptor.
void RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace kemvot
