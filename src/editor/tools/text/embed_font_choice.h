#pragma once
// "Embed Font Characters in SWF" without a window: none, all, or chosen classes of characters
// and a typed text, kept as one flag byte (the field's embed flags) and the other characters.
// The window shows the state and calls the handlers; the command reads Flags() and otherText
// after OK.

#include <cstdint>
#include <string>

namespace glim::editor {

struct EmbedFontChoice {
    enum Choice { kDontEmbed = 0, kEmbedAllCharacters = 1, kEmbedFollowing = 2 };
    enum Box { kUppercase, kLowercase, kNumbers, kPunctuation, kOther };

    // Opened on a field's flag byte and other characters.
    static EmbedFontChoice From(std::uint8_t flags, const std::string& otherText);

    int choice = kDontEmbed;
    bool uppercase = false;
    bool lowercase = false;
    bool numbers = false;
    bool punctuation = false;
    bool other = false;
    std::string otherText;
    // The other-characters edit; only the first two radio buttons disable it, so unchecking
    // "Other" leaves it enabled.
    bool editEnabled = false;

    // The radio buttons: "Don't embed" and "Embed all characters" empty the text and clear
    // the boxes; "Embed following characters" leaves them as they are.
    void Choose(int which);
    // A check box is clicked: its flag flips ("Other" also enables the edit).
    void Toggle(Box box);
    bool BoxesEnabled() const { return choice == kEmbedFollowing; }
    bool Checked(Box box) const;
    // The byte OK gives back: 0, 1, or the sum of the checked classes (0 when none is).
    std::uint8_t Flags() const;
};

}  // namespace glim::editor
