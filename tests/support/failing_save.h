#pragma once
// A save made to fail at one of its steps, for the tests of what a failed save leaves.

#include <string>

#include "platform/atomic_file.h"

// Makes one step of every save fail with err while it lives.
class FailingStep {
public:
    FailingStep(SaveStep step, int err) {
        setSaveFaultsForTesting([step, err](SaveStep at, const std::string&) { return at == step ? err : 0; });
    }
    ~FailingStep() { setSaveFaultsForTesting({}); }
    FailingStep(const FailingStep&) = delete;
    FailingStep& operator=(const FailingStep&) = delete;
};

// Every step of a save, in order, and its name for a test's trace.
inline constexpr SaveStep kSaveSteps[] = {SaveStep::Open,  SaveStep::Write, SaveStep::FlushFile,  SaveStep::Close,
                                          SaveStep::Name,  SaveStep::Place, SaveStep::FlushFolder};

inline const char* stepName(SaveStep step) {
    switch (step) {
        case SaveStep::Open: return "open";
        case SaveStep::Write: return "write";
        case SaveStep::FlushFile: return "flush the file";
        case SaveStep::Close: return "close";
        case SaveStep::Name: return "name";
        case SaveStep::Place: return "place";
        case SaveStep::FlushFolder: return "flush the folder";
    }
    return "?";
}
