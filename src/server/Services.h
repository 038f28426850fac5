/*
 * Groups the state behind every request: options, tables and tokens stay const, while the store,
 * random source and sign-up limit can change.
 */
#pragma once

#include "server/ServerOptions.h"
#include "server/auth/SignUpLimit.h"
#include "server/auth/Tokens.h"
#include "server/data/Random.h"
#include "server/data/Tables.h"
#include "server/store/Store.h"

namespace brisquel::server {

// What all requests share.
struct Services {
  const ServerOptions options;
  const Tables tables;
  Store store;
  const Tokens tokens;
  Random random;
  SignUpLimit signUps;
};

}  // namespace brisquel::server
