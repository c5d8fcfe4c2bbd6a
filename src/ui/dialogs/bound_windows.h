#pragma once
// A family of the editor's dialog interfaces implemented by the window: bound to the commands that
// open them for as long as the window that owns it lives.

#include <QObject>

#include <utility>
#include <vector>

namespace glim::ui {

// Binds itself into each of `places` (the command groups' pointers to the family) when made, and
// unbinds from those still holding it when its owner window deletes it.
template <class Family>
class BoundWindows : public QObject, public Family {
protected:
    BoundWindows(QObject* owner, std::vector<Family**> places) : QObject(owner), m_places(std::move(places)) {
        for (Family** place : m_places) *place = this;
    }
    ~BoundWindows() override {
        for (Family** place : m_places)
            if (*place == this) *place = nullptr;
    }

private:
    std::vector<Family**> m_places;
};

// The window's teardown unbinds a family before its dialogs go.
template <class Family>
void UnbindWindows(const std::vector<Family**>& places) {
    for (Family** place : places) *place = nullptr;
}

}  // namespace glim::ui
