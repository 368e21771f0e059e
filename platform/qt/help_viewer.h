#pragma once

#include <QDialog>
#include <QTextBrowser>

#include "platform/desktop.h"

namespace brenvik::qt {

// Shows a help file one topic at a time. The file is HTML in UTF-8: whatever comes before the
// first `<a name="N">` serves every topic, and each such anchor begins topic N. A link is "#N", a
// picture is the name of one of the game's own; nothing else outside the file is ever opened.
class HelpViewer : public QDialog {
public:
    HelpViewer();

    void Open(const Path& file, int topic);

private:
    void ShowTopic(const QString& number);

    QTextBrowser* page_;
    QString text_;
};

}  // namespace brenvik::qt
