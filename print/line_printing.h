#pragma once
// Lines of text painted in the report's font on any paged paint device.

#include <QPagedPaintDevice>
#include <string>
#include <vector>

namespace kemvot {

// False when the painter could not be begun or finished on `device`.
bool PaintLines(const std::vector<std::string>& lines, QPagedPaintDevice& device);

}  // namespace kemvot
