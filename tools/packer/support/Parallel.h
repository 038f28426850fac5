#pragma once

#include <functional>

namespace brisquel::packer {

// Calls work(0) to work(count - 1) on up to `jobs` threads. The first exception stops the rest and is thrown here.
void ForEachInParallel(size_t count, unsigned jobs, const std::function<void(size_t)>& work);

}  // namespace brisquel::packer
