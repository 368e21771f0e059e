#include "platform/qt/menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "platform/qt/convert.h"

namespace brenvik::qt {
namespace {

// The access letters are Russian and Ctrl+Q is Latin. So that both work with either layout, a
// character also stands for the one that shares its key.
constexpr QStringView LatinKeys = u"QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.";
constexpr QStringView RussianKeys = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ";

// 0 if the key is not among `from`.
int OnSameKey(int key, QStringView from, QStringView to) {
    const qsizetype index = key <= 0xFFFF ? from.indexOf(QChar(key)) : -1;
    return index < 0 ? 0 : to[index].unicode();
}

class DropDown : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int letter = OnSameKey(event->key(), LatinKeys, RussianKeys);
        if (letter == 0) {
            QMenu::keyPressEvent(event);
            return;
        }
        QKeyEvent russian(event->type(), letter, event->modifiers(), QChar(letter));
        QMenu::keyPressEvent(&russian);
    }
};

}  // namespace

MenuBar::MenuBar(const std::vector<Menu*>& menus, Dispatcher dispatch, QWidget* parent)
    : QMenuBar(parent), dispatch_(std::move(dispatch)) {
    setNativeMenuBar(false);
    for (const Menu* menu : menus) {
        AddItem(*this, *menu);
    }
}

void MenuBar::AddItem(QWidget& parent, const Menu& item) {
    const auto click = [this, &item] { dispatch_(item.OnClick); };
    if (!item.Items.empty()) {
        auto* dropDown = new DropDown(Text(item.Caption), &parent);
        connect(dropDown, &QMenu::aboutToShow, this, click);
        for (const Menu* inner : item.Items) {
            AddItem(*dropDown, *inner);
        }
        parent.addAction(dropDown->menuAction());
        return;
    }
    if (item.Caption == "-") {
        parent.addAction(QString())->setSeparator(true);
        return;
    }

    // The shortcut is only shown here; TakeKey serves it.
    const QString shortcut = item.Shortcut.empty() ? QString() : '\t' + Text(item.Shortcut);
    QAction* action = parent.addAction(Text(item.Caption) + shortcut);
    connect(action, &QAction::triggered, this, click);
    commands_.emplace_back(&item, action);
}

void MenuBar::TakeKey(const QKeyEvent& event) {
    // X11 repeats a held key as a release and a press at the same instant. Qt notices that only if
    // it happens to read both at once.
    if (event.isAutoRepeat() || lastRelease_ == std::pair(event.key(), event.timestamp())) {
        return;
    }
    const auto typed = [&event](const QKeySequence& wanted) {
        const std::array keys{event.key(), OnSameKey(event.key(), LatinKeys, RussianKeys),
                              OnSameKey(event.key(), RussianKeys, LatinKeys)};
        return std::ranges::any_of(keys, [&](int key) {
            return key != 0 && wanted == QKeyCombination(event.modifiers(), Qt::Key(key));
        });
    };
    for (QAction* menu : actions()) {
        if (typed(QKeySequence::mnemonic(menu->text()))) {
            setActiveAction(menu);
            menu->menu()->setActiveAction(menu->menu()->actions().constFirst());
            return;
        }
    }
    if (QApplication::activePopupWidget() != nullptr) {
        return;  // an open menu has the keyboard, though it passes on what it cannot use
    }
    for (const auto& [item, action] : commands_) {
        if (typed(QKeySequence(Text(item->Shortcut)))) {
            action->trigger();
            return;
        }
    }
}

void MenuBar::NoteRelease(const QKeyEvent& event) {
    lastRelease_ = {event.key(), event.timestamp()};
}

void MenuBar::Sync() {
    for (const auto& [item, action] : commands_) {
        // Only a checked item is checkable, or the others would show an empty box.
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
    }
}

}  // namespace brenvik::qt
