// What the services need from above them, handed over when the global scene
// is built: the settings they read once loaded, and the window's pictures.
#pragma once

namespace odlet {

class AchievementsListUIController;
class AdsManager;
class AdvertPlayerUIController;
class CrashReporter;
class NotificationsManager;
class SignInPromptUIController;
class UserFeedbackUIController;

class ServiceWiring {
public:
    static void ConfigureCrashReporter(CrashReporter& reporter);
    // The reminders' records, settings and texts, the push toast, and the
    // waiter program (ODLET_REMINDER_WAITER overrides it; empty: none).
    static void ConfigureNotifications(NotificationsManager& notifications);
    // The player's data-privacy choice for the advertising networks, and the
    // in-window advert that plays their videos.
    static void ConfigureAds(AdsManager& ads, AdvertPlayerUIController& player);
    // The feedback form's toasts.
    static void ConfigureFeedback(UserFeedbackUIController& form);
    // The catalogue's ids, the record's progress, the sign-in prompt and the
    // list for the achievements.
    static void ConfigureAchievements(SignInPromptUIController& prompt, AchievementsListUIController& list);
};

} // namespace odlet
