#pragma once
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <string>

#include "support/session_fixture.h"

namespace tarnwick::testing {

// The named child of a window; fails the test when there is none.
template <class Widget>
Widget& child(const QWidget& window, const char* name) {
    Widget* found = window.findChild<Widget*>(name);
    if (!found) throw std::runtime_error(std::string("no child named ") + name);
    return *found;
}

// The floating edit box of a grid (see GridEditor).
inline QLineEdit& editBoxOf(const QTableWidget& grid) {
    QLineEdit* box = grid.viewport()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!box) throw std::runtime_error("the grid has no edit box");
    return *box;
}

// Makes a cell current and replaces its text by typing into the grid's edit box.
inline void typeIntoCell(QTableWidget& grid, int row, int column, const QString& text) {
    grid.setCurrentCell(row, column);
    QLineEdit& box = editBoxOf(grid);
    box.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    else
        QTest::keyClicks(&box, text);
}

inline QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text() : QString();
}

// A window test on a session with a default project.
class WindowTest : public SessionTest {
protected:
    WindowTest() { makeDefaultProject(); }

    // Every row of a table, one line each, each value with its kind.
    std::string dump(const std::string& table) {
        Recordset rows = session.projectDb.OpenRecordset("SELECT * FROM " + table);
        std::string text;
        for (; !rows.eof(); rows.MoveNext()) {
            for (std::size_t i = 0; i < rows.columns().size(); ++i) {
                const Value& value = rows.field(i);
                text += value.isNull() ? "null" : value.isInteger() ? "i:" : value.isDouble() ? "d:" : "t:";
                text += value.toText() + "|";
            }
            text += "\n";
        }
        return text;
    }
};

}  // namespace tarnwick::testing
