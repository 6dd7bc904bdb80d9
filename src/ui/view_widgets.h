#pragma once
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "SheepList.h"
#include "window_layout.h"

// The controls the Matings and Sell/Buy views are made of. Their layouts place and size them.
namespace tarnwick {

inline QLabel* makeCaption(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

inline QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// A list of sheep at least widthTwips wide and wide enough for the widest sample entry; its
// height is what its layout gives it, at least a few entries.
inline SheepList* makeSheepList(QWidget* parent, const char* name, QAbstractItemView::SelectionMode mode,
                                const QStringList& samples, int widthTwips) {
    auto* list = new SheepList(mode, parent);
    list->setObjectName(name);
    fitListWidth(*list, samples, widthTwips);
    list->setMinimumHeight(4 * list->fontMetrics().height() + 2 * list->frameWidth());
    return list;
}

}  // namespace tarnwick
