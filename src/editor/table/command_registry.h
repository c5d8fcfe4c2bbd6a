#pragma once
// The main window's commands by id: each family of commands registers the ids it answers for,
// so that enabling, running and the check mark find a command's handler in one look-up.

#include <functional>
#include <unordered_map>
#include <vector>

namespace glim::editor {

// What answers for the ids it registered: whether one is enabled, running it, and its check mark
// (registered apart: a command may be checked by another family than the one that runs it).
class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual bool IsCommandEnabled(int commandId) const = 0;
    // Runs the command (testing its enable rule first); false when it did nothing.
    virtual bool RunCommand(int commandId) = 0;
    virtual bool IsCommandChecked(int /*commandId*/) const { return false; }
};

// A handler made of functions, for a family whose code lives in the window it serves.
class CommandFunctions : public CommandHandler {
public:
    std::function<bool(int)> enabled;
    std::function<bool(int)> run;
    std::function<bool(int)> checked;
    bool IsCommandEnabled(int commandId) const override { return enabled(commandId); }
    bool RunCommand(int commandId) override { return run(commandId); }
    bool IsCommandChecked(int commandId) const override { return checked && checked(commandId); }
};

class CommandRegistry {
public:
    // The id's handler; an id that has one keeps it, and the second claim is kept in Repeats.
    void Handle(int commandId, CommandHandler& handler);
    void Handle(const std::vector<int>& commandIds, CommandHandler& handler);
    // The id's check mark.
    void Check(int commandId, const CommandHandler& handler);
    void Check(const std::vector<int>& commandIds, const CommandHandler& handler);

    CommandHandler* HandlerOf(int commandId) const;
    const CommandHandler* CheckerOf(int commandId) const;
    // The ids with a handler, in ascending order.
    std::vector<int> HandledIds() const;
    // The ids claimed a second time (by Handle or Check), each once per claim.
    const std::vector<int>& Repeats() const { return m_Repeats; }

private:
    struct Entry {
        CommandHandler* handler = nullptr;
        const CommandHandler* checker = nullptr;
    };
    std::unordered_map<int, Entry> m_Entries;
    std::vector<int> m_Repeats;
};

}  // namespace glim::editor
