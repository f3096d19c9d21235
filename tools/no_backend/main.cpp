// Stands in for the desktop program on systems without a desktop backend.
#include <cstdio>

int main() {
  std::fputs("dunkadoo: this build has no desktop backend; try dunkadoo-sim\n", stderr);
  return 1;
}
