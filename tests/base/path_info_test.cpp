/*
 * Checks how a path string is split into drive, folder, name and extension and rebuilt from them,
 * under Windows rules and under the host's. The style given to the constructor decides which
 * characters separate folders and whether a drive letter counts. The later cases build on that
 * split: resolving a relative path against a base folder, finding the way back, counting folder
 * components and moving between the stored backslash form and host paths. The last ones cover
 * command-line switches and the static slash helpers.
 */
#include "base/files/path_info.h"

#include <gtest/gtest.h>

using namespace glim::app;

namespace {

// One input and the parts expected from it: the folder keeps its closing separator, the extension
// comes without its dot.
struct SplitCase {
    const char* text;
    PathStyle style;
    const char* drive;
    const char* folder;
    const char* name;
    const char* extension;
    // True only when there is a folder that does not start at a root. A bare logo.gif gives false,
    // so false does not mean absolute.
    bool relative;
};

TEST(PathInfo, SplitsPathsOfBothStyles) {
    const PathStyle W = PathStyle::Windows, H = PathStyle::Host;
    const SplitCase cases[] = {
        {"C:\\Movies/web\\intro.fun", W, "C:", "\\Movies\\web\\", "intro", "fun", false},
        {"images\\logo.gif", W, "", "images\\", "logo", "gif", true},
        {"logo.gif", W, "", "", "logo", "gif", false},
        {"\\\\server\\share\\a.swf", W, "", "\\\\server\\share\\", "a", "swf", false},
        {"archive.tar.gz", W, "", "", "archive.tar", "gz", false},
        {"README", W, "", "", "README", "", false},
        {".hidden", W, "", "", "", "", false},
        {"\"C:\\Program Files\\x.exe\"", W, "C:", "\\Program Files\\", "x", "exe", false},
        {"", W, "", "", "", "", false},
        {"/home/ann/movies/intro.fun", H, "", "/home/ann/movies/", "intro", "fun", false},
        {"movies/intro.fun", H, "", "movies/", "intro", "fun", true},
        {"odd\\name.fun", H, "", "", "odd\\name", "fun", false},  // a backslash is part of a name on disk
        {"C:x.fun", H, "", "", "C:x", "fun", false},
    };
    for (const SplitCase& c : cases) {
        const PathInfo path(c.text, false, false, c.style);
        // All rows share the checks below, so the trace names the input that failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(path.GetDrive(), c.drive);
        EXPECT_EQ(path.GetFolder(), c.folder);
        EXPECT_EQ(path.GetName(), c.name);
        EXPECT_EQ(path.GetExtension(), c.extension);
        EXPECT_EQ(path.IsRelative(), c.relative);
    }
}

TEST(PathInfo, RebuildsPathsFromTheParts) {
    const PathInfo win("C:\\Movies/web\\intro.fun", false, false, PathStyle::Windows);
    EXPECT_EQ(win.GetFolderPath(), "C:\\Movies\\web\\");
    // The full path is drive and folder without the closing separator, which the folder path
    // keeps.
    EXPECT_EQ(win.GetFullPath(), "C:\\Movies\\web");
    EXPECT_EQ(win.GetFileName(), "intro.fun");
    EXPECT_EQ(win.GetDotExtension(), ".fun");
    EXPECT_EQ(win.GetPath(), "C:\\Movies\\web\\intro.fun");
    // With true the text comes back as it was passed, mixed slashes included.
    EXPECT_EQ(win.GetPath(true), "C:\\Movies/web\\intro.fun");
    EXPECT_TRUE(win.HasDrive());

    const PathInfo host("/home/ann/intro.fun");
    EXPECT_EQ(host.GetFullPath(), "/home/ann");
    EXPECT_EQ(host.GetPath(), "/home/ann/intro.fun");
    EXPECT_EQ(PathInfo("README").GetDotExtension(), "");

    // The second argument says the whole text is a folder, so movies joins the folder, gains a
    // separator and leaves the name empty.
    const PathInfo folder("/home/ann/movies", true);
    EXPECT_EQ(folder.GetFolder(), "/home/ann/movies/");
    EXPECT_EQ(folder.GetName(), "");
}

TEST(PathInfo, CommandLineKeepsTheArguments) {
    // The third argument marks a command line: the quoted part is the path, and the rest is kept
    // whole, even with its unquoted space.
    const PathInfo line("\"C:\\Program Files\\Glim\\glim.exe\" C:\\docs\\a b.fun", false, true, PathStyle::Windows);
    EXPECT_EQ(line.GetArguments(), "C:\\docs\\a b.fun");
    EXPECT_EQ(line.GetFolderPath(), "C:\\Program Files\\Glim\\");
    EXPECT_EQ(line.GetFileName(), "glim.exe");
}

TEST(PathInfo, MakeAbsoluteResolvesDotsAgainstTheBase) {
    const PathInfo rel("images\\..\\logo.gif", false, false, PathStyle::Windows);
    EXPECT_EQ(rel.MakeAbsolute("C:\\site"), "C:\\site\\logo.gif");
    EXPECT_EQ(rel.MakeAbsolute("C:\\site\\"), "C:\\site\\logo.gif");
    // An empty result means the path could not be resolved: no base, a path that is already
    // absolute, or more parent steps than the base has folders (two against the single folder
    // site).
    EXPECT_EQ(rel.MakeAbsolute(""), "");
    EXPECT_EQ(PathInfo("C:\\a\\b.gif", false, false, PathStyle::Windows).MakeAbsolute("C:\\site"), "");
    EXPECT_EQ(PathInfo("..\\..\\x.gif", false, false, PathStyle::Windows).MakeAbsolute("C:\\site"), "");

    // The single dot drops out and a/.. cancels, which leaves img/b.png below the base.
    EXPECT_EQ(PathInfo("img/./a/../b.png").MakeAbsolute("/srv/site"), "/srv/site/img/b.png");
    EXPECT_EQ(PathInfo("../x.png").MakeAbsolute("/srv/site/"), "/srv/x.png");
}

TEST(PathInfo, MakeRelativeFindsThePathFromAFolder) {
    struct Case {
        const char* path;
        const char* from;
        PathStyle style;
        const char* expected;
    };
    const PathStyle W = PathStyle::Windows, H = PathStyle::Host;
    // An empty expectation means no relative path exists: other drive, other share, or a path that
    // is itself relative. Windows rows match folders without regard to case; on the host Site and
    // site differ, so the result climbs out first. From /srv/site/pages to /srv/other only /srv is
    // shared, hence two parent steps.
    const Case cases[] = {
        {"C:\\site\\img\\a.gif", "C:\\site", W, "img\\a.gif"},
        {"C:\\site\\img\\a.gif", "c:\\SITE\\", W, "img\\a.gif"},
        {"C:\\site\\a.gif", "C:\\site\\pages", W, "..\\a.gif"},
        {"D:\\site\\a.gif", "C:\\site", W, ""},
        {"\\\\srv\\share\\a.gif", "\\\\srv\\other", W, ""},
        {"\\\\srv\\share\\img\\a.gif", "\\\\srv\\share", W, "img\\a.gif"},
        {"img\\a.gif", "C:\\site", W, ""},
        {"/srv/site/img/a.gif", "/srv/site", H, "img/a.gif"},
        {"/srv/other/a.gif", "/srv/site/pages", H, "../../other/a.gif"},
        {"/srv/Site/a.gif", "/srv/site", H, "../Site/a.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathInfo(c.path, false, false, c.style).MakeRelative(c.from), c.expected)
            << c.path << " from " << c.from;
}

TEST(PathInfo, StoredRelativePathsMeetHostFolders) {
    // A document keeps "images\..\art\logo.gif"; on disk it resolves against the document's folder.
    const PathInfo stored(StoredToHostPath("images\\..\\art\\logo.gif"));
    // This holds only because the backslashes were converted first; in host style they would be
    // part of one long file name with no folder.
    EXPECT_TRUE(stored.IsRelative());
    EXPECT_EQ(stored.MakeAbsolute("/home/ann/site"), "/home/ann/site/art/logo.gif");
    // And a file on disk is stored relative to the page's folder, with backslashes.
    EXPECT_EQ(HostToStoredPath(PathInfo("/home/ann/site/art/logo.gif").MakeRelative("/home/ann/site")),
              "art\\logo.gif");
}

TEST(PathInfo, FolderComponents) {
    const PathInfo win("C:\\Movies\\web\\intro.fun", false, false, PathStyle::Windows);
    ASSERT_EQ(win.GetComponentCount(), 2);
    EXPECT_EQ(win.GetComponent(0), "Movies");
    EXPECT_EQ(win.GetComponent(1), "web");
    // An index past the end gives an empty string, while -1 gives the whole folder text without
    // the drive.
    EXPECT_EQ(win.GetComponent(2), "");
    EXPECT_EQ(win.GetComponent(-1), "\\Movies\\web\\");

    const PathInfo unc("\\\\server\\share\\a.swf", false, false, PathStyle::Windows);
    // The leading double backslash adds no empty components; server and share count as the first
    // two.
    ASSERT_EQ(unc.GetComponentCount(), 2);
    EXPECT_EQ(unc.GetComponent(0), "server");
    EXPECT_EQ(unc.GetComponent(1), "share");

    // A rooted folder without a drive keeps its first component whole.
    const PathInfo rooted("\\Movies\\a.fun", false, false, PathStyle::Windows);
    EXPECT_EQ(rooted.GetComponent(0), "Movies");
    EXPECT_EQ(PathInfo("/a/b/c.txt").GetComponentCount(), 2);
}

TEST(PathInfo, SwitchesParseAndRebuild) {
    PathInfo line;
    line.SetArguments("/p 3 -Verbose \"a b\"");
    // The words after a switch are its value, so 3 and "a b" are not counted. The value is read
    // without its quotes, but they return in the rebuilt line.
    ASSERT_EQ(line.GetSwitchCount(), 2);
    EXPECT_EQ(line.GetArguments(0, true), "p");
    EXPECT_EQ(line.GetArguments(0), "3");
    EXPECT_EQ(line.GetArguments(1, true), "Verbose");
    EXPECT_EQ(line.GetArguments(1), "a b");
    EXPECT_EQ(line.GetArguments(2), "");
    // The search ignores case and the prefix character; a prefix with no name matches nothing.
    EXPECT_EQ(line.FindSwitch("-verbose"), 1);
    EXPECT_EQ(line.FindSwitch("/"), -1);

    line.SetSwitch("q", "");
    EXPECT_EQ(line.GetArguments(), "/p 3 -Verbose \"a b\" /q");
    // P finds the existing p, so its value changes in place and its spelling stays. Index 2 then
    // removes q, and index 7 is out of range and changes nothing.
    line.SetSwitch("P", "4");
    line.RemoveSwitch(2);
    line.RemoveSwitch(7);
    EXPECT_EQ(line.GetArguments(), "/p 4 -Verbose \"a b\"");

    PathSwitch s;
    // The first character becomes the prefix; the further slash and the space are dropped from the
    // name.
    s.SetName("-/x y");
    EXPECT_EQ(s.prefix, '-');
    EXPECT_EQ(s.name, "xy");

    PathInfo trailing;
    trailing.SetArguments("/a /b \"unclosed");
    EXPECT_EQ(trailing.GetSwitchCount(), 2);  // the scan stops at the open quote; /a and /b stay
}

TEST(PathInfo, TrailingSlashHelpers) {
    // The flag picks the forward slash. A separator of either kind already there is enough, and
    // empty text stays empty rather than turning into a root.
    EXPECT_EQ(PathInfo::AddTrailingSlash("a", false), "a\\");
    EXPECT_EQ(PathInfo::AddTrailingSlash("a", true), "a/");
    EXPECT_EQ(PathInfo::AddTrailingSlash("a/", false), "a/");
    EXPECT_EQ(PathInfo::AddTrailingSlash("", true), "");
    EXPECT_EQ(PathInfo::RemoveTrailingSlash("a\\"), "a");
    EXPECT_EQ(PathInfo::RemoveTrailingSlash("a"), "a");
    EXPECT_EQ(PathInfo::RemoveTrailingSlash(""), "");
}

}  // namespace
