#include <cstdio>

int main() {
  std::puts("Tindlers: the game scene is not assembled yet.");
  return 0;
}
