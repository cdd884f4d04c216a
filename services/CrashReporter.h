// Crash and feedback reports with the log file and the save files. A
// component of "Global Controllers"; start-up asks it for a report when the
// save system fails.
//
// Stand-in: no report service is wired on this platform, so a report is only
// announced in the log (the save files stay where they are).
#pragma once

#include "engine/scene/Component.h"

namespace odlet {

class CrashReporter : public engine::Component {
public:
    void SendUserReportWithSaveFiles();
    // Reports asked for since start-up.
    int NbReportsRequested() const { return _nbReportsRequested; }

private:
    int _nbReportsRequested = 0;
};

} // namespace odlet
