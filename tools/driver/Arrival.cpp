#include "driver/Driver.h"

namespace brisquel {

void Driver::GoHome() {
  WaitFor("MainMenu");
}

}  // namespace brisquel
