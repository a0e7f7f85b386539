// The program's help window: the help file's table of contents beside the
// page it shows. One window serves every help request of the program; it is
// found by its object name and closed with the main window.
#include "platform/Application.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QPointer>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace platform {
namespace {

// The help file's keyword id of its table of contents; every other keyword
// id is a context id in decimal.
const QString kContentsId = "contents";
// The scheme of the pages inside the help file.
const QString kHelpScheme = "qthelp";
constexpr int kWindowWidth = 860;
constexpr int kWindowHeight = 600;
constexpr int kContentsWidth = 240;

QString& HelpPath()
{
    static QString path;
    return path;
}

// Shows pages of the help file; links between them stay inside the file.
class HelpPage : public QTextBrowser {
public:
    HelpPage(const QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), m_engine(engine)
    {
        setObjectName("helpPage");
    }

    QVariant loadResource(int type, const QUrl& url) override
    {
        if (url.scheme() == kHelpScheme)
            return m_engine->fileData(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    const QHelpEngine* m_engine;
};

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const QString& helpFile) : m_helpFile(helpFile)
    {
        setObjectName("helpWindow");
        setWindowTitle("ORVANE-5 Help");
        // The engine keeps its catalogue in a collection file of its own; a
        // fresh one per window always matches the help file beside the program.
        m_engine = new QHelpEngine(m_collectionDir.filePath("ORVANE5.qhc"), this);
        m_engine->setReadOnly(false);
        m_engine->setupData();
        m_engine->registerDocumentation(helpFile);
        m_engine->setupData();

        m_page = new HelpPage(m_engine, this);
        QHelpContentWidget* contents = m_engine->contentWidget();
        contents->setObjectName("helpContents");
        auto* splitter = new QSplitter(this);
        splitter->addWidget(contents);
        splitter->addWidget(m_page);
        splitter->setSizes({kContentsWidth, kWindowWidth - kContentsWidth});
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(splitter);
        resize(kWindowWidth, kWindowHeight);

        connect(contents, &QHelpContentWidget::linkActivated, m_page, [this](const QUrl& url) { m_page->setSource(url); });
        connect(m_page, &QTextBrowser::sourceChanged, this, &HelpWindow::MarkInContents);
        connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this,
                [this] { MarkInContents(m_page->source()); });
    }

    const QString& HelpFile() const { return m_helpFile; }

    // Shows the topic of the keyword id, or the table of contents when the
    // help file has no topic at that id.
    void ShowTopic(const QString& id)
    {
        QList<QHelpLink> links = m_engine->documentsForIdentifier(id);
        if (links.isEmpty())
            links = m_engine->documentsForIdentifier(kContentsId);
        if (!links.isEmpty())
            m_page->setSource(links.first().url);
    }

private:
    // Highlights the page in the table of contents, once the contents are read.
    void MarkInContents(const QUrl& page)
    {
        QHelpContentWidget* contents = m_engine->contentWidget();
        const QModelIndex entry = contents->indexOf(page);
        if (entry.isValid())
            contents->setCurrentIndex(entry);
    }

    QString m_helpFile;
    QTemporaryDir m_collectionDir;
    QHelpEngine* m_engine = nullptr;
    HelpPage* m_page = nullptr;
};

QPointer<HelpWindow>& TheHelpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

// The help window for the help file, made when there is none or when the
// program now names another file.
HelpWindow* HelpWindowFor(const QString& helpFile)
{
    QPointer<HelpWindow>& window = TheHelpWindow();
    if (window && window->HelpFile() != helpFile)
        CloseHelp();
    if (!window)
        window = new HelpWindow(helpFile);
    return window;
}

bool OpenHelpAt(QWidget* owner, const QString& topicId)
{
    const QString helpFile = HelpFileFullPath();
    if (!QFileInfo(helpFile).isFile()) {
        MessageBox(owner, QString("File does not exist.\n%1").arg(helpFile), QString(), MB_OK);
        return false;
    }
    HelpWindow* window = HelpWindowFor(helpFile);
    window->ShowTopic(topicId);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

void SetHelpFilePath(const QString& path)
{
    HelpPath() = path;
}

QString HelpFilePath()
{
    return HelpPath();
}

QString HelpFileFullPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(HelpFilePath());
}

bool ShowHelp(QWidget* owner, int contextId)
{
    return OpenHelpAt(owner, QString::number(contextId));
}

bool ShowHelpContents(QWidget* owner)
{
    return OpenHelpAt(owner, kContentsId);
}

void CloseHelp()
{
    delete TheHelpWindow().data();
}

} // namespace platform
