#pragma once

#include "server/ServerOptions.h"

namespace brisquel {

// A server that starts in milliseconds and repeats its draws: shared secrets, no fsync, a fixed seed.
inline server::ServerOptions TestServerOptions(const std::filesystem::path& dataFolder) {
  return {
      .dataFolder = dataFolder, .secretsFolder = server::ProgramFolder() / "test-secrets", .seed = 1, .durable = false};
}

}  // namespace brisquel
