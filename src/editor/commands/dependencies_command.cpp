/*
 * Collects the files the movie depends on and hands them to the window's dialog, changing nothing
 * in the document itself.
 */
#include "editor/commands/dependencies_command.h"

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/window_preview.h"

namespace glim::editor {

const CommandBinding<DependenciesCommand> DependenciesCommand::kCommands[] = {
    {cmd::ID_MOVIE_DEPENDENCIES, &DependenciesCommand::ShowDependencies},
};

bool DependenciesCommand::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Refused without a document or while the preview plays. With no dialog attached the rows are
// still collected and the command returns true.
bool DependenciesCommand::ShowDependencies(int) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc || m_Frame.Preview().IsPlaying()) return false;
    m_Frame.PrepareForCommand(1, 1);
    const std::vector<DependencyRow> rows = CollectDependencies(*doc);
    if (dialog) dialog->Dependencies(rows);
    return true;
}

std::vector<int> DependenciesCommand::Ids() const { return BoundIds(kCommands); }

// Reports whether the dialog pointer has been set for this command's id.
void DependenciesCommand::ListHooks(const HookList& list) const { list(cmd::ID_MOVIE_DEPENDENCIES, dialog != nullptr); }

}  // namespace glim::editor
