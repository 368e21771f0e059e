#pragma once

#include <QMenuBar>
#include <utility>
#include <vector>

#include "platform/qt/dispatcher.h"

namespace brenvik::qt {

class MenuBar : public QMenuBar {
public:
    MenuBar(const std::vector<Menu*>& menus, Dispatcher dispatch, QWidget* parent);

    void Sync();
    // Serves the shortcuts and the menus' access keys, in either keyboard layout. Qt's own
    // shortcuts need a window that it takes for active, and KWin does not tell it so after a click
    // on the window behind a modal one.
    void TakeKey(const QKeyEvent& event);
    void NoteRelease(const QKeyEvent& event);

private:
    void AddItem(QWidget& parent, const Menu& item);

    Dispatcher dispatch_;
    std::vector<std::pair<const Menu*, QAction*>> commands_;
    std::pair<int, quint64> lastRelease_;  // the key and its time
};

}  // namespace brenvik::qt
