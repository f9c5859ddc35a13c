// Folders, the page file and its URL, for every system the host runs on.
#include "app.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace app {
namespace {

// A set variable that names an absolute path; relative ones are ignored, as the
// cache folder must not move with the working directory.
bool absoluteVar(const Env& env, const char* name, fs::path& out) {
  const char* value = env(name);
  // An empty value counts like a missing one. On every false return `out` stays untouched, so
  // callers can try the next variable with the same path.
  if (!value || !*value) return false;
  fs::path p = fs::u8path(value);
  if (!p.is_absolute()) return false;
  out = p;
  return true;
}

}  // namespace

const char* systemEnv(const char* name) { return std::getenv(name); }

fs::path baseFolder(const Env& env) {
  fs::path p;
#ifdef _WIN32
  if (absoluteVar(env, "LocalAppData", p)) return p;
  if (absoluteVar(env, "TMP", p) || absoluteVar(env, "TEMP", p)) return p;
  return fs::u8path("C:\\Windows\\Temp");
#else
  if (absoluteVar(env, "XDG_CACHE_HOME", p)) return p;
  // HOME is the user's folder rather than a cache, hence the extra step: "/home/u" gives
  // "/home/u/.cache". The other variables are used as they stand.
  if (absoluteVar(env, "HOME", p)) return p / ".cache";
  if (absoluteVar(env, "TMPDIR", p)) return p;
  return "/tmp";
#endif
}

fs::path gameFolder(const Env& env) { return baseFolder(env) / "Solvanei"; }

bool createFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  // Climbs until a parent already exists, then creates the folders from the top down. A root is
  // its own parent and a one-part relative path has an empty one; both end the climb.
  const fs::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder && !createFolder(parent)) return false;
  // False also when the folder has appeared since the check above, for instance through a second
  // start, so what is on disk now decides.
  if (!fs::create_directory(folder, ec)) return fs::is_directory(folder, ec);
  // Set explicitly because the umask may have removed bits at creation. Folders that existed
  // before keep theirs, and a failure here is not reported.
  fs::permissions(folder, fs::perms(0755), fs::perm_options::replace, ec);
  return true;
}

bool writePage(const fs::path& file, std::string_view page) {
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(page.data(), static_cast<std::streamsize>(page.size()));
    // Buffered bytes may reach the disk only on closing, so an error such as a full disk can first
    // show in the check after it.
    out.close();
    if (!out) return false;
  }
  std::error_code ec;
  fs::permissions(file, fs::perms(0644), fs::perm_options::replace, ec);
  return true;
}

std::string fileUrl(const fs::path& file) {
  static const char HEX[] = "0123456789ABCDEF";
  const std::string path = file.generic_u8string();
  std::string url = "file://";
  size_t i = 0;
  // A drive letter ("C:/…") keeps its colon, as file URLs write it.
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    url += '/';
    url.append(path, 0, 2);
    i = 2;
  }
  for (; i < path.size(); ++i) {
    // Unsigned, as a negative char would make the shift below index before the start of HEX.
    const unsigned char c = static_cast<unsigned char>(path[i]);
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (keep) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High half first: "ä" is the bytes C3 A4 in UTF-8 and becomes "%C3%A4".
      url += HEX[c >> 4];
      url += HEX[c & 15];
    }
  }
  return url;
}

std::string pageFolderMessage(const fs::path& game) {
  return "Der Spielordner lässt sich nicht beschreiben:\n" + game.u8string();
}

std::string noDisplayMessage(const Env& env) {
  std::string named;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = env(name);
    if (!value || !*value) continue;
    if (!named.empty()) named += ", ";
    named += std::string(name) + "=" + value;
  }
  if (named.empty())
    return "Es gibt keine grafische Oberfläche, auf der sich das Spielfenster öffnen ließe "
           "(DISPLAY oder WAYLAND_DISPLAY fehlt).";
  return "Die grafische Oberfläche lässt sich nicht öffnen (" + named +
         "), so kann das Spielfenster nicht erscheinen.";
}

}  // namespace app
