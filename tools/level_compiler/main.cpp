// Turns the authoring files of a data set into the level database that the game loads.

#include <iostream>

#include "core/data/format/data_builder.h"
#include "core/data/format/database_compiler.h"
#include "core/data/format/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: level_compiler DATA_FOLDER DATA_SET OUTPUT_FILE\n";
    return 2;
  }
  try {
    const Data::Root root = Data::CompileDatabase(Data::AuthoringFolder(argv[1], argv[2]));
    Data::WriteWholeFile(argv[3], DataBuilder::Serialize(root));
  } catch (const Data::FormatError& error) {
    std::cerr << "level_compiler: error: the levels are refused\n" << error.what() << '\n';
    return 1;
  }
}
