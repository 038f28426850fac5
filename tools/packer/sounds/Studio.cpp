/*
 * Gives outside programs a temporary folder of their own and passes waves to and from them as raw
 * float files. Process writes the input, runs sox and loads the result into memory, so the next
 * call may overwrite the same two files. It always returns one channel; Export keeps the channels
 * of the wave it is given.
 */
#include "packer/sounds/Studio.h"

#include <cstring>

#include "packer/support/Files.h"
#include "packer/support/Program.h"

namespace brisquel::packer {
namespace {

namespace fs = std::filesystem;

constexpr char kInput[] = "in.raw";
constexpr char kResult[] = "out.raw";

// Raw files have no header, so sox has to be told the format. It must match what AsInput writes
// and Load reads: 32-bit floats at the common rate.
Command RawFile(const std::string& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(channels), file};
}

}  // namespace

Studio::Studio() : _folder(CreateUniqueFolder(fs::temp_directory_path() / "brisquel-studio")) {}

Studio::~Studio() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which in a destructor
  // would end the program.
  fs::remove_all(_folder, ignored);
}

void Studio::Write(const std::string& file, std::string_view bytes) const {
  WriteFile(_folder / file, bytes);
}

std::string Studio::Run(Command command) const {
  return RunProgram(_folder, std::move(command));
}

Wave Studio::Load(const std::string& file, int channels) const {
  std::string bytes = ReadFile(_folder / file);
  // Bytes left over after the last whole float are dropped, so a file of 3 bytes counts as empty.
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (wave.samples.empty()) throw std::runtime_error("it has no length");
  std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

Wave Studio::Process(const Command& input, const Command& effects) const {
  Sox({input, RawFile(kResult, 1), effects});
  return Load(kResult, 1);
}

Wave Studio::Process(const Wave& wave, const Command& effects) const {
  return Process(AsInput(wave), effects);
}

void Studio::Export(const Wave& wave, const Command& options, const fs::path& file) const {
  // Programs run in the studio's folder, where a relative path would lead to the wrong place.
  Sox({AsInput(wave), options, {fs::absolute(file)}});
}

Command Studio::AsInput(const Wave& wave) const {
  Write(kInput, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
  return RawFile(kInput, wave.channels);
}

void Studio::Sox(std::initializer_list<Command> arguments) const {
  // Repeatable noise and no dither: the same recipe gives the same bytes.
  Command command{"sox", "-R", "-D"};
  // The order matters to sox: options apply to the file that follows them, and effects come after
  // the output.
  for (const Command& words : arguments) command.insert(command.end(), words.begin(), words.end());
  Run(command);
}

}  // namespace brisquel::packer
