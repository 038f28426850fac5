#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/sounds/Wave.h"

namespace brisquel::packer {

using Command = std::vector<std::string>;

// A scratch folder in which the sound programs pass files to each other.
class Studio {
 public:
  Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  void Write(const std::string& file, std::string_view bytes) const;
  std::string Run(Command command) const;
  // Reads a file of raw floats.
  Wave Load(const std::string& file, int channels) const;

  // The mono result of sox effects, on an input given as sox's arguments or on a wave.
  Wave Process(const Command& input, const Command& effects) const;
  Wave Process(const Wave& wave, const Command& effects) const;
  // The file's extension chooses the format.
  void Export(const Wave& wave, const Command& options, const std::filesystem::path& file) const;

 private:
  Command AsInput(const Wave& wave) const;
  void Sox(std::initializer_list<Command> arguments) const;

  std::filesystem::path _folder;
};

}  // namespace brisquel::packer
