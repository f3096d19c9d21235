/*
 * Keeps the site address as one pointer, aimed either at the built-in text or at a kept copy of
 * the environment's.
 */
#include "game/web_site.h"

#include <cstdlib>
#include <string>

const char* WebSiteAddress = DUNKADOO_WEBSITE;

void ReadWebSiteAddress() {
  // Static, because WebSiteAddress still points into it after the return.
  static std::string fromEnvironment;
  const char* value = std::getenv("DUNKADOO_WEBSITE");
  if (value == nullptr) return;
  std::string address = value;
  while (!address.empty() && address.back() == '/') address.pop_back();
  if (address.empty()) return;
  fromEnvironment = address;
  WebSiteAddress = fromEnvironment.c_str();
}
