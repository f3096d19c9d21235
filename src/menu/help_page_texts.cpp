/*
 * Holds the wording of the help pages as constant tables, one entry per line with its y on the
 * panel, and hands out the table for a given page. HelpPageLines chooses the table and Text pairs
 * it with its length, so the caller gets a pointer and a count and no text is copied. The tables
 * are static constants, so those pointers stay valid for the whole run and nobody frees them. The
 * about page has no table here; its publisher lines are a separate exported array at the end.
 */
#include "menu/help_page_texts.h"

namespace {

// One line of a page per line here, as the page shows them.
// clang-format off
constexpr PageLine kHelpPlayLines[] = {
    {5, "Dunkadoo is a Basketball shooting"},
    {19, "game designed around a real life"},
    {33, "physics model incorporating wind,"},
    {47, "gravity and accurate collision"},
    {61, "detection. The object of Dunkadoo"},
    {75, "is to make baskets. You start by"},
    {89, "left clicking on the basketball."},
    {103, "Drag the ball into the SHOT ZONE"},
    {117, "and aim the ball toward the hoop."},
    {131, "You must release the ball before"},
    {145, "leaving the shot zone. If you "},
    {159, "make a basket, your score increases."},
    {173, "You need to accomplish the goals"},
    {187, "provided by the type of GAME you"},
    {201, "select. At any time you can transfer"},
    {215, "your high scores to our web site,"},
    {229, "which keeps a top world wide"},
    {243, "list. GOOD LUCK!"},
};
// Lines inside one numbered item are 14 pixels apart and a new item starts after 18, for example
// 51, 65 and then 83. The three leading blanks indent the continuation lines under their item's
// text, which works because each character has the same width in the help font.
constexpr PageLine kHelpShotLines[] = {
    {5, "There are several things you can"},
    {19, "do to improve your shot:"},
    {37, "1. Clean your mouse: remove the"},
    {51, "   ball underneath the mouse and"},
    {65, "   clean the rollers of debree."},
    {83, "2. Enter the OPTIONS menu and"},
    {97, "   experiment with the mouse slider"},
    {111, "   Change the mouse sensitivity to"},
    {125, "   one that suits YOU."},
    {143, "3. Clean your mouse pad (this can"},
    {157, "   make a big difference)."},
    {175, "4. Minimize large programs, they"},
    {189, "   tend to do things while you play"},
    {203, "   altering your 'shooting rythm'."},
    {221, "5. Practice, practice practice!"},
};
// Eight lines at a 14-pixel step end at 5 + 7 * 14 = 103. A line added to a table must keep clear
// of the OK button: the lowest line of these pages is at y 243, and with a text height of 17 it
// ends just above 260, where the click band of OK begins.
constexpr PageLine kHelpInternetLines[] = {
    {5, "If one of your high scores in any "},
    {19, "of the 3 games is better than the "},
    {33, "lowest score on our internet "},
    {47, "World Wide High Score list you "},
    {61, "can transfer your high scores to "},
    {75, "our web site by clicking on "},
    {89, "'TRANSFER YOUR HIGH SCORES' from"},
    {103, "the INTERNET menu. "},
};
// Lines are broken by hand, as nothing wraps them when they are drawn. At 8 pixels a character
// from x 7, a 36-character line ends at 7 + 288 = 295, inside the 305-pixel panel.
constexpr PageLine kHelpOptionsLines[] = {
    {5, "The OPTIONS menu choice allows"},
    {19, "you to configure sound, whether"},
    {33, "you want to be prompted for your"},
    {47, "name and what key to press to hide"},
    {61, "or make Dunkadoo invisible. The"},
    {75, "GAMES -> CUSTOMIZE menu allows"},
    {89, "you to customize: gravity, wind"},
    {103, "the size of the ball, the height"},
    {117, "of the net, the shot zone and the"},
    {131, "speed of the ball. Moving the"},
    {145, "slider to the right increases"},
    {159, "the value and left decreases it."},
    {173, "In the case of wind, the slider"},
    {187, "direction reflects the wind"},
    {201, "direction."},
};
// The desktop page tells the steps that are true on the platform it runs on,
// in the same sixteen places.
#ifdef _WIN32
constexpr PageLine kHelpDesktopLines[] = {
    {5, "Dunkadoo plays on any screen of"},
    {19, "800x600 or more. To change the"},
    {33, "resolution, right click on the"},
    {47, "desktop and choose Display settings."},
    {61, "If your resolution is less than"},
    {75, "800x600 you won't be able to make"},
    {89, "the 3 point shots. For a picture"},
    {103, "behind the court, put BACK.BMP in"},
    {117, "the folder of dunkadoo.exe."},
    {145, "To make a Desktop Icon, right click"},
    {159, "on your Desktop. Select NEW "},
    {173, "followed by SHORTCUT. Select"},
    {187, "BROWSE and find the directory you "},
    {201, "stored Dunkadoo then press NEXT"},
    {215, "and finally press FINISH. Your icon"},
    {229, "will appear where you right clicked."},
};
#else
// Both branches define the same name, so HelpPageLines needs no platform test. The step from 117
// to 145 skips one 14-pixel place and leaves a blank line between the screen advice and the icon
// steps.
constexpr PageLine kHelpDesktopLines[] = {
    {5, "Dunkadoo plays on any screen of"},
    {19, "800x600 or more. To change the"},
    {33, "resolution, open the Display page"},
    {47, "of your desktop's settings. If your"},
    {61, "resolution is less than 800x600"},
    {75, "you won't be able to make the 3"},
    {89, "point shots. For a picture behind"},
    {103, "the court, put BACK.BMP in your"},
    {117, "home folder, or where you start it."},
    {145, "An installed Dunkadoo is in your"},
    {159, "desktop's menu of games. To make a"},
    {173, "desktop icon, copy its launcher"},
    {187, "(the .desktop file in"},
    {201, "share/applications) to ~/Desktop,"},
    {215, "then right click it and allow"},
    {229, "launching. Your icon appears there."},
};
#endif
// No entry stands for an empty line; a gap is made by a larger step in y alone. This page runs
// evenly from 5 to 145.
constexpr PageLine kHelpShotZoneLines[] = {
    {5, "You can find the shot zones by "},
    {19, "dragging the ball around the outer"},
    {33, "perimeter of the screen. When a red"},
    {47, "line appears over the ball, this"},
    {61, "indicates the 2 point zone. When"},
    {75, "a blue line appears this shows the"},
    {89, "3 point line. If you make a shot "},
    {103, "when RELEASING the ball behind"},
    {117, "one of the lines you score the"},
    {131, "points equal to the line you"},
    {145, "were behind."},
};
// clang-format on

template <int N>
constexpr PageText Text(const PageLine (&lines)[N]) {
  // N is deduced from the array itself, so the count follows when a line is added or removed; for
  // kHelpInternetLines it is 8. Taking a plain pointer instead would lose the length.
  return {lines, N};
}

}  // namespace

PageText HelpPageLines(HelpPage page) {
  // A new page needs its own case here, or it falls to the default and shows without text.
  switch (page) {
    case HelpPage::Play: return Text(kHelpPlayLines);
    case HelpPage::Shot: return Text(kHelpShotLines);
    case HelpPage::Internet: return Text(kHelpInternetLines);
    case HelpPage::Options: return Text(kHelpOptionsLines);
    case HelpPage::Desktop: return Text(kHelpDesktopLines);
    case HelpPage::ShotZone: return Text(kHelpShotZoneLines);
    // About and values outside the enum get a null pointer with count 0. A loop bounded by count
    // then never touches the pointer, so callers must not read lines before checking it.
    default: return {nullptr, 0};
  }
}

// The extern declaration in the header gives this const array external linkage, which it would not
// have by itself. The size 3 is repeated there and in the loop of DrawAboutPage, so all three
// places change together.
const char* const kPublisherLines[3] = {
    "Made by Hoopfield Games,",
    "a small studio of hoop fans.",
    "Thank you for playing!",
};
