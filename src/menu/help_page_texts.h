// The fixed texts of the help pages, line by line with their y.
#pragma once

enum class HelpPage { Play, Shot, Internet, Options, Desktop, ShotZone, About };
constexpr int kHelpPageCount = 7;

struct PageLine {
  int y;
  const char* text;  // drawn exactly, trailing blanks included
};

struct PageText {
  const PageLine* lines;
  int count;
};
// The lines of a page; the about page has none of these (it is laid out on
// its own).
PageText HelpPageLines(HelpPage page);

// Three lines about who makes the game, on the about page.
extern const char* const kPublisherLines[3];
