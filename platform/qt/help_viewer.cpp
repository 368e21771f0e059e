/*
 * Holds the text of the last help file that could be read and shows one topic of it as a page.
 * Open() reads the file and hands the topic's number to ShowTopic(), which cuts the page out
 * between two anchors. A click on a topic link leads back to ShowTopic() without reading the file
 * again.
 */
#include "platform/qt/help_viewer.h"

#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/qt/convert.h"
#include "platform/qt/files.h"
#include "platform/qt/pictures.h"

namespace brenvik::qt {
namespace {

// A longer file is cut here, and topics past the cut are reported as missing.
constexpr std::size_t LongestHelpFile = std::size_t{256} * 1024;
constexpr QLatin1String TopicStart("<a name=\"");

class Page : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Never an empty answer: the document would then go and look on the disk itself.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource) {
            return QString(" ");
        }
        static const QRegularExpression PlainName("^[a-z-]+$");
        QPixmap picture;
        // Slashes, dots and colons do not match, so a path or an address is not looked up as a
        // picture.
        if (PlainName.match(name.toString()).hasMatch()) {
            picture = RenderPicture(name.toString().toStdString(), QSize(), devicePixelRatio());
        }
        if (picture.isNull()) {
            picture = QPixmap(1, 1);
            picture.fill(Qt::transparent);
        }
        return picture;
    }
};

}  // namespace

HelpViewer::HelpViewer() : page_(new Page(this)) {
    setWindowTitle("Справка Brenvik");
    setWindowIcon(PictureIcon("icon"));
    resize(560, 520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(page_);

    page_->setFont(ToQt(TextFont{.Points = 10.5}));
    page_->document()->setDocumentMargin(14);
    // Otherwise the browser would load the link itself; anchorClicked still arrives.
    page_->setOpenLinks(false);
    connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.toString().startsWith('#')) {
            ShowTopic(link.fragment());
        }
    });
}

void HelpViewer::Open(const Path& file, int topic) {
    if (const std::optional<Bytes> bytes = ReadHead(file, LongestHelpFile)) {
        text_ = QString::fromUtf8(QByteArrayView(bytes->data(), std::ssize(*bytes)));
        ShowTopic(QString::number(topic));
    } else {
        page_->setHtml("<h3>Не удалось открыть файл справки.</h3>" +
                       FileName(file).toHtmlEscaped());
    }
    showNormal();
    raise();
    activateWindow();
}

void HelpViewer::ShowTopic(const QString& number) {
    // The closing quote belongs to the search, so topic 1 does not match the anchor of topic 12.
    const qsizetype start = text_.indexOf(TopicStart + number + '"');
    if (start < 0) {
        page_->setHtml("<h3>В файле справки нет такого раздела.</h3>");
        return;
    }
    const qsizetype next = text_.indexOf(TopicStart, start + 1);
    const QString common = text_.left(text_.indexOf(TopicStart));
    // The last topic has no next anchor, and a length of -1 makes mid() run to the end of the
    // text.
    page_->setHtml(common + text_.mid(start, next < 0 ? -1 : next - start));
}

}  // namespace brenvik::qt
