// odlet-reminders <store>: shows the game's reminders at their time.
#include "services/NotificationsManager.h"
#include "services/ReminderWaiter.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: odlet-reminders <reminder store>\n");
        return 2;
    }
    odlet::ReminderWaiter::Run(argv[1], odlet::NotificationsManager::Owner);
    return 0;
}
