// Odlet's entry point.
#include "engine/base/Log.h"

int main() {
    engine::Log::Info("Odlet " ODLET_VERSION);
    return 0;
}
