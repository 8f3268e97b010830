// ormix-from-sql SQL OUT: writes the engine model that the host would make of an SQL file
// (see HostTables.h) as a model file; the build makes the model templates with it.
#include <cstdio>

#include "HostTables.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ormix-from-sql SQL OUT\n");
    return 2;
  }
  try {
    Ref<IOrmixEngine> engine = HostEngine();
    THostModelFile file = ModelFromSQLFile(engine.get(), argv[1]);
    engine->GetModelSaver()->SaveToFile(argv[2], file.Model.get(), 1, 1);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ormix-from-sql: %s\n", e.what());
    return 1;
  }
  return 0;
}
