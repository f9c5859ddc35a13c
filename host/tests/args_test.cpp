// The command line: only --help and --version are answered, anything else refused.
#include <gtest/gtest.h>

#include "args.h"

namespace {

using app::Invocation;

// One table drives the argument reader: each case gives the arguments, the expected kind and the
// expected text, and the exit code is checked against the kind. This lookup knows only the cache
// folder, which fixes the data path in the help text whatever the session's environment.
const char* env(const char* name) { return std::string(name) == "XDG_CACHE_HOME" ? "/home/anna/.cache" : nullptr; }

struct Case {
  std::vector<std::string> args;
  Invocation::Kind kind;
  std::string text;  // expected text, or a part of it for the help
};

class Arguments : public testing::TestWithParam<Case> {};

TEST_P(Arguments, AreAnsweredInGerman) {
  const Invocation call = app::readArguments(GetParam().args, env);
  EXPECT_EQ(call.kind, GetParam().kind);
  // Help is matched by a part, so two cases can each check one line of it; other texts must match
  // whole.
  if (GetParam().kind == Invocation::Help) EXPECT_NE(call.text.find(GetParam().text), std::string::npos) << call.text;
  else EXPECT_EQ(call.text, GetParam().text);
  EXPECT_EQ(call.exitCode(), GetParam().kind == Invocation::Refused ? 2 : 0);
}

// It begins with the closing quotation mark, so a case appends it directly to the refused
// argument.
const std::string TAIL = "“. Das Spiel nimmt keine Argumente; „solvanei --help“ zeigt, was es gibt.\n";

// Control characters come back as question marks: ESC and the newline in the last case turn into
// "x?[31m?".
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Arguments,
    testing::Values(
        Case{{}, Invocation::Play, ""},
        Case{{"--version"}, Invocation::Version, "Solvanei " SOLVANEI_VERSION "\n"},
        Case{{"--help"}, Invocation::Help, "Aufruf: solvanei [--help | --version]\n"},
        Case{{"--help"}, Invocation::Help, "Spielstände und Einstellungen: /home/anna/.cache/Solvanei/Daten\n"},
        Case{{"-h"}, Invocation::Refused, "solvanei: unbekanntes Argument „-h" + TAIL},
        Case{{"spiel.json"}, Invocation::Refused, "solvanei: unbekanntes Argument „spiel.json" + TAIL},
        Case{{""}, Invocation::Refused, "solvanei: unbekanntes Argument „" + TAIL},
        Case{{"--version", "--help"}, Invocation::Refused, "solvanei: überzähliges Argument „--help" + TAIL},
        Case{{"x\x1b[31m\n"}, Invocation::Refused, "solvanei: unbekanntes Argument „x?[31m?" + TAIL}));

}  // namespace
