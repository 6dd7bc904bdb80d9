/*
 * Turns the picture and bitmap numbers into files of the Qt resource system and decodes them into
 * pixmaps, and builds the program icon from a set of PNG sizes. Every path registers the pictures
 * resource once before reading. An unknown number maps to an empty name, which yields a null
 * pixmap.
 */
#include "ModResFiles.h"

#include <QFile>
#include <QString>

// The resources live in a static library: nothing else references their initialiser, so it
// is registered by name before the first picture is read.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace tarnwick {
namespace {

// The two enums share the numbers 101 and 102, so each has its own mapping.
QString pictureFile(int resourceID) {
    switch (resourceID) {
    case kSplashBanner: return "splash.jpg";
    case kNewItem: return "new.jpg";
    case kNewItemHighlighted: return "new_h.jpg";
    case kOpenItem: return "open.jpg";
    case kOpenItemHighlighted: return "open_h.jpg";
    case kAboutItem: return "about.jpg";
    case kAboutItemHighlighted: return "about_h.jpg";
    case kExitItem: return "exit.jpg";
    case kExitItemHighlighted: return "exit_h.jpg";
    case kLogo: return "logo.gif";
    default: return {};
    }
}

QString bitmapFile(int resourceID) {
    switch (resourceID) {
    case kSimulateBitmap: return "simulate.bmp";
    case kSimulateHighlightedBitmap: return "simulate_h.bmp";
    default: return {};
    }
}

void registerOnce() {
    // A function-local static is initialised only once, and C++ makes that initialisation
    // thread-safe.
    static const bool registered = (registerPictures(), true);
    (void)registered;
}

QPixmap decode(const QString& name) {
    // An unknown number returns here, before the resource is ever registered.
    if (name.isEmpty()) return {};
    registerOnce();
    QFile resource(":/pictures/" + name);
    if (!resource.open(QIODevice::ReadOnly)) return {};
    QPixmap picture;
    // If the data does not decode, the pixmap stays null.
    picture.loadFromData(resource.readAll());
    return picture;
}

}  // namespace

QPixmap loadResourcePicture(int resourceID) { return decode(pictureFile(resourceID)); }

QPixmap loadResourceBitmap(int resourceID) { return decode(bitmapFile(resourceID)); }

QIcon programIcon() {
    registerOnce();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/tarnwick-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace tarnwick
