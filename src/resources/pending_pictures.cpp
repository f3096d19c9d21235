// Plain grey stand-ins for the pictures not drawn yet.
#include "resources/pictures.h"
#include "resources/cursors.h"
namespace res {
// One helper allocates a bitmap of the given size, fills it with a single opaque grey and passes
// ownership to the caller; the makers differ only in the size they ask for. As the grey is not
// black, a mask made from such a picture is white all over.
static plat::Bitmap* B(int w,int h){auto*b=plat::MakeBitmap(w,h);for(auto&p:b->pixels)p=plat::OpaquePixel({90,90,90});return b;}
plat::Bitmap* MakeTitle(){return B(546,181);}
plat::Bitmap* MakeHelpPanel(){return B(300,100);}
plat::Bitmap* MakeRoundButton(bool){return B(35,35);}
plat::Bitmap* MakePanelButton(){return B(170,30);}
plat::Bitmap* MakeHighScoreButton(){return B(170,30);}
plat::Bitmap* MakeCategoryOvals(){return B(200,70);}
plat::Bitmap* MakeHighScoreHeading(){return B(330,87);}
plat::Bitmap* MakeLights(){return B(640,74);}
plat::Bitmap* MakeSliderTrack(){return B(120,22);}
plat::Bitmap* MakeSliderKnob(){return B(20,20);}
plat::Bitmap* MakeLamps(){return B(27,13);}
plat::Bitmap* MakeKeyIcon(){return B(20,18);}
plat::Bitmap* MakeArrows(){return B(100,27);}
CursorArt MakeOpenHandCursor(){return {B(32,32),0,0};}
// The hot spot is 12 across and 1 down, in game pixels.
CursorArt MakePointingHandCursor(){return {B(32,32),12,1};}
plat::Bitmap* MakeBallIcon(){return B(32,32);}
}
