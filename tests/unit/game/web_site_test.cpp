// The web-site address: the build's value unless DUNKADOO_WEBSITE names another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/web_site.h"

namespace {

// Each row starts from the saved built-in address, sets or clears the variable, calls
// ReadWebSiteAddress and checks the global it leaves. An empty value counts as unset, and both
// trailing slashes go.
TEST(WebSite, TheEnvironmentOverridesTheBuildsAddress) {
  const char* const built = WebSiteAddress;
  const struct {
    const char* value;  // null: not set
    std::string address;
  } cases[] = {
      {nullptr, built},
      {"", built},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"https://scores.example.org//", "https://scores.example.org"},
  };
  for (const auto& c : cases) {
    WebSiteAddress = built;
    if (c.value) {
      setenv("DUNKADOO_WEBSITE", c.value, 1);
    } else {
      unsetenv("DUNKADOO_WEBSITE");
    }
    ReadWebSiteAddress();
    EXPECT_EQ(std::string(WebSiteAddress), c.address) << (c.value ? c.value : "(not set)");
  }
  // Environment and address outlive the test, so both are put back.
  unsetenv("DUNKADOO_WEBSITE");
  WebSiteAddress = built;
}

}  // namespace
