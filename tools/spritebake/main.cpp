// spritebake SOURCE_DIR SHEET_NAME OUT_DIR: bakes one sprite sheet (see sprite_baker.h).
#include <cstdio>

#include "tools/spritebake/sprite_baker.h"

// Passes its three arguments straight to BakeSheet. Exits with 2 on a wrong argument count, 1 when
// the bake reports an error, and 0 after printing the atlas size.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: spritebake SOURCE_DIR SHEET_NAME OUT_DIR\n");
    return 2;
  }
  spritebake::BakeResult r = spritebake::BakeSheet(argv[1], argv[2], argv[3]);
  if (!r.ok) {
    std::fprintf(stderr, "spritebake: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("spritebake: %s: %d sprites, %dx%d\n", argv[2], r.sprites, r.width, r.height);
  return 0;
}
