#pragma once

#include "core/data/format/authoring_folder.h"

namespace Data {

// Makes the level database of a data set, giving every entry its save key. Throws a FormatError with a line
// "file: reason" for each level that is missing or unsound.
Root CompileDatabase(const AuthoringFolder& folder);

}  // namespace Data
