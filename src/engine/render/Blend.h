#pragma once

namespace brisquel {

enum class Blend { Normal, Add };

}  // namespace brisquel
