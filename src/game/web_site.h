// The game's web-site address (scheme and host), set by the build option
// DUNKADOO_WEBSITE (default "https://dunkadoo.example"). The ticker, the
// internet menu and the high-score view name pages of this site.
#pragma once

extern const char* const WebSiteAddress;
