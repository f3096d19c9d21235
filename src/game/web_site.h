// The game's web-site address (scheme and host). The build option
// DUNKADOO_WEBSITE sets it (default "https://dunkadoo.example"); the
// environment variable of the same name, read at start-up, overrides it, so
// that a player can point the game at another server. The ticker, the
// internet menu and the high-score view name pages of this site.
#pragma once

extern const char* WebSiteAddress;

// Takes DUNKADOO_WEBSITE from the environment when it is set and not empty
// (a trailing "/" dropped, since the pages' paths start with one).
void ReadWebSiteAddress();
