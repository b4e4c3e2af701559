#pragma once
// Texts kept once however many holders share them: the steps of the undo
// history hold the same run texts again and again.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace kemvot {

using SharedText = std::shared_ptr<const std::string>;

class TextPool {
 public:
  // The pool's copy of a text equal to `text`, made when there is none.
  SharedText Intern(std::string text);
  // The bytes of the texts still held by someone.
  std::size_t Bytes();

 private:
  std::unordered_multimap<std::size_t, std::weak_ptr<const std::string>> texts_;
};

}  // namespace kemvot
