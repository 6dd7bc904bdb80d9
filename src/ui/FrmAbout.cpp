/*
 * Builds the about dialog: a white background, a column of wrapped labels with the OK button under
 * it, and the logo to their right at a fixed size. Sizes come from twipsSize, twipsX and twipsY
 * for this widget, and the dialog is fixed at its design size or at the layout's minimum when that
 * is larger.
 */
#include "FrmAbout.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ModResFiles.h"
#include "about_texts.h"
#include "fonts.h"
#include "twips.h"
#include "window_layout.h"

namespace tarnwick {
namespace {

constexpr int kTextWidth = 4560;

// Each text is made to wrap by fitWrappingLabel and added below the previous one; the label is
// returned so a caller can name it.
QLabel* addText(QVBoxLayout& column, const QString& text, const QFont& font) {
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitWrappingLabel(*label, kTextWidth);
    column.addWidget(label);
    return label;
}

}  // namespace

// The texts on the left, the logo on the right; the box is as large as its layout, or larger
// when its texts need more room.
FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("FrmAbout");
    setWindowTitle(tr("About Tarnwick"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* texts = new QVBoxLayout;
    // Only the labels that are looked up later get object names.
    addText(*texts, "Tarnwick", serifFont(18, true, true, true))->setObjectName("LblProduct");
    addText(*texts, versionText(), sansFont(9))->setObjectName("LblVersion");
    addText(*texts, rightsText(), sansFont(8.25));
    addText(*texts, developersText(), sansFont(8.25));
    addText(*texts, creditsText(), serifFont(9.75, true));
    texts->addStretch();
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName("CmdOK");
    ok->setDefault(true);
    ok->setMinimumSize(twipsSize(this, 1215, 420));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    texts->addWidget(ok, 0, Qt::AlignLeft);

    // A wait cursor is shown while the logo picture loads and taken off right after.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto* logo = new QLabel;
    logo->setObjectName("ImgLogo");
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedSize(twipsSize(this, 3732, 3732));
    logo->setPixmap(loadResourcePicture(kLogo));
    QGuiApplication::restoreOverrideCursor();

    auto* layout = new QHBoxLayout(this);
    const int margin = twipsX(this, 240);
    layout->setContentsMargins(margin, twipsY(this, 120), margin, margin);
    layout->addLayout(texts, 1);
    layout->addWidget(logo, 0, Qt::AlignTop);
    // expandedTo keeps the design size unless the texts need more room, so no text is cut off.
    setFixedSize(twipsSize(this, 8775, 4815).expandedTo(minimumSizeHint()));
}

}  // namespace tarnwick
