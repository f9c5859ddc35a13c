// The command line: the game takes no arguments, and answers only --help and
// --version without opening a window.
#pragma once

#include <string>
#include <vector>

#include "app.h"

namespace app {

// The program's version, as the build names it.
const char* version();

struct Invocation {
  enum Kind { Play, Help, Version, Refused } kind = Play;
  // Help and version go to standard output, a refusal to standard error.
  std::string text;
  int exitCode() const { return kind == Refused ? 2 : 0; }
};

// `args` without the program's own name; `env` names the folder the help mentions.
Invocation readArguments(const std::vector<std::string>& args, const Env& env);

}  // namespace app
