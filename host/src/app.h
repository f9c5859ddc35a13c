// The portable half of the host: where the game lives on disk, writing the page
// there, the page's URL and the texts of the fatal start failures. No window here.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace app {

inline constexpr const char* TITLE = "Solvanei";
inline constexpr int WIDTH = 1440;
inline constexpr int HEIGHT = 900;

// Reads one environment variable; null when it is not defined.
using Env = std::function<const char*(const char*)>;
const char* systemEnv(const char* name);

// The user's cache folder, or the temporary folder when none can be named.
std::filesystem::path baseFolder(const Env& env);
// Solvanei inside the base folder.
std::filesystem::path gameFolder(const Env& env);
inline std::filesystem::path pageFile(const std::filesystem::path& game) { return game / "spiel.html"; }
inline std::filesystem::path dataFolder(const std::filesystem::path& game) { return game / "Daten"; }

// Creates the folder and every missing parent with the bits 0755; false on failure.
bool createFolder(const std::filesystem::path& folder);
// Writes the page unchanged, creating or truncating the file (0644); false on failure.
bool writePage(const std::filesystem::path& file, std::string_view page);

// file:// URL of an absolute path; every byte outside the unreserved characters
// and "/" is percent-encoded.
std::string fileUrl(const std::filesystem::path& file);

// The page this program carries.
std::string_view gamePage();

// Texts of the fatal start failures.
std::string pageFolderMessage(const std::filesystem::path& game);
inline constexpr const char* WEBVIEW2_MISSING =
    "Windows fehlt die WebView2-Laufzeit von Microsoft. Sie gehört zu Windows 11 und wird mit "
    "Microsoft Edge installiert.";
inline constexpr const char* WEBKITGTK_MISSING =
    "Die WebKitGTK-Laufzeit fehlt oder lässt sich nicht starten. Bitte das Paket "
    "libwebkit2gtk-4.1-0 installieren.";
// No display to open the window on: none named, or the one named does not answer
// (gone, or closed to this user).
std::string noDisplayMessage(const Env& env);

}  // namespace app
