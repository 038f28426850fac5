#include "server/data/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace brisquel::server {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  std::ifstream input(file, std::ios::binary);
  if (!input || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << input.rdbuf();
  return std::move(bytes).str();
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes, IfPresent ifPresent) {
  std::string aside = file.string() + ".XXXXXX";
  const int output = mkstemp(aside.data());
  if (output < 0) throw std::system_error(errno, std::generic_category(), file);

  const auto place = [&] {
    if (ifPresent == IfPresent::kReplace) return rename(aside.c_str(), file.c_str()) == 0;
    return link(aside.c_str(), file.c_str()) == 0 || errno == EEXIST;
  };
  const bool done = write(output, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(output) == 0 && place();
  const int error = errno;
  close(output);
  unlink(aside.c_str());
  if (!done) throw std::system_error(error, std::generic_category(), file);
}

}  // namespace brisquel::server
