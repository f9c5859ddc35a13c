// The start sequence, run as a program on the windowless stub backend: what it
// does in which order, its exit codes, and two starts at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "app.h"
#include "scratch.h"
#include "spawn.h"

namespace fs = std::filesystem;

namespace {

// Plays the stub program with a scripted list of events and checks the log it prints, its exit
// code and the files it leaves. The Start fixture prepares a cache path and a test page, play runs
// the program with both in its environment and waits for it, and lines splits the log so that
// tests can compare order and counts. Tests that need arguments or two programs at once call
// startProgram themselves.
std::vector<std::string> lines(const std::string& out) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

long countOf(const std::vector<std::string>& v, const std::string& line) {
  return std::count(v.begin(), v.end(), line);
}

class Start : public testing::Test {
 protected:
  Scratch scratch;
  // Members initialise in declaration order, so scratch must stand before cache, and cache before
  // game. The spaces, #, % and ? in the name make the page's URL depend on percent-encoding.
  fs::path cache = scratch.dir / "C# Spiele 100% fertig?";
  fs::path game = cache / "Solvanei";
  fs::path testPage = scratch.dir / "probe.html";
  // The zero byte is added as a single char, because a std::string built from a literal stops at
  // the first zero. With it, the CRLF and the UTF-8 letters, a page handled as text or as a C
  // string would not come back equal.
  std::string page = std::string("<!doctype html>\r\n<title>Probe</title>\r\n<p>Grüße") + '\0' + "!</p>\n";

  void SetUp() override { writeFile(testPage, page); }

  // The caller's entries stay ahead of the defaults. The unwritable-folder test passes a second
  // XDG_CACHE_HOME and relies on the lookup taking the first match.
  std::vector<std::string> env(const std::string& script, std::vector<std::string> more = {}) const {
    more.push_back("XDG_CACHE_HOME=" + cache.string());
    more.push_back("SOLVANEI_TEST_PAGE=" + testPage.string());
    more.push_back("SOLVANEI_STUB_PAGE=" + script);
    return more;
  }
  Finished play(const std::string& script, std::vector<std::string> more = {}) const {
    return finishProgram(startProgram(STUB_PATH, env(script, std::move(more))));
  }
};

TEST_F(Start, BindsBeforeLoadingAndTogglesFullScreenOnlyFromTheLoop) {
  const Finished f = play("full,full,quit");
  EXPECT_EQ(f.code, 0);
  const std::vector<std::string> want{
      "instance first",
      "prepare",
      "create Solvanei 1440x900 " + (game / "Daten").string(),
      "bind appQuit",
      "bind appFull",
      "maximize",
      "navigate " + app::fileUrl(game / "spiel.html"),
      "run",
      "call appFull",
      "dispatch",
      "return appFull",
      "fullscreen on",
      "call appFull",
      "dispatch",
      "return appFull",
      "fullscreen off",
      "call appQuit",
      "terminate",
      "return appQuit",
      "destroy",
  };
  // Comparing the whole list fixes the order: each fullscreen line must follow the return of
  // appFull, so a switch made inside the callback would fail here.
  EXPECT_EQ(lines(f.out), want);
  EXPECT_EQ(readFile(game / "spiel.html"), page);
}

// After "full,desktop" the window is already out of full screen, so the next "full" must log "on"
// again. A toggle that only flipped its own flag would log "off" there.
TEST_F(Start, FullScreenLeftThroughTheDesktopIsEnteredAgainByTheNextToggle) {
  const Finished f = play("full,desktop,full,full,quit");
  EXPECT_EQ(f.code, 0);
  std::vector<std::string> switches;
  for (const auto& l : lines(f.out))
    if (l.rfind("fullscreen", 0) == 0 || l.rfind("desktop", 0) == 0) switches.push_back(l);
  const std::vector<std::string> want{"fullscreen on", "desktop leaves full screen", "fullscreen on",
                                      "fullscreen off"};
  EXPECT_EQ(switches, want);
}

struct Call {
  std::vector<std::string> args;
  int code;
  std::string out;  // the start of standard output
  std::string err;  // the start of standard error
};

class CommandLine : public Start, public testing::WithParamInterface<Call> {};

// Help, version and refusals come before anything else: no claim on the game, no
// page written, no window.
TEST_P(CommandLine, IsAnsweredWithoutAWindow) {
  const Finished f = finishProgram(startProgram(STUB_PATH, env("quit"), GetParam().args));
  EXPECT_EQ(f.code, GetParam().code);
  // The output is cut to the length of the expected text, so only its start counts, and an empty
  // expectation matches whatever was printed.
  EXPECT_EQ(f.out.substr(0, GetParam().out.size()), GetParam().out);
  EXPECT_EQ(f.err.substr(0, GetParam().err.size()), GetParam().err);
  EXPECT_EQ(f.out.find("instance"), std::string::npos);
  // The fixture only computes this path and never creates it, so a folder here would come from the
  // program.
  EXPECT_FALSE(fs::exists(game));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(Call{{"--version"}, 0, "Solvanei " SOLVANEI_VERSION "\n", ""},
                    Call{{"--help"}, 0, "Aufruf: solvanei", ""},
                    Call{{"--vollbild"}, 2, "", "solvanei: unbekanntes Argument „--vollbild“."}));

TEST_F(Start, ClosingTheWindowEndsLikeQuitting) {
  const Finished f = play("close");
  EXPECT_EQ(f.code, 0);
  const auto v = lines(f.out);
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[v.size() - 2], "closed");
  EXPECT_EQ(v.back(), "destroy");
}

TEST_F(Start, RewritesThePageAtEveryStartAndKeepsTheData) {
  fs::create_directories(game / "Daten" / "localstorage");
  writeFile(game / "Daten" / "localstorage" / "file__0.localstorage", "Spielstand");
  // The old page is far longer than the new one, so writing without truncating would leave a tail
  // of a's.
  writeFile(game / "spiel.html", std::string(200000, 'a'));
  EXPECT_EQ(play("quit").code, 0);
  EXPECT_EQ(readFile(game / "spiel.html"), page);
  EXPECT_EQ(readFile(game / "Daten" / "localstorage" / "file__0.localstorage"), "Spielstand");
  struct stat st {};
  stat(game.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST_F(Start, AMissingWebViewIsAFailureWithItsMessage) {
  const Finished f = play("quit", {"SOLVANEI_STUB_NO_WEBVIEW=1"});
  EXPECT_NE(f.code, 0);
  const auto v = lines(f.out);
  EXPECT_EQ(v.back(), std::string("fatal ") + app::WEBKITGTK_MISSING);
  EXPECT_EQ(countOf(v, "run"), 0);
}

TEST_F(Start, AWebViewThatBreaksDownBeforeThePageShowsIsAFailure) {
  const Finished f = play("broken");
  EXPECT_NE(f.code, 0);
  const auto v = lines(f.out);
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[v.size() - 3], "broken");
  EXPECT_EQ(v[v.size() - 2], "destroy");
  EXPECT_EQ(v.back(), std::string("fatal ") + app::WEBKITGTK_MISSING);
}

TEST_F(Start, AnUnwritableFolderIsAFailureNamingTheFolder) {
  // A regular file in the place of the cache folder makes creating anything below it fail, even
  // for root.
  writeFile(scratch.dir / "datei", "x");
  const fs::path blocked = scratch.dir / "datei";
  const Finished f = play("quit", {"XDG_CACHE_HOME=" + blocked.string()});
  EXPECT_NE(f.code, 0);
  const auto v = lines(f.out);
  // The log is expected to hold a backslash and an n here; a real line break would be split by
  // lines and v.back() would hold only the path.
  EXPECT_EQ(v.back(), "fatal Der Spielordner lässt sich nicht beschreiben:\\n" + (blocked / "Solvanei").string());
  EXPECT_EQ(countOf(v, "run"), 0);
}

TEST_F(Start, TwoStartsAtOnceGiveOneWindowAndTheOtherHandsOver) {
  for (int round = 0; round < 5; ++round) {
    // Both wait for a later start; only the holder gets one, from the other.
    Started a = startProgram(STUB_PATH, env("wait,quit"));
    Started b = startProgram(STUB_PATH, env("wait,quit"));
    // Both programs are already running, so waiting for a first does not hold b back; b's output
    // stays in its pipes until it is read.
    const Finished fa = finishProgram(a), fb = finishProgram(b);
    EXPECT_EQ(fa.code, 0);
    EXPECT_EQ(fb.code, 0);
    const auto va = lines(fa.out), vb = lines(fb.out);
    // Either process may win, so the roles are taken from the logs.
    const bool aHolds = countOf(va, "instance first") == 1;
    const auto& holder = aHolds ? va : vb;
    const auto& other = aHolds ? vb : va;
    EXPECT_EQ(countOf(holder, "run"), 1) << "round " << round;
    EXPECT_EQ(countOf(holder, "present"), 1) << "round " << round;
    EXPECT_EQ(other, std::vector<std::string>{"instance other"}) << "round " << round;
  }
}

}  // namespace
