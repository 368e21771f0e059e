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
    // Serves a menu's access key or a shortcut that was typed in the other keyboard layout.
    void TakeKey(const QKeyEvent& event);

private:
    void AddItem(QWidget& parent, const Menu& item);

    Dispatcher dispatch_;
    std::vector<std::pair<const Menu*, QAction*>> commands_;
};

}  // namespace brenvik::qt
