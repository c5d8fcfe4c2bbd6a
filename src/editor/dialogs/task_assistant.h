#pragma once
// The "Simple Task Assistant": the tasks a beginner picks from, in the order of their index
// (ActionEditors::ChooseTask answers the index; ActionCommands posts the task's command).

namespace glim::editor {

inline constexpr const char* kTaskAssistantCaption = "Simple Task Assistant";
inline constexpr const char* kTaskAssistantGroup = "Select Task";
inline constexpr const char* kTaskAssistantTasks[] = {
    "Add image",
    "Add text",
    "Add button sound or action",
    "Add frame sound or action",
    "Apply effect",
    "Change object color",
    "Change object properties",
    "Convert to button",
    "Create over/down button state",
    "Edit button over state",
    "Edit button down state",
    "Lengthen movie",
    "Play movie",
    "Add Flash movie to web page",
};
inline constexpr int kTaskAssistantTaskCount =
    static_cast<int>(sizeof kTaskAssistantTasks / sizeof *kTaskAssistantTasks);

}  // namespace glim::editor
