#pragma once
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "flock_views/flock_views_fixture.h"
#include "ui/DetailBox.h"
#include "ui/SheepList.h"
#include "ui/view_host.h"
#include "window_test.h"

namespace tarnwick::testing {

// The main window as the views see it: it counts what they ask of it.
class FakeViewHost : public ViewHost {
public:
    void Update_Menu(int currentMenuItem, bool mustRedraw) override {
        ++menuUpdates;
        lastMenuItem = currentMenuItem;
        lastMustRedraw = mustRedraw;
    }
    void showEweInfo() override { ++eweInfoShown; }
    void showRamInfo() override { ++ramInfoShown; }
    void showStatusMessage(const QString& text) override { statusMessages << text; }
    IndexCells evaluatedIndexCells() const override { return indexCells; }

    int menuUpdates = 0;
    int lastMenuItem = 99;
    bool lastMustRedraw = true;
    int eweInfoShown = 0;
    int ramInfoShown = 0;
    QStringList statusMessages;
    IndexCells indexCells;  // none: no evaluation yet
};

// A farm and a view of it, driven as a person would.
class ViewWindowTest : public FlockViewsTest {
protected:
    static SheepList& list(const QWidget& view, const char* name) { return child<SheepList>(view, name); }
    static QPushButton& button(const QWidget& view, const char* name) { return child<QPushButton>(view, name); }
    static QString detail(const QWidget& view, const char* name) { return child<DetailBox>(view, name).text(); }

    static QStringList texts(const SheepList& list) {
        QStringList out;
        for (int row = 0; row < list.count(); ++row) out << list.textAt(row);
        return out;
    }
    static std::vector<int> selected(const SheepList& list) { return list.selectedRows(); }

    // Ctrl-clicks the rows, then leaves the focus on focusRow (which stays unselected unless
    // it is one of the rows), as a person picking entries here and there would.
    static void pick(SheepList& list, std::initializer_list<int> rows, int focusRow) {
        list.setCurrentRow(-1);
        list.selectionModel()->setCurrentIndex(list.model()->index(focusRow, 0), QItemSelectionModel::NoUpdate);
        for (const int row : rows) list.setSelected(row, true);
    }

    // A double-click on the row, which makes it current first.
    static void doubleClick(SheepList& list, int row) {
        const QPoint centre = list.visualRect(list.model()->index(row, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The detail text of a date: the side bar's and the grids' form.
    static QString date(int dayNumber) { return QString::fromStdString(formatDate(dayNumber)); }

    // The view as the main window shows it.
    template <class View>
    std::unique_ptr<View> open() {
        auto view = std::make_unique<View>(session, host);
        view->show();
        return view;
    }

    FakeViewHost host;
};

}  // namespace tarnwick::testing
