#include "bench/Tour.h"

#include <fstream>
#include <string>

#include "driver/Journey.h"

namespace brisquel {

void VisitMenus(Journey& game) {
  for (const std::string_view menu : kMenus) game.GoToScene(menu);
}

double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace brisquel
