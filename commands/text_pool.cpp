/*
 * Keeps one copy of each equal text in buckets keyed by its hash. The entries are weak, so a text
 * lives only while some holder keeps its pointer. Intern and Bytes both sweep out expired entries
 * as they pass them.
 */
#include "commands/text_pool.h"

#include <functional>

namespace kemvot {

SharedText TextPool::Intern(std::string text) {
  const std::size_t hash = std::hash<std::string>{}(text);
  // Different texts can share a hash, so each live entry in the bucket is compared in full.
  auto [it, end] = texts_.equal_range(hash);
  while (it != end) {
    if (SharedText held = it->second.lock()) {
      if (*held == text) return held;
      ++it;
    } else {
      it = texts_.erase(it);
    }
  }
  text.shrink_to_fit();  // kept long: no room left for growing
  SharedText made = std::make_shared<const std::string>(std::move(text));
  texts_.emplace(hash, made);
  return made;
}

std::size_t TextPool::Bytes() {
  std::size_t bytes = 0;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (SharedText held = it->second.lock()) {
      // Capacity is counted, not size; Intern shrinks each text before keeping it.
      bytes += held->capacity();
      ++it;
    } else {
      it = texts_.erase(it);
    }
  }
  return bytes;
}

}  // namespace kemvot
