// The outside addresses the settings panel and the rating request open: the
// website, four social pages, the how-to-play site (the language code and
// ".html" are added), the privacy-policy document and this game's store page.
// Read from assets/config/LinksSO.json (ConfigRegistry::Links); the shipped
// values are neutral placeholders until the real pages exist.
#pragma once

#include "core/config/ConfigReader.h"

#include <string>

namespace odlet {

struct LinksSO {
    std::string WebsiteURL;
    std::string SocialPage1URL;
    std::string SocialPage2URL;
    std::string SocialPage3URL;
    std::string SocialPage4URL;
    std::string HowToPlayBaseURL;
    std::string PrivacyPolicyURL;
    std::string StorePageURL;

    void Read(ConfigReader& reader);
    // The how-to-play page in a language: the base, "how_to_play/" when the
    // base does not end with it, the code and ".html".
    std::string HowToPlayURL(const std::string& languageCode) const;
};

} // namespace odlet
