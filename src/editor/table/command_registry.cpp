#include "editor/table/command_registry.h"

#include <algorithm>

namespace glim::editor {

void CommandRegistry::Handle(int commandId, CommandHandler& handler) {
    Entry& entry = m_Entries[commandId];
    if (entry.handler)
        m_Repeats.push_back(commandId);
    else
        entry.handler = &handler;
}

void CommandRegistry::Handle(const std::vector<int>& commandIds, CommandHandler& handler) {
    for (int id : commandIds) Handle(id, handler);
}

void CommandRegistry::Check(int commandId, const CommandHandler& handler) {
    Entry& entry = m_Entries[commandId];
    if (entry.checker)
        m_Repeats.push_back(commandId);
    else
        entry.checker = &handler;
}

void CommandRegistry::Check(const std::vector<int>& commandIds, const CommandHandler& handler) {
    for (int id : commandIds) Check(id, handler);
}

CommandHandler* CommandRegistry::HandlerOf(int commandId) const {
    const auto it = m_Entries.find(commandId);
    return it == m_Entries.end() ? nullptr : it->second.handler;
}

const CommandHandler* CommandRegistry::CheckerOf(int commandId) const {
    const auto it = m_Entries.find(commandId);
    return it == m_Entries.end() ? nullptr : it->second.checker;
}

std::vector<int> CommandRegistry::HandledIds() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : m_Entries)
        if (entry.handler) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace glim::editor
