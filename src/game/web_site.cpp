#include "game/web_site.h"

const char* const WebSiteAddress = DUNKADOO_WEBSITE;
