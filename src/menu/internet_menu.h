// The internet menu: links to the web site and the score transfer.
#pragma once

#include <cstdint>
#include <string>

void DrawInternetMenu();
bool HandleInternetMenuMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

// "VISIT " and the site's host name in capitals.
std::string VisitLabel(const std::string& siteAddress);
