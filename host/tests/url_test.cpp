// The page's URL: every byte outside the unreserved characters and "/" is
// percent-encoded, and GLib's own decoder gives the path back unchanged.
#include <glib.h>
#include <gtest/gtest.h>

#include "app.h"

namespace {

// Compares app::fileUrl with a table of paths and expected URLs, and decodes each table result
// with GLib to see that the path survives the round trip. The drive-letter case is a separate test
// without decoding.
struct UrlCase {
  const char* path;
  const char* url;
};

// googletest finds this overload through the argument's type and names the path in a failure.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.path; }

class FileUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(FileUrl, EncodesWhatAUrlWouldMisread) {
  const std::string url = app::fileUrl(GetParam().path);
  EXPECT_EQ(url, GetParam().url);
  // The returned string belongs to the caller, hence g_free; a URL that GLib rejects gives null.
  gchar* back = g_filename_from_uri(url.c_str(), nullptr, nullptr);
  ASSERT_NE(back, nullptr) << url;
  EXPECT_STREQ(back, GetParam().path);
  g_free(back);
}

// A percent sign is encoded itself: the folder "%20" becomes "%2520", which decodes to "%20" and
// not to a space. Escapes go by byte, so ö gives two, %C3%B6.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUrl,
    testing::Values(UrlCase{"/home/anna/.cache/Solvanei/spiel.html", "file:///home/anna/.cache/Solvanei/spiel.html"},
                    UrlCase{"/Spiele/Mein Ordner/spiel.html", "file:///Spiele/Mein%20Ordner/spiel.html"},
                    UrlCase{"/100% Spiel/%20/spiel.html", "file:///100%25%20Spiel/%2520/spiel.html"},
                    UrlCase{"/C# Spiele/spiel.html", "file:///C%23%20Spiele/spiel.html"},
                    UrlCase{"/wer?wo/spiel.html", "file:///wer%3Fwo/spiel.html"},
                    UrlCase{"/home/jörg/Spiel/spiel.html", "file:///home/j%C3%B6rg/Spiel/spiel.html"},
                    UrlCase{"/a\\b;c&d=e+f'g(h)!*,$@:/spiel.html",
                            "file:///a%5Cb%3Bc%26d%3De%2Bf%27g%28h%29%21%2A%2C%24%40%3A/spiel.html"},
                    UrlCase{"/-._~/spiel.html", "file:///-._~/spiel.html"}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::to_string(info.index); });

// The colon after the drive letter stays, while the table expects %3A for one inside a folder
// name.
TEST(FileUrl, KeepsTheColonOfADriveLetter) {
  EXPECT_EQ(app::fileUrl("C:/Spiele/Mein Ordner/spiel.html"), "file:///C:/Spiele/Mein%20Ordner/spiel.html");
}

}  // namespace
