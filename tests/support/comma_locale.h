#pragma once
// The C library's locale set to one whose decimal separator is the comma, as the application
// object does with a German user's settings, for the life of the object; "C" again afterwards.
// The set-up generates de_DE.UTF-8.

#include <clocale>
#include <cstdio>
#include <string>

namespace glim::test {

class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_ALL, name)) break;
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        m_bActive = std::string(probe) == "1,5";
        if (!m_bActive) std::setlocale(LC_ALL, "C");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // Whether printf now writes "1,5": false where no such locale is installed.
    bool Active() const { return m_bActive; }

private:
    bool m_bActive = false;
};

}  // namespace glim::test
