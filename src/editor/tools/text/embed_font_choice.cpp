/*
 * Turns a field's embed flag byte into the state of a choice window and back again. From() unpacks
 * the byte, Choose() and Toggle() change the state as the user clicks, and Flags() packs it.
 */
#include "editor/tools/text/embed_font_choice.h"

namespace glim::editor {

namespace {

// One bit for each class, so that classes can be summed in one byte. From() and Flags() must use
// the same values.
constexpr std::uint8_t kAllBit = 1;
constexpr std::uint8_t kUpperBit = 2;
constexpr std::uint8_t kLowerBit = 4;
constexpr std::uint8_t kNumbersBit = 8;
constexpr std::uint8_t kPunctuationBit = 16;
constexpr std::uint8_t kOtherBit = 32;

}  // namespace

EmbedFontChoice EmbedFontChoice::From(std::uint8_t flags, const std::string& otherText) {
    EmbedFontChoice c;
    const std::uint8_t classes = kUpperBit | kLowerBit | kNumbersBit | kPunctuationBit | kOtherBit;
    // The all bit wins over the classes: 3 gives "all", and Flags() then returns 1, although the
    // uppercase box was set too. 6 gives "following" with uppercase and lowercase.
    c.choice = (flags & kAllBit) ? kEmbedAllCharacters : (flags & classes) ? kEmbedFollowing : kDontEmbed;
    c.uppercase = (flags & kUpperBit) != 0;
    c.lowercase = (flags & kLowerBit) != 0;
    c.numbers = (flags & kNumbersBit) != 0;
    c.punctuation = (flags & kPunctuationBit) != 0;
    c.other = (flags & kOtherBit) != 0;
    c.otherText = otherText;
    // With classes chosen the edit stays enabled as the window starts it; otherwise it is off.
    c.editEnabled = c.choice == kEmbedFollowing;
    return c;
}

void EmbedFontChoice::Choose(int which) {
    if (which == kEmbedFollowing) {
        choice = kEmbedFollowing;
        // Brings the edit back only if "Other" is checked; otherwise its state is left alone.
        if (other) editEnabled = true;
        return;
    }
    choice = which == kEmbedAllCharacters ? kEmbedAllCharacters : kDontEmbed;
    otherText.clear();
    uppercase = lowercase = numbers = punctuation = other = false;
    editEnabled = false;
}

void EmbedFontChoice::Toggle(Box box) {
    switch (box) {
        case kUppercase:
            uppercase = !uppercase;
            break;
        case kLowercase:
            lowercase = !lowercase;
            break;
        case kNumbers:
            numbers = !numbers;
            break;
        case kPunctuation:
            punctuation = !punctuation;
            break;
        case kOther:
            other = !other;
            editEnabled = true;
            break;
    }
}

bool EmbedFontChoice::Checked(Box box) const {
    switch (box) {
        case kUppercase:
            return uppercase;
        case kLowercase:
            return lowercase;
        case kNumbers:
            return numbers;
        case kPunctuation:
            return punctuation;
        case kOther:
            return other;
    }
    return false;
}

std::uint8_t EmbedFontChoice::Flags() const {
    if (choice == kDontEmbed) return 0;
    if (choice == kEmbedAllCharacters) return kAllBit;
    // Uppercase and numbers give 2 + 8 = 10. With no box checked the result is 0, which From()
    // reads as "don't embed".
    std::uint8_t flags = 0;
    if (uppercase) flags |= kUpperBit;
    if (lowercase) flags |= kLowerBit;
    if (numbers) flags |= kNumbersBit;
    if (punctuation) flags |= kPunctuationBit;
    if (other) flags |= kOtherBit;
    return flags;
}

}  // namespace glim::editor
