// A theme's fields.
#include "board/ThemeSO.h"

#include "core/config/ConfigReader.h"

namespace odlet {

// Fills one theme from its JSON entry; the colour count is checked by the catalogue.
void ThemeSO::Read(ConfigReader& reader) {
    reader.Field("Name", Name);
    reader.Field("Colors", Colors);
    reader.Field("IsStarterFriendly", IsStarterFriendly);
}

} // namespace odlet
