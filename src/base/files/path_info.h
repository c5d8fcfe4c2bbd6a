#pragma once

// PathInfo takes one file path (or a command line made of a path and its arguments) apart into
// drive, folder, name, extension and arguments, rebuilds paths from the parts and converts between
// absolute and relative paths.
//
// Two path styles are kept apart:
// - Windows style, for paths that documents and web pages store: "\" and "/" both separate, a
//   drive ("C:") may lead, and the folder is kept with backslashes.
// - Host style, for paths on this machine's disk: "/" separates, there are no drives, and "\" is an
//   ordinary character of a name.

#include <string>
#include <string_view>
#include <vector>

namespace glim::app {

enum class PathStyle {
    Host,
    Windows,
};

// One switch of a command line: "/p 3" or "-Verbose".
struct PathSwitch {
    char prefix = '/';
    std::string name;
    std::string value;

    // Normalises a switch name: every "/", "-" and blank goes; the prefix follows the removed
    // characters ("-" when a minus was removed, else "/").
    void SetName(std::string_view text);
    // " /name", followed by " value", or by " \"value\"" when the value holds a blank.
    std::string GetText() const;
};

// A relative path as documents and web pages store it ("images\\logo.gif") turned into a host path
// ("images/logo.gif"), and back. Only the separators change.
std::string StoredToHostPath(std::string_view stored);
std::string HostToStoredPath(std::string_view host);

class PathInfo {
public:
    PathInfo() = default;
    explicit PathInfo(std::string_view text, bool folderMode = false, bool withArguments = false,
                      PathStyle style = PathStyle::Host);
    virtual ~PathInfo() = default;
    PathInfo(const PathInfo&) = default;
    PathInfo& operator=(const PathInfo&) = default;

    void Parse(std::string_view text, bool folderMode = false, bool withArguments = false,
               PathStyle style = PathStyle::Host);

    PathStyle GetStyle() const { return m_style; }
    // True when the folder is not empty and does not start at a root.
    bool IsRelative() const { return m_bRelative; }
    bool HasName() const { return !m_strName.empty(); }
    bool HasDrive() const { return !m_strDrive.empty() && !m_bRelative; }

    const std::string& GetGivenText() const { return m_strGiven; }
    const std::string& GetDrive() const { return m_strDrive; }
    const std::string& GetFolder() const { return m_strFolder; }
    // Drive followed by folder.
    std::string GetFolderPath() const;
    // The folder path without its trailing separator.
    std::string GetFullPath() const;
    const std::string& GetName() const { return m_strName; }
    const std::string& GetExtension() const { return m_strExtension; }
    // "." and the extension, or empty when there is no extension.
    std::string GetDotExtension() const;
    // Name followed by the dotted extension.
    std::string GetFileName() const;
    // The given text, or the rebuilt path (folder path and file name); optionally followed by the
    // arguments.
    std::string GetPath(bool givenText = false, bool withArguments = false) const;

    // This relative path resolved against a base folder, with "." and ".." resolved; empty when
    // the record is not relative, the base is empty or ".." climbs above the root.
    std::string MakeAbsolute(std::string_view baseFolder) const;
    // The path of this absolute record relative to a folder; empty when the record is relative or
    // no relative path exists (another drive, another share).
    std::string MakeRelative(std::string_view fromFolder) const;

    // Folder components: the names between the separators of the folder.
    int GetComponentCount() const;
    // Component i; the whole folder for a negative index; empty past the end.
    std::string GetComponent(int index) const;

    // Command-line switches, built from the arguments on first use.
    int GetSwitchCount() const;
    // For index >= 0: the name (wantName) or value of that switch, empty past the end. For a
    // negative index: the arguments, rebuilt from the switches when they were emptied.
    std::string GetArguments(int index = -1, bool wantName = false) const;
    void SetArguments(std::string_view text);
    void SetSwitch(std::string_view name, std::string_view value);
    void RemoveSwitch(int index);
    // Index of the switch of that (normalised) name, ignoring case; -1 when none.
    int FindSwitch(std::string_view name) const;

    // Separator appended unless the text is empty or ends in "\" or "/"; forward picks "/".
    static std::string AddTrailingSlash(std::string_view text, bool forward);
    // The text without a last "\" or "/".
    static std::string RemoveTrailingSlash(std::string_view text);

private:
    char Separator() const { return m_style == PathStyle::Windows ? '\\' : '/'; }
    void BuildComponents() const;
    void BuildSwitches() const;

    PathStyle m_style = PathStyle::Host;
    std::string m_strGiven;
    std::string m_strDrive;
    std::string m_strFolder;
    std::string m_strName;
    std::string m_strExtension;
    mutable std::string m_strArguments;
    bool m_bRelative = false;
    mutable std::vector<std::string> m_Components;
    mutable std::vector<PathSwitch> m_Switches;
};

}  // namespace glim::app
