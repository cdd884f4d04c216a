// The outside addresses.
#include "core/config/LinksSO.h"

namespace odlet {

// Fills the outside addresses from the configuration file and builds the how-to-play page's
// address from its configured base.
void LinksSO::Read(ConfigReader& reader) {
    reader.Field("WebsiteURL", WebsiteURL);
    reader.Field("SocialPage1URL", SocialPage1URL);
    reader.Field("SocialPage2URL", SocialPage2URL);
    reader.Field("SocialPage3URL", SocialPage3URL);
    reader.Field("SocialPage4URL", SocialPage4URL);
    reader.Field("HowToPlayBaseURL", HowToPlayBaseURL);
    reader.Field("PrivacyPolicyURL", PrivacyPolicyURL);
    reader.Field("StorePageURL", StorePageURL);
}

std::string LinksSO::HowToPlayURL(const std::string& languageCode) const {
    constexpr std::string_view page = "how_to_play/";
    std::string base = HowToPlayBaseURL;
    // Done before the suffix test, so a base of x/how_to_play matches it; that base and plain x
    // both give x/how_to_play/en.html for en.
    if (!base.empty() && base.back() != '/') base += '/';
    // The length test keeps the unsigned subtraction from wrapping on a short base.
    if (base.size() < page.size() || base.compare(base.size() - page.size(), page.size(), page) != 0) base += page;
    return base + languageCode + ".html";
}

} // namespace odlet
