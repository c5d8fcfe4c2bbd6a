#pragma once
// The program's small tables: the slide transitions and the named 3 x 3
// convolution kernels. Each is read from the program's Bin folder once, when
// first asked for, and kept for the run by the application object.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glim {

struct TransitionEntry {
    std::string id;
    std::string name;
};

struct ConvolutionMatrix {
    int id = 0;
    int param = 0;  // the kernel's bias
    float kernel[9] = {};
    std::string name;
};

using TableMessageSink = std::function<void(const std::string&)>;

class EffectTables {
public:
    // Loads the table from `binFolder` (the folder holding "transition_id_table.txt" and
    // "convolution_matrices.txt") the first time; a missing or unreadable file gives one message
    // and an empty table, and is not tried again.
    void LoadTransitionTable(const std::filesystem::path& binFolder, const TableMessageSink& message);
    void LoadConvolutionMatrices(const std::filesystem::path& binFolder, const TableMessageSink& message);

    int GetTransitionCount() const { return static_cast<int>(m_Transitions.size()); }
    const TransitionEntry* GetTransition(int index) const;
    const std::vector<ConvolutionMatrix>& ConvolutionMatrices() const { return m_Matrices; }

    // One line of each file, as the loaders read them.
    static TransitionEntry ParseTransitionLine(const std::string& line);
    static ConvolutionMatrix ParseConvolutionLine(const std::string& line);

private:
    bool m_bTransitionsLoaded = false;
    bool m_bConvolutionsLoaded = false;
    std::vector<TransitionEntry> m_Transitions;
    std::vector<ConvolutionMatrix> m_Matrices;
};

// The kernel every new convolution filter starts with (a soft blur), under its key.
inline constexpr int kDefaultKernelKey = 3;

}  // namespace glim
