// The Open and Save commands' shared flow: the dialog starts in the kind's
// last folder, and the chosen file's folder is kept only once the file has
// been used.
#include "platform/FileCommand.h"
#include "platform/FileDialog.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// In order: the profile entry that keeps the folder, the dialog's filter, and the suffix for saved
// files.
const FileKind kKind = {"Test File Path", "Test (*.tst)", "tst"};

const char* const kOldFolder = "/old/folder";

QString KeptFolder()
{
    return GetProfileString("File Path", kKind.folderEntry);
}

// Puts the profile entry into a known state. The loop over the commands calls it again, because a
// used file replaces the folder.
void KeepOldFolder()
{
    WriteProfileString("File Path", kKind.folderEntry, kOldFolder);
}

class FileCommandTest : public ::testing::Test {
protected:
    void SetUp() override { KeepOldFolder(); }
    void TearDown() override { SetFileDialogAnswerer({}); }
    // Stands in for the dialog: logs each request and returns the given path, where an empty one
    // means cancelled. The answerer holds this fixture's address, so TearDown must remove it
    // before the fixture is gone.
    void Answer(const QString& path)
    {
        SetFileDialogAnswerer([this, path](const FileDialogRequest& request) {
            requests_.push_back(request);
            return path;
        });
    }
    std::vector<FileDialogRequest> requests_;
};

TEST_F(FileCommandTest, KeepsTheFolderOnceTheFileIsUsed)
{
    struct Case {
        const char* name;
        void (*command)(QWidget*, const FileKind&, const FileUse&);
        bool save;
        QString suffix;
    };
    // Only Save hands the dialog a default suffix; Open leaves it empty.
    const Case cases[] = {
        {"Open", OpenFile, false, QString()},
        {"Save", SaveFile, true, u"tst"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeepOldFolder();
        requests_.clear();
        Answer(u"/new/folder/file.tst"_qs);
        QString used;
        // Read from inside the callback, so it shows the order: the old folder is still kept while
        // the file is being used, and the new one only after the command returns.
        QString keptWhileUsed;
        c.command(nullptr, kKind, [&](const QString& path) {
            used = path;
            keptWhileUsed = KeptFolder();
        });
        ASSERT_EQ(requests_.size(), 1u);
        EXPECT_EQ(requests_[0].save, c.save);
        EXPECT_EQ(requests_[0].folder, kOldFolder);
        EXPECT_EQ(requests_[0].filter, "Test (*.tst)");
        EXPECT_EQ(requests_[0].defaultSuffix, c.suffix);
        EXPECT_EQ(used, "/new/folder/file.tst");
        EXPECT_EQ(keptWhileUsed, kOldFolder);
        EXPECT_EQ(KeptFolder(), "/new/folder");
    }
}

TEST_F(FileCommandTest, ACancelledDialogUsesNothingAndKeepsTheFolder)
{
    Answer(QString());
    bool used = false;
    OpenFile(nullptr, kKind, [&](const QString&) { used = true; });
    SaveFile(nullptr, kKind, [&](const QString&) { used = true; });
    EXPECT_FALSE(used);
    // Checked after both commands, so neither Open nor Save may write the folder on a cancel.
    EXPECT_EQ(KeptFolder(), kOldFolder);
}

} // namespace
