// Placeholder until the font table generator lands.
#include <fstream>
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::ofstream(argv[2]) << "// empty\n";
  return 0;
}
