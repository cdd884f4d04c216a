// What the services need from above them, handed over when the global scene
// is built: the settings they read once loaded, and the window's pictures.
#pragma once

namespace odlet {

class CrashReporter;

class ServiceWiring {
public:
    static void ConfigureCrashReporter(CrashReporter& reporter);
};

} // namespace odlet
