/*
 * Exercises what is kept on disk: typed preferences, the JSON save with and without a cipher, the
 * text cipher, gzip streams, zip archives and text files. Most of the file tests work in a
 * temporary folder and check both the returned result and the files left there. The saving tests
 * care most about failure: a refused or broken save must leave the earlier file readable and no
 * draft beside it. The archive tests build on each other's steps, because packing and unpacking
 * can remove their source.
 */
#include <csignal>
#include <limits>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/TemporaryFolder.h"
#include "foundation/storage/AES.h"
#include "foundation/storage/ExtendPrefs.h"
#include "foundation/storage/GZipCompressor.h"
#include "foundation/storage/JsonDataStoreProcessor.h"
#include "foundation/storage/ZipManager.h"
#include "foundation/util/Qel_Utill.h"
#include "platform/Folders.h"
#include "platform/Settings.h"
#include "platform/codecs/Zip.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace testing;

namespace {

/// The cipher texts below were made with the openssl command.
const std::string kKey = "0123456789abcdef0123456789abcdef";

class StorageTest : public EngineTest {
protected:
    // Has to be declared before root, which is initialised from it.
    TemporaryFolder folder;
    const fs::path root = folder.Path();
};

TEST_F(StorageTest, PreferencesTakeMoreTypes) {
    using namespace ExtendPrefs;
    // An absent number counts as 0, so one step gives 1 or -1.
    IncInt("up");
    DecInt("down");
    EXPECT_EQ(GetInt("up"), 1);
    EXPECT_EQ(GetInt("down"), -1);
    SetInt("full", std::numeric_limits<int>::max());
    // At either end of the range the value stays where it is instead of wrapping round.
    IncInt("full");
    SetInt("empty", std::numeric_limits<int>::min());
    DecInt("empty");
    EXPECT_EQ(GetInt("full"), std::numeric_limits<int>::max());
    EXPECT_EQ(GetInt("empty"), std::numeric_limits<int>::min());

    EXPECT_TRUE(GetBool("flag", true));
    // Surrounding spaces and letter case don't matter when a flag is read.
    SetString("flag", " fALSE ");
    EXPECT_FALSE(GetBool("flag", true));
    // This text is neither a flag nor Base64, since the exclamation mark is outside that alphabet.
    // Both readers throw instead of returning a default.
    SetString("flag", "perhaps!");
    EXPECT_THROW(GetBool("flag"), std::invalid_argument);
    EXPECT_THROW(GetStringUTF8("flag"), std::invalid_argument);

    SetStringUTF8("name", "é");
    // The text is stored as Base64 of its UTF-8 bytes: C3 A9 becomes w6k=.
    EXPECT_EQ(GetString("name"), "w6k=");
    EXPECT_EQ(GetStringUTF8("name"), "é");
    // The default is handed back as it is and never decoded, so it may hold characters that Base64
    // has not.
    EXPECT_EQ(GetStringUTF8("absent", "ü!"), "ü!");

    SetRect("box", {1, 2, 3, 4});
    // Each part of a rectangle has a key of its own. With the width gone, only the third number
    // falls back to the default 9.
    DeleteKey("box_Rect.width");
    EXPECT_EQ(GetRect("box", {9, 9, 9, 9}), (Rect{1, 2, 9, 4}));
    SetColor("box", {0, 0.25f, 0.5f, 1});
    EXPECT_EQ(GetColor("box"), (Color{0, 0.25f, 0.5f, 1}));
}

TEST_F(StorageTest, TheJsonStoreEnciphersAndNeverLosesTheOldFile) {
    const auto& store = JsonDataStoreProcessor::SharedInstance();
    const fs::path file = root / "save";
    const std::string json = R"({"coins":5})";
    ASSERT_TRUE(store.Save(json, file, false));
    // Enciphering is the default. Without a key the save is refused before the plain file is
    // touched, as the next line shows.
    EXPECT_FALSE(store.Save("{}", file)) << "no key is set";
    EXPECT_EQ(store.Load(file, false), json);

    Settings::Set("data_encrypt_key", kKey);
    // The file still holds plain text here, which can't be deciphered, so the result is empty
    // rather than the raw content.
    EXPECT_EQ(store.Load(file), "");
    ASSERT_TRUE(store.Save(json, file));
    EXPECT_EQ(Files::Read(file), "nJTU3r/YzKzjRWh6oOMTFA==");
    EXPECT_EQ(store.Load(file), json);
    // One file in the folder means that saving left no draft behind.
    EXPECT_THAT(ZipManager::GenerateFileList(root), SizeIs(1));

    store.DeleteOldVersion(file);
    EXPECT_EQ(store.Load(file), "");
}

TEST_F(StorageTest, ASaveThatCannotBeWrittenLeavesTheOldFileWhole) {
    const auto& store = JsonDataStoreProcessor::SharedInstance();
    const fs::path file = root / "save";
    const std::string json = R"({"coins":5})";
    ASSERT_TRUE(store.Save(json, file, false));

    // In a process of its own, on a disk that takes no file longer than four bytes.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal would kill the child at the first write past the limit. Ignored,
        // it lets the write fail with an error that Save can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Ends the child here, without exit handlers, so that it doesn't run the rest of the test
        // beside its parent. A save that claims success becomes exit code 1.
        _exit(store.Save(R"({"coins":6})", file, false) ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Zero stands for a normal exit with code 0, so a child killed by a signal fails this check as
    // well.
    EXPECT_EQ(status, 0) << "the save reports its failure";
    EXPECT_EQ(store.Load(file, false), json);
    EXPECT_THAT(ZipManager::GenerateFileList(root), SizeIs(1)) << "no draft is left behind";
}

TEST_F(StorageTest, TheTextCipherWritesNoPlus) {
    // The @ stands where Base64 would have a plus, and deciphering turns it back.
    EXPECT_EQ(AES::AESEncrypt256("level 4", kKey), "6h3df8vNUuGXLZ7qKm3@0w==");
    EXPECT_EQ(AES::AESDecrypt256("6h3df8vNUuGXLZ7qKm3@0w==", kKey), "level 4");
    // Four Base64 characters give three bytes, which is no whole 16-byte AES block.
    EXPECT_THROW(AES::AESDecrypt256("AAAA", kKey), std::invalid_argument);
    // The key must be 256 bits long, as the 32 characters of kKey are.
    EXPECT_THROW(AES::AESEncrypt256("text", "short"), std::invalid_argument);
}

TEST_F(StorageTest, GzipRefusesAStreamThatIsNotWhole) {
    const std::string text(100000, 'q');
    const std::string stream = GZipCompressor::Compress(text);
    EXPECT_THAT(stream, AllOf(StartsWith("\x1f\x8b"), SizeIs(Lt(1000u))));
    EXPECT_EQ(Qel_Utill::DecompressToString(stream), text);
    // The last four bytes of a gzip stream hold the length of the text, so the first case lacks
    // only that. The others have no gzip header or no bytes at all.
    for (const std::string& bad : {stream.substr(0, stream.size() - 4), text, std::string()}) {
        EXPECT_THROW(GZipCompressor::Decompress(bad), std::invalid_argument);
    }
}

TEST_F(StorageTest, AFolderComesBackFromItsArchive) {
    Files::WriteAtomically(root / "save/a.txt", "hello");
    fs::create_directory(root / "save/e");
    // Both refusals, a target folder that doesn't exist and a source that is a file, must leave
    // the source alone although the last argument asks for its removal: the next call still packs
    // it.
    EXPECT_FALSE(ZipManager::ZipFiles(root / "save", root / "no/such/folder.zip", "", true));
    EXPECT_FALSE(ZipManager::ZipFiles(root / "save/a.txt", root / "a.zip", "", true));
    ASSERT_TRUE(ZipManager::ZipFiles(root / "save/", root / "a.zip", "word", true));
    EXPECT_FALSE(fs::exists(root / "save"));
    // The trailing slash of the source doesn't change the names, and the empty folder survives
    // through an entry of its own.
    EXPECT_THAT(ZipReader(Files::Read(root / "a.zip")).Names(), ElementsAre("save/a.txt", "save/e/"));

    // A wrong password throws and keeps the archive, which the next line unpacks.
    EXPECT_THROW(ZipManager::UnZipFiles(root / "a.zip", root / "out", "wrong", true), std::runtime_error);
    ASSERT_TRUE(ZipManager::UnZipFiles(root / "a.zip", root / "out", "word", true));
    EXPECT_EQ(Files::Read(root / "out/save/a.txt"), "hello");
    EXPECT_TRUE(fs::is_directory(root / "out/save/e"));
    // The successful unpacking removed the archive, so there is nothing left to open.
    EXPECT_FALSE(ZipManager::UnZipFiles(root / "a.zip", root / "out", "word", true));
}

TEST_F(StorageTest, AnArchiveCannotWriteOutsideItsTarget) {
    // The second name goes down one level and up two, and joining the absolute one to the target
    // would replace the target altogether. Such entries are skipped without failing the rest.
    WriteZip(root / "a.zip",
             {{"../up", "x"}, {"in/../../up", "x"}, {root / "absolute", "x"}, {"in/kept", "x"}});
    ASSERT_TRUE(ZipManager::UnZipFiles(root / "a.zip", root / "out", "", true));
    EXPECT_THAT(ZipManager::GenerateFileList(root), ElementsAre(root / "out/in/kept"));
}

TEST_F(StorageTest, TextFilesGoByTheirByteOrderMark) {
    // Saving puts the UTF-8 mark in front, and loading takes it off again.
    Qel_Utill::SaveText("/note.txt", "é");
    EXPECT_EQ(Files::Read(Folders::Data() / "note.txt"), "\xEF\xBB\xBFé");
    EXPECT_EQ(Qel_Utill::LoadText(Folders::Data() / "note.txt"), "é");
    // The length is given because the text ends in a zero byte. After the mark FF FE, the bytes E9
    // 00 are é in little-endian UTF-16.
    Qel_Utill::SaveBinary("/wide.txt", std::string("\xFF\xFE\xE9\0", 4));
    EXPECT_EQ(Qel_Utill::LoadText(Folders::Data() / "wide.txt"), "é");
    EXPECT_EQ(Qel_Utill::LoadTextAsset("no/such/text"), std::nullopt);
}

}  // namespace
