/*
 * Turns a step's count into a bar fill and a percent rounded down, so 1 of 3 shows 33%; total must
 * not be 0.
 */
#include "data/import/Import.h"

namespace brisquel {

void ImportProgress::Show(size_t done, size_t total) const {
  if (!downloadBar || !downloadProgressText) return;
  downloadBar->SetFillAmount(static_cast<float>(done) / static_cast<float>(total));
  downloadProgressText->SetText(fmt::format("{}%", done * 100 / total));
}

}  // namespace brisquel
