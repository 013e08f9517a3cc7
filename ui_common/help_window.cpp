/*
 * Builds the help window: an index of a help set's pages beside a text browser, with back, forward
 * and contents buttons. showTopic is the entry point. It refills the index when the set changes or
 * the index is empty, then finds the topic's page file by its name without the extension, ignoring
 * case. It loads that file, or else a page under the missing-topic scheme, which HelpBrowser
 * answers with a generated message. Every load ends in sourceChanged, which sets the window title
 * from the page title and selects the matching index entry.
 */
#include "ui_common/help_window.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ui_common/screen_fit.h"

namespace ui_common {
namespace {

// The contents page is the file named index: the Contents button asks for it, and fillIndex leaves
// it out of the list.
const QString kContentsTopic = QStringLiteral("index");
// The message page's URL names no file, so loadResource answers it and currentTopic reports no
// topic for it.
const QString kMissingScheme = QStringLiteral("missing-topic");

// hasIndex picks the hint. With an index, the page points the user to it and to the contents. With
// none, the set's folder gave no pages, so the page names that folder. Topic and folder are
// HTML-escaped because they go into markup.
QString MissingTopicPage(const QString& topic, const QString& helpFile, bool hasIndex) {
    QString text = QStringLiteral(
                       "<html><head><title>Δεν βρέθηκε το θέμα βοήθειας</title></head><body>"
                       "<h2>Δεν βρέθηκε το θέμα βοήθειας</h2>"
                       "<p>Η βοήθεια δεν έχει σελίδα για το θέμα «<b>%1</b>».</p>")
                       .arg(topic.toHtmlEscaped());
    if (hasIndex) {
        text += QStringLiteral(
            "<p>Διαλέξτε ένα θέμα από το ευρετήριο στα αριστερά ή πατήστε "
            "«Περιεχόμενα» για την αρχική σελίδα της βοήθειας.</p>");
    } else {
        text += QStringLiteral("<p>Οι σελίδες βοήθειας δεν βρέθηκαν (%1).</p>").arg(helpFile.toHtmlEscaped());
    }
    return text + QStringLiteral("</body></html>");
}

// Shows the missing-topic message as a page of its own, so that it takes its
// place in the history like any other page.
class HelpBrowser : public QTextBrowser {
public:
    std::function<QString(const QString&)> missingPage;
    QString programFolder;

    // The missing-topic URL carries the topic as its path and gets the generated page. Everything
    // else loads as usual; only an HTML page that arrives as bytes is searched for the marker.
    // Each occurrence of the marker becomes the escaped folder, or a generic wording when
    // setProgramFolder gave none.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == kMissingScheme && missingPage) return missingPage(name.path());
        QVariant page = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || page.typeId() != QMetaType::QByteArray) return page;
        const QByteArray mark = HelpWindow::programFolderMark().toUtf8();
        QByteArray bytes = page.toByteArray();
        if (!bytes.contains(mark)) return page;
        const QString folder = programFolder.isEmpty() ? QStringLiteral("ο φάκελος του προγράμματος") : programFolder;
        return bytes.replace(mark, folder.toHtmlEscaped().toUtf8());
    }
};

// A resource path becomes a qrc URL, which QTextBrowser loads from the resources. PathOf undoes
// this, so ":/help/KELTA717/index.html" goes to "qrc:/help/KELTA717/index.html" and back.
QUrl UrlOf(const QString& path) {
    if (path.startsWith(QStringLiteral(":/"))) return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

QString PathOf(const QUrl& url) {
    if (url.scheme() == QStringLiteral("qrc")) return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

// Only 1 to 64 letters, digits, '_' or '-' pass, so a topic such as "../x" or "a.b" never matches
// a page.
bool IsPlainTopicName(const QString& topic) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(topic).hasMatch();
}

// An empty help file lists nothing rather than the current folder. .html and .htm pages are listed
// together, sorted by name.
QStringList PageFiles(const QString& helpFile) {
    if (helpFile.isEmpty()) return {};
    return QDir(helpFile).entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Empty when the file cannot be opened or no title appears in its first 4096 bytes; callers then
// use the topic name.
QString PageTitle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // A help page is small; the title is near its top.
    const QString head = QString::fromUtf8(file.read(4096));
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = title.match(head);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

// Back and forward start disabled; the browser's history signals enable them. Each index item
// keeps its topic under Qt::UserRole, and both a click and an activation open it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Βοήθεια"));
    resize(860, 620);

    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("BackBtn"));
    m_back->setText(QStringLiteral("◀ Πίσω"));
    m_back->setToolTip(QStringLiteral("προηγούμενη σελίδα"));
    m_back->setEnabled(false);
    m_forward = new QToolButton(this);
    m_forward->setObjectName(QStringLiteral("ForwardBtn"));
    m_forward->setText(QStringLiteral("Εμπρός ▶"));
    m_forward->setToolTip(QStringLiteral("επόμενη σελίδα"));
    m_forward->setEnabled(false);
    m_contents = new QToolButton(this);
    m_contents->setObjectName(QStringLiteral("ContentsBtn"));
    m_contents->setText(QStringLiteral("Περιεχόμενα"));
    m_contents->setToolTip(QStringLiteral("αρχική σελίδα της βοήθειας"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch(1);

    auto* indexPanel = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPanel);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(new QLabel(QStringLiteral("Ευρετήριο")));
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    m_index->setWordWrap(true);
    m_index->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    indexLayout->addWidget(m_index);

    auto* browser = new HelpBrowser;
    // Reads the help file and the index count when the message page is loaded, so the message fits
    // the set in force then.
    browser->missingPage = [this](const QString& topic) {
        return MissingTopicPage(topic, m_helpFile, m_index->count() > 0);
    };
    m_browser = browser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(false);

    auto* splitter = new QSplitter;
    splitter->addWidget(indexPanel);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The index starts 260 pixels wide and the browser 600; the stretch factor gives any extra
    // width to the browser.
    splitter->setSizes({260, 600});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_contents, &QToolButton::clicked, this, [this] { showTopic(m_helpFile, kContentsTopic); });
    connect(m_index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showTopic(m_helpFile, item->data(Qt::UserRole).toString()); });
    connect(m_index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showTopic(m_helpFile, item->data(Qt::UserRole).toString()); });
    // Link clicks and history moves change the source too, so the title and the index selection
    // follow them.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { sourceChanged(); });

    // Esc closes the help, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc acts only while this window is active.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::setProgramFolder(const QString& shownPath) {
    // m_browser is always the HelpBrowser made in the constructor, so the cast holds.
    static_cast<HelpBrowser*>(m_browser)->programFolder = shownPath;
}

// A show that comes from the window system leaves the position alone. The first show from the
// program centres the window over the active window, or over the available screen area. For
// example, over a window whose frame is centred at (500,400), a frame of 860×620 moves to (70,90).
void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (!m_placed) {
        // The first time: centred over the window that asked for help.
        m_placed = true;
        const QWidget* over = QApplication::activeWindow();
        if (over == this) over = nullptr;
        const QRect around = over ? over->frameGeometry() : AvailableArea(*this);
        move(around.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    KeepOnScreenWhenShown(*this);
}

// Returns the full path of the first match in name order, so with both "Help.htm" and "help.html"
// present, topic "HELP" gets "Help.htm".
QString HelpWindow::topicPage(const QString& helpFile, const QString& topic) {
    if (!IsPlainTopicName(topic)) return QString();
    for (const QString& name : PageFiles(helpFile)) {
        if (QFileInfo(name).completeBaseName().compare(topic, Qt::CaseInsensitive) == 0) {
            return QDir(helpFile).filePath(name);
        }
    }
    return QString();
}

bool HelpWindow::showTopic(const QString& helpFile, const QString& topic) {
    // An index left empty by the previous call is retried, so pages that appear later get listed.
    if (helpFile != m_helpFile || m_index->count() == 0) {
        m_helpFile = helpFile;
        fillIndex();
    }
    const QString page = topicPage(helpFile, topic);
    if (page.isEmpty()) {
        showMissing(topic);
        return false;
    }
    const QUrl url = UrlOf(page);
    // The page already shown is reloaded in place, not pushed onto the history again.
    if (m_browser->source() == url) {
        m_browser->reload();
    } else {
        m_browser->setSource(url, QTextDocument::HtmlResource);
    }
    // Called directly so that the title and the selection follow even on a reload.
    sourceChanged();
    return true;
}

QString HelpWindow::currentTopic() const {
    // For a page file, the topic is its name without the extension, in the file's own case.
    if (m_browser->source().scheme() == kMissingScheme) return QString();
    const QString path = PathOf(m_browser->source());
    return path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
}

// Each page but the contents page becomes an entry titled by its page title, or by its topic when
// it has none. Equal titles are all kept.
void HelpWindow::fillIndex() {
    m_index->clear();
    struct Entry {
        QString title;
        QString topic;
    };
    std::vector<Entry> entries;
    for (const QString& name : PageFiles(m_helpFile)) {
        const QString topic = QFileInfo(name).completeBaseName();
        if (topic.compare(kContentsTopic, Qt::CaseInsensitive) == 0) continue;
        QString title = PageTitle(QDir(m_helpFile).filePath(name));
        if (title.isEmpty()) title = topic;
        entries.push_back({title, topic});
    }
    // Titles sort by Greek collation, ignoring case, rather than by character code.
    QCollator collator(QLocale(QLocale::Greek, QLocale::Greece));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b) { return collator.compare(a.title, b.title) < 0; });
    for (const Entry& e : entries) {
        auto* item = new QListWidgetItem(e.title, m_index);
        item->setData(Qt::UserRole, e.topic);
        item->setToolTip(e.topic);
    }
}

// The topic rides in the URL path for loadResource. Going through setSource puts the message into
// the history, so Back returns to the page before it.
void HelpWindow::showMissing(const QString& topic) {
    QUrl url;
    url.setScheme(kMissingScheme);
    url.setPath(topic);
    m_browser->setSource(url, QTextDocument::HtmlResource);
    sourceChanged();
}

// Topics are compared ignoring case, as topicPage matches them. With no match (the message page or
// the contents page), the selection is cleared.
void HelpWindow::sourceChanged() {
    const QString topic = currentTopic();
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Βοήθεια") : QStringLiteral("Βοήθεια - ") + title);
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem* item = m_index->item(i);
        if (item->data(Qt::UserRole).toString().compare(topic, Qt::CaseInsensitive) == 0) {
            m_index->setCurrentItem(item);
            return;
        }
    }
    m_index->clearSelection();
}

}  // namespace ui_common
