#include "FrmAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "ModResFiles.h"
#include "about_texts.h"
#include "fonts.h"
#include "twips.h"

namespace tarnwick {
namespace {

QLabel* addText(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("FrmAbout");
    setWindowTitle("About Tarnwick");
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(twipsSize(this, 8775, 4815));

    addText(this, "Tarnwick", twipsRect(this, 240, 120, 4200, 600), serifFont(18, true, true, true))
        ->setObjectName("LblProduct");
    addText(this, kVersionText, twipsRect(this, 240, 720, 4200, 300), sansFont(9))->setObjectName("LblVersion");
    addText(this, kRightsText, twipsRect(this, 240, 1080, 4560, 600), sansFont(8.25));
    addText(this, kDevelopersText, twipsRect(this, 240, 1740, 4560, 1200), sansFont(8.25));
    addText(this, kCreditsText, twipsRect(this, 240, 3000, 4560, 720), serifFont(9.75, true));

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto* logo = new QLabel(this);
    logo->setObjectName("ImgLogo");
    logo->setAlignment(Qt::AlignCenter);
    logo->setGeometry(twipsRect(this, 4920, 240, 3732, 3732));
    logo->setPixmap(loadResourcePicture(kLogo));
    QGuiApplication::restoreOverrideCursor();

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CmdOK");
    ok->setDefault(true);
    ok->setGeometry(twipsRect(this, 240, 4080, 1215, 420));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarnwick
