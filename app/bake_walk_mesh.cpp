// bake-walk-mesh FOLDER: bakes the school's walk mesh into FOLDER/school.walkmesh at build time,
// so that the game's first start finds it ready beside the program.

#include <iostream>

#include "content/school/scene.h"
#include "engine/core/data_error.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bake-walk-mesh FOLDER\n";
    return 2;
  }
  try {
    content::school::load_walk_mesh(argv[1]);
  } catch (const engine::DataError& e) {
    std::cerr << "bake-walk-mesh: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
