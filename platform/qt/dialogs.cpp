/*
 * Runs the message box and the file dialog with Qt widgets, and turns their outcome into the
 * game's own types. Each function builds its dialog on the stack, fills it from the request and
 * blocks in exec, whose event loop keeps timers firing. The button texts and file kinds are worded
 * here rather than left to Qt.
 */
#include "platform/qt/dialogs.h"

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>

#include "platform/qt/convert.h"
#include "platform/qt/pictures.h"

namespace brenvik::qt {
namespace {

// Qt's own provider opens every file in the folder to guess its kind, which stalls the game that
// runs behind the dialog.
class FileIcons : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType kind) const override { return kind == File ? file_ : folder_; }
    // isFile asks the file system for the entry's kind, without opening the file.
    QIcon icon(const QFileInfo& info) const override { return info.isFile() ? file_ : folder_; }
    QString type(const QFileInfo& info) const override { return info.isDir() ? "Папка" : "Файл"; }

private:
    QIcon folder_ = PictureIcon("tool-load");
    QIcon file_ = PictureIcon("icon");
};

}  // namespace

Answer RunMessageBox(QWidget* owner, const Message& message) {
    QMessageBox box(owner);
    box.setWindowTitle(Text(message.Title));
    // Keeps a file name with < or & in it from being read as markup.
    box.setTextFormat(Qt::PlainText);
    // CR LF line ends become plain LF.
    box.setText(Text(message.Text).remove('\r'));
    const auto setIcon = [&box](PictureName name) {
        box.setIconPixmap(RenderPicture(name, QSize(), box.devicePixelRatio()));
    };

    if (message.Style != MessageStyle::YesNoQuestion) {
        const bool critical = message.Style == MessageStyle::Critical;
        setIcon(critical ? "message-critical" : "message-information");
        box.addButton("OK", QMessageBox::AcceptRole);
        box.exec();
        return Answer::Ok;
    }

    setIcon("message-question");
    QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
    // Esc and the close box count as a No.
    box.setEscapeButton(box.addButton("Нет", QMessageBox::NoRole));
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

std::optional<Path> RunFileDialog(QWidget* owner, FileDialogKind kind, const CommonDialog& dialog) {
    // Declared before the chooser, which only borrows the provider and so must be destroyed first.
    FileIcons icons;
    QFileDialog chooser(owner);
    // The system's own dialog would speak the system's language.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setIconProvider(&icons);
    chooser.setWindowTitle(Text(dialog.DialogTitle));
    // Names only: the detailed view spells sizes and dates in the system's language.
    chooser.setViewMode(QFileDialog::List);
    for (const char* name : {"listModeButton", "detailModeButton"}) {
        // Looked up by Qt's internal object names; if one is absent, the step is skipped.
        if (auto* button = chooser.findChild<QWidget*>(name)) {
            button->hide();
        }
    }
    if (auto* panes = chooser.findChild<QSplitter*>()) {
        constexpr int RoomForRussianNames = 125;
        panes->widget(0)->setMinimumWidth(RoomForRussianNames);
    }
    // "Saves|*.sav" becomes "Saves (*.sav)", the form Qt takes.
    chooser.setNameFilter(Text(dialog.Filter).replace('|', " (") + ')');
    chooser.setAcceptMode(kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                       : QFileDialog::AcceptOpen);
    // The other flags ask for what this dialog does anyway.
    const bool mustExist = (dialog.Flags & CommonDialog::FileMustExist) != 0;
    // AnyFile also takes a name that does not exist yet, as a new save needs.
    chooser.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative one, so the flag is turned round.
    chooser.setOption(QFileDialog::DontConfirmOverwrite,
                      (dialog.Flags & CommonDialog::OverwritePrompt) == 0);
    // With nothing proposed, FullPath leaves a trailing separator: the parent is then the folder
    // itself, and there is no name to select.
    chooser.setDirectory(FileName(dialog.FileName.parent_path()));
    if (dialog.FileName.has_filename()) {
        chooser.selectFile(FileName(dialog.FileName));
    }

    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(chooser.selectedFiles().constFirst());
}

}  // namespace brenvik::qt
