// The report stand-in.
#include "services/CrashReporter.h"

#include "core/util/DebugHelper.h"

namespace odlet {

void CrashReporter::SendUserReportWithSaveFiles() {
    ++_nbReportsRequested;
    DebugHelper::LogWarning("(CrashReporter) Stand-in: no report service, the report with the save files is not sent");
}

} // namespace odlet
