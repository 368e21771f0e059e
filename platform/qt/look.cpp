/*
 * Gives the application one fixed look: Fusion with a few answers changed, a light palette, a
 * nine-point font and Russian texts for Qt's own widgets. SetLook() needs the QApplication to
 * exist already. Widgets then ask GameStyle for hints and icons, and it passes on to Fusion
 * whatever it does not answer itself.
 */
#include "platform/qt/look.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QToolTip>
#include <QTranslator>

#include "platform/qt/convert.h"
#include "platform/qt/pictures.h"

namespace brenvik::qt {
namespace {

class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
            // The menu bar must never be left holding the keyboard, after Alt or after a closed
            // menu: the arrows are for steering.
            case SH_MenuBar_AltKeyNavigation:
            case SH_DialogButtonBox_ButtonsHaveIcons:
                return 0;
            case SH_DialogButtonLayout:
                return QDialogButtonBox::WinLayout;
            default:
                return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    // The file dialog's own boxes should match the game's.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        return icon == SP_MessageBoxWarning ? PictureIcon("message-information")
                                            : QProxyStyle::standardIcon(icon, option, widget);
    }
};

QPalette LightPalette() {
    // Qt derives the other roles from these two colours, not from the desktop's palette.
    QPalette palette(Color(ButtonFace), Color(ButtonFace));
    palette.setColor(QPalette::Highlight, QColor(48, 110, 200));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Only the disabled group is greyed; active and inactive text keeps its derived colour.
    for (const auto role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText}) {
        palette.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
    }
    return palette;
}

}  // namespace

void SetLook(QApplication& application) {
    QApplication::setStyle(new GameStyle);
    QApplication::setPalette(LightPalette());
    // Tool tips have a palette of their own, which the application's does not replace.
    QToolTip::setPalette(LightPalette());
    QApplication::setFont(ToQt(TextFont{.Points = 9}));

    QLocale::setDefault(QLocale(QLocale::Russian));
    // installTranslator() does not take ownership, so the application is made the parent. If
    // loading fails, Qt's own texts stay untranslated.
    auto* russian = new QTranslator(&application);
    if (russian->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(russian);
    }
}

}  // namespace brenvik::qt
