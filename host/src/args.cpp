// Answers to the command line, in German like the game.
#include "args.h"

namespace app {
namespace {

// An argument shown back to the player: control bytes would move the terminal's
// cursor or change its colours, so they show as "?".
std::string shown(const std::string& arg) {
  std::string out;
  for (char c : arg) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
  return out;
}

std::string help(const Env& env) {
  return std::string("Aufruf: solvanei [--help | --version]\n\n") +
         "Solvanei, ein rundenbasiertes Strategiespiel: eine neue Welt besiedeln, von 1492 bis\n"
         "zur Unabhängigkeit. Ohne Argument öffnet sich das Spielfenster; läuft das Spiel schon,\n"
         "kommt sein Fenster nach vorn.\n\n"
         "  --help     zeigt diese Hilfe\n"
         "  --version  zeigt die Version\n\n"
         "Spielstände und Einstellungen: " +
         dataFolder(gameFolder(env)).u8string() + "\n";
}

}  // namespace

const char* version() { return SOLVANEI_VERSION; }

Invocation readArguments(const std::vector<std::string>& args, const Env& env) {
  if (args.empty()) return {};
  const std::string& first = args[0];
  const bool known = first == "--help" || first == "--version";
  if (known && args.size() == 1) {
    if (first == "--help") return {Invocation::Help, help(env)};
    return {Invocation::Version, std::string(TITLE) + " " + version() + "\n"};
  }
  const std::string& wrong = known ? args[1] : first;
  return {Invocation::Refused, std::string("solvanei: ") + (known ? "überzähliges" : "unbekanntes") +
                                   " Argument „" + shown(wrong) +
                                   "“. Das Spiel nimmt keine Argumente; „solvanei --help“ zeigt, was es "
                                   "gibt.\n"};
}

}  // namespace app
