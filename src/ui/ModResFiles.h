#pragma once
#include <QIcon>
#include <QPixmap>

namespace tarnwick {

// The pictures built into the program, by their resource numbers.
enum ResourcePicture {
    kSplashBanner = 101,
    kNewItem = 102,
    kNewItemHighlighted = 103,
    kOpenItem = 104,
    kOpenItemHighlighted = 105,
    kAboutItem = 106,
    kAboutItemHighlighted = 107,
    kExitItem = 108,
    kExitItemHighlighted = 109,
    kLogo = 110,
};

// The two bitmaps of the simulate control.
enum ResourceBitmap { kSimulateBitmap = 101, kSimulateHighlightedBitmap = 102 };

// The picture of the given number, decoded straight from the program's own data; no file is
// written. A null pixmap when there is no such picture or it cannot be decoded.
QPixmap loadResourcePicture(int resourceID);
QPixmap loadResourceBitmap(int resourceID);

// The program's icon, drawn at the sizes desktops ask for (16 to 256 pixels).
QIcon programIcon();

}  // namespace tarnwick
