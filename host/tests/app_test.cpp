// Where the game lives on disk: the folder choice with its fallbacks, creating the
// folder, and writing the page byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "app.h"
#include "scratch.h"

namespace fs = std::filesystem;

namespace {

// The functions under test get a made-up environment through a lookup built from a map, so the
// folder and message cases don't depend on the session's own variables. Two tables drive the
// parameterised tests, one for the folder choice and one for the text shown when no display opens.
// The tests that touch the disk work under a Scratch folder and tighten the umask around the call
// whose permission bits they check.
app::Env envOf(const std::map<std::string, std::string>& vars) {
  // The map is captured by copy, so the returned pointers stay valid after the caller's map is
  // gone, as long as this lookup lives.
  return [vars](const char* name) -> const char* {
    auto it = vars.find(name);
    // Unset gives null and empty gives "", so the tables can test the two apart.
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  stat(p.c_str(), &st);
  // The mask drops the file type, so a folder's 040755 compares as plain 0755.
  return st.st_mode & 07777;
}

struct FolderCase {
  const char* what;
  std::map<std::string, std::string> env;
  const char* game;
};

// GoogleTest finds this overload by argument type and prints the description for a failing case.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }

class GameFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(GameFolder, FollowsTheCacheFolderAndFallsBack) {
  EXPECT_EQ(app::gameFolder(envOf(GetParam().env)), fs::path(GetParam().game)) << GetParam().what;
}

// The order is XDG_CACHE_HOME, HOME, TMPDIR, then /tmp, and an empty or relative value is passed
// over: HOME "h" with TMPDIR "/t" gives /t/Solvanei. Only HOME gets .cache added. Test names take
// the index because descriptions contain spaces, which GoogleTest doesn't allow there.
INSTANTIATE_TEST_SUITE_P(
    Choices, GameFolder,
    testing::Values(
        FolderCase{"cache variable", {{"XDG_CACHE_HOME", "/c"}, {"HOME", "/h"}, {"TMPDIR", "/t"}}, "/c/Solvanei"},
        FolderCase{"empty cache variable", {{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/Solvanei"},
        FolderCase{"relative cache variable", {{"XDG_CACHE_HOME", "rel"}, {"HOME", "/h"}}, "/h/.cache/Solvanei"},
        FolderCase{"home only", {{"HOME", "/home/anna"}}, "/home/anna/.cache/Solvanei"},
        FolderCase{"no home: temporary folder", {{"TMPDIR", "/var/tmp"}}, "/var/tmp/Solvanei"},
        FolderCase{"relative home", {{"HOME", "h"}, {"TMPDIR", "/t"}}, "/t/Solvanei"},
        FolderCase{"nothing at all", {}, "/tmp/Solvanei"},
        FolderCase{"non-ASCII folder", {{"XDG_CACHE_HOME", "/home/jörg/Zwischenspeicher"}},
                   "/home/jörg/Zwischenspeicher/Solvanei"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::to_string(info.index); });

TEST(FileLayout, PageAndDataSitInTheGameFolder) {
  EXPECT_EQ(app::pageFile("/c/Solvanei"), fs::path("/c/Solvanei/spiel.html"));
  EXPECT_EQ(app::dataFolder("/c/Solvanei"), fs::path("/c/Solvanei/Daten"));
}

TEST(CreateFolder, MakesEveryMissingParentWith0755) {
  Scratch s;
  const mode_t old = umask(077);  // the bits are the game's, not the session's
  const fs::path deep = s.dir / "a" / "b c" / "Solvanei";
  EXPECT_TRUE(app::createFolder(deep));
  // The umask belongs to the whole process, so it is restored before an ASSERT can leave the test
  // early.
  umask(old);
  ASSERT_TRUE(fs::is_directory(deep));
  // The topmost new parent is checked too; under umask 077 a plain mkdir with 0755 would leave
  // 0700.
  EXPECT_EQ(modeOf(s.dir / "a"), 0755u);
  EXPECT_EQ(modeOf(deep), 0755u);
  EXPECT_TRUE(app::createFolder(deep)) << "an existing folder is fine";
}

TEST(CreateFolder, FailsBeneathAFile) {
  Scratch s;
  writeFile(s.dir / "datei", "x");
  EXPECT_FALSE(app::createFolder(s.dir / "datei" / "Solvanei"));
}

TEST(WritePage, KeepsEveryByteAndReplacesAnOlderPage) {
  Scratch s;
  std::string page = "<!doctype html>\r\n<p>Grüße \xE2\x80\x94 ";
  // 0xFF never occurs in valid UTF-8, so a text conversion on the way to disk would show up.
  page += '\xFF';
  page += '\0';  // a page is bytes, not a C string
  page += "</p>\r\n\n";
  const fs::path file = s.dir / "spiel.html";
  // Without truncation or replacement, the tail of x's would remain behind the shorter page.
  writeFile(file, std::string(100000, 'x'));  // a longer page of an earlier build
  // A mode given to open applies only to a new file, so the 0644 expected below can't come from
  // merely overwriting this one.
  chmod(file.c_str(), 0600);
  const mode_t old = umask(077);
  EXPECT_TRUE(app::writePage(file, page));
  umask(old);
  EXPECT_EQ(readFile(file), page);
  EXPECT_EQ(modeOf(file), 0644u);
}

TEST(WritePage, FailsWhereTheFolderIsMissing) {
  Scratch s;
  writeFile(s.dir / "datei", "x");
  // The parent is a file here and absent in the next call; writePage creates no folder and reports
  // both as false.
  EXPECT_FALSE(app::writePage(s.dir / "datei" / "spiel.html", "<p>"));
  EXPECT_FALSE(app::writePage(s.dir / "fehlt" / "spiel.html", "<p>"));
}

TEST(FatalTexts, NameTheFolderOnItsOwnLine) {
  EXPECT_EQ(app::pageFolderMessage("/home/anna/.cache/Solvanei"),
            "Der Spielordner lässt sich nicht beschreiben:\n/home/anna/.cache/Solvanei");
}

struct DisplayCase {
  std::map<std::string, std::string> env;
  const char* text;
};

class NoDisplay : public testing::TestWithParam<DisplayCase> {};

// A display that is named but does not answer must not be reported as missing.
TEST_P(NoDisplay, SaysWhichDisplayFailed) {
  EXPECT_EQ(app::noDisplayMessage(envOf(GetParam().env)), GetParam().text);
}

// An empty DISPLAY counts as missing. With both variables set, the text names WAYLAND_DISPLAY
// first.
INSTANTIATE_TEST_SUITE_P(
    Texts, NoDisplay,
    testing::Values(
        DisplayCase{{}, "Es gibt keine grafische Oberfläche, auf der sich das Spielfenster öffnen ließe "
                        "(DISPLAY oder WAYLAND_DISPLAY fehlt)."},
        DisplayCase{{{"DISPLAY", ""}}, "Es gibt keine grafische Oberfläche, auf der sich das Spielfenster "
                                       "öffnen ließe (DISPLAY oder WAYLAND_DISPLAY fehlt)."},
        DisplayCase{{{"DISPLAY", ":97"}}, "Die grafische Oberfläche lässt sich nicht öffnen (DISPLAY=:97), so "
                                          "kann das Spielfenster nicht erscheinen."},
        DisplayCase{{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                    "Die grafische Oberfläche lässt sich nicht öffnen (WAYLAND_DISPLAY=wayland-0, DISPLAY=:0), "
                    "so kann das Spielfenster nicht erscheinen."}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::to_string(info.index); });

}  // namespace
