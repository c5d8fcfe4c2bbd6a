#pragma once
// The text view's keyboard: the view's keyboard map, read from its resource
// module at the first key, and a key of it run as the command it names.

#include <vector>

namespace glim::editor {

class CCrystalTextView;
struct TextKeyBinding;

class TextViewKeys {
public:
    explicit TextViewKeys(CCrystalTextView& view) : m_view(view) {}

    // A key of the map, then the command it names (unless disabled); true for every
    // key of the map, handled or not.
    bool OnKey(int virtualKey, unsigned modifiers);
    // The command a key runs by the view's keyboard map, 0 for none.
    int TranslateKey(int virtualKey, unsigned modifiers);

private:
    CCrystalTextView& m_view;
    // The keyboard map from the resource module; loaded once.
    const std::vector<TextKeyBinding>* m_pKeyTable = nullptr;
    bool m_bKeyTableLoaded = false;
};

}  // namespace glim::editor
