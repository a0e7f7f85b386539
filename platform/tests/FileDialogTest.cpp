// The real file dialog listing a folder: it tells each file's type from its
// name, without opening it, so a file whose read blocks cannot stop it.
#include "platform/FileDialog.h"
#include "platform/testing/RunMessagesUntil.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace platform;

namespace {

// Every opening of a file in a folder, as the system reports it: a file the
// dialog never opens cannot stop it, whatever a read of it would do (a file
// such as /proc/kmsg blocks the reader until something arrives).
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        watching_ = fd_ >= 0 && inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
    }
    ~OpenedFiles()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    bool Watching() const { return watching_; }
    // The names of the files opened since the last call; the folder's own
    // openings (its listing) are not counted.
    QStringList Take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(fd_, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names << QFile::decodeName(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return names;
    }

private:
    int fd_;
    bool watching_ = false;
};

struct ListingCase {
    const char* what;
    // The dialog goes to the FIFO's folder, or the folder's path is typed
    // into its file name box.
    bool typed;
};

void PrintTo(const ListingCase& listing, std::ostream* out)
{
    *out << listing.what;
}

const ListingCase kListings[]
    = {{"dialog moved to the folder", false}, {"folder typed as the file name", true}};

class FileDialogListingTest : public ::testing::TestWithParam<ListingCase> { };

} // namespace

TEST_P(FileDialogListingTest, TheFolderIsListedWithoutOpeningItsFiles)
{
    QTemporaryDir start;
    QTemporaryDir folder;
    ASSERT_TRUE(start.isValid() && folder.isValid());
    // A name that tells nothing of the contents, as "kmsg" does not.
    QFile unknown(folder.filePath("blocks"));
    ASSERT_TRUE(unknown.open(QIODevice::WriteOnly));
    unknown.write("\x7f\x01 not a known kind of file\n");
    unknown.close();
    OpenedFiles opened(folder.path());
    ASSERT_TRUE(opened.Watching());

    QWidget owner;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = owner.findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        if (!model) {
            ADD_FAILURE() << "the dialog has no file system model";
            return dialog->reject();
        }
        // The model reports the folder loaded once every entry of it has
        // its icon and type.
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog,
            [&](const QString& path) { listed = listed || QDir(path) == QDir(folder.path()); });
        if (GetParam().typed)
            QTest::keyClicks(dialog->findChild<QLineEdit*>("fileNameEdit"), folder.path() + "/");
        else
            dialog->setDirectory(folder.path());
        EXPECT_TRUE(testing_env::RunMessagesUntil([&] { return listed; }));
        dialog->reject();
    });
    FileDialogRequest request;
    request.save = true;
    request.folder = start.path();
    request.filter = "User Design Data File (*.udd)";
    EXPECT_TRUE(FileDialog(&owner, request).isEmpty());

    EXPECT_TRUE(listed);
    EXPECT_EQ(opened.Take().join(", ").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Listings, FileDialogListingTest, ::testing::ValuesIn(kListings));
