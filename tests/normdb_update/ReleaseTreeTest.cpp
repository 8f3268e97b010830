/*
 * Exercises the update operator's work on disk, from finding the release root to clearing it,
 * making folders and copying templates, price folders and per-library files. Each test starts from
 * the fixture's scratch folder, which plays the executable's folder and holds the configuration,
 * the templates and the release root. The calls run on real files, links, pipes and permissions.
 * Results are then read back, mostly as a sorted listing of the tree, so an entry too many fails a
 * test just as a missing one does.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "FileAttrs.h"
#include "SysUtils.h"
#include "ToolFixture.h"
#include "VantorNormDBUpdateOperator.h"
#include "VantorNormDBUpdateUtils.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

using ReleaseTree = ToolFixture;

// Gives a plain vector that can be sorted and compared with an expected list in one expectation.
std::vector<std::string> Items(const TStringList& L) { return std::vector<std::string>(L.begin(), L.end()); }

TEST_F(ReleaseTree, ReleaseRootFromTheConfiguration) {
  TVantorUpdateOperator op;
  EXPECT_EQ(op.GetReleaseDir(), Release());
  const std::string home = (Tmp / "home").string();
  // HOME moves into the scratch folder before the cases run, because both the fallback root and a
  // leading "~" resolve against it.
  setenv("HOME", home.c_str(), 1);
  struct TCase {
    const char* Config;
    std::string Root;
  } cases[] = {
      {"[directory]\nother=1\n", home + "/DeRelease"},      // no key
      {"[elsewhere]\npath=/srv/x\n", home + "/DeRelease"},  // no section
      {"[DIRECTORY]\nPATH=/srv/发布\n", "/srv/发布"},       {"[directory]\npath=~/rel\n", home + "/rel"},
      {"[directory]\npath=relative/dir\n", "relative/dir"},
  };
  // One operator serves all cases, so the configuration has to be read again on each call. Section
  // and key match in any letter case, and a relative path comes back as written.
  for (const auto& c : cases) {
    WriteConfig(c.Config);
    EXPECT_EQ(op.GetReleaseDir(), c.Root) << c.Config;
  }
  // A missing file is an error, unlike a missing key or section, which falls back to DeRelease
  // under HOME.
  fs::remove(Tmp / "DirConfig.ini");
  try {
    op.GetReleaseDir();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.what(), Format(SNoConfigFile, Tmp.Dir() + "DirConfig.ini", Tmp.Dir()));
  }
}

TEST_F(ReleaseTree, ClearingKeepsWhatCannotBeDeletedOutOfReach) {
  TVantorUpdateOperator op;
  auto outside = Tmp.Write("outside/keep.txt");
  Tmp.Write("release/北京/定额库/lib/b.txt");
  // The link leads out of the release tree. Clearing has to remove the link itself; following it
  // would delete keep.txt, which is checked below.
  fs::create_directory_symlink(Tmp / "outside", Tmp / "release/北京/定额库/link");
  op.ClearReleaseDir();
  EXPECT_FALSE(fs::exists(Tmp / "release"));
  EXPECT_TRUE(fs::exists(outside));
  op.ClearReleaseDir();  // nothing there: no failure
}

TEST_F(ReleaseTree, CheckCreateDirAndCopyTemplateFile) {
  TVantorUpdateOperator op;
  op.CheckCreateDir((Tmp / "a/b/c").string());
  EXPECT_TRUE(fs::is_directory(Tmp / "a/b/c"));
  op.CheckCreateDir((Tmp / "a/b/c").string());  // exists: fine
  // A plain file stands where a parent folder is needed, so creating "file/sub" must fail.
  Tmp.Write("file");
  try {
    op.CheckCreateDir((Tmp / "file/sub").string());
    FAIL();
  } catch (const Exception& e) {
    // rfind with position 0 tests for a prefix: the message must begin with this text, while the
    // system's reason after the colon is left open.
    EXPECT_EQ(std::string(e.what()).rfind("创建目录失败！~ [" + (Tmp / "file/sub").string() + "]：", 0), 0u)
        << e.what();
  }

  auto src = Tmp.Write("src.mdb", "new");
  auto dst = Tmp.Write("a/dst.mdb", "old");
  op.CopyTemplateFile(src.string(), dst.string());
  EXPECT_EQ(ReadFileText(dst), "old");  // an existing target stays as it is
  op.CopyTemplateFile(src.string(), (Tmp / "a/new.mdb").string());
  EXPECT_EQ(ReadFileText(Tmp / "a/new.mdb"), "new");
  // One pair lacks the source, the other the target's folder. The second shows that
  // CopyTemplateFile does not create folders, so callers need CheckCreateDir first.
  for (auto [from, to] : {std::pair{(Tmp / "missing").string(), (Tmp / "a/x").string()},
                          std::pair{src.string(), (Tmp / "nofolder/x").string()}}) {
    try {
      op.CopyTemplateFile(from, to);
      FAIL() << from << " -> " << to;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind("拷贝临时模板失败！~ [" + from + "]不能拷贝到[" + to + "]：", 0),
                0u)
          << e.what();
    }
  }
}

TEST_F(ReleaseTree, ACopyCutShortLeavesNothingUnderTheTargetsName) {
  // The disk "fills" after 4 KiB: the copy fails, and neither the target nor a partial
  // file remains; the source's permissions go with a whole copy.
  TVantorUpdateOperator op;
  auto src = Tmp.Write("big.mdb", std::string(64 * 1024, 'x'));
  chmod(src.c_str(), 0640);
  fs::create_directories(Tmp / "t");
  {
    struct sigaction ignore {
    }, old{};
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, the write
    // fails with EFBIG instead, which the copy can report.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit{}, saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    limit = saved;
    // Lowering just the soft limit lets the process raise it again without privileges. The 64 KiB
    // source is sixteen times this size, so the copy breaks off partway.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    // The message is kept and examined after the limit and signal handler are restored, so the
    // test's own output is not written under the limit. If nothing is thrown it stays empty and
    // the checks below fail.
    std::string m;
    try {
      op.CopyTemplateFile(src.string(), (Tmp / "t/big.mdb").string());
    } catch (const Exception& e) {
      m = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    // Named with the reason, the file-size limit's.
    EXPECT_NE(m.find("拷贝临时模板失败！~ [" + src.string() + "]"), std::string::npos) << m;
    EXPECT_NE(m.find(std::strerror(EFBIG)), std::string::npos) << m;
  }
  EXPECT_TRUE(Tree(Tmp / "t").empty());
  // The same copy now succeeds. CopyTemplateFile leaves an existing target alone, so a partial
  // big.mdb from the first attempt would have been kept as if it were whole.
  op.CopyTemplateFile(src.string(), (Tmp / "t/big.mdb").string());
  EXPECT_EQ(Tree(Tmp / "t"), (std::vector<std::string>{"big.mdb"}));
  EXPECT_EQ(fs::file_size(Tmp / "t/big.mdb"), 64u * 1024);
  EXPECT_EQ(fs::status(Tmp / "t/big.mdb").permissions(), fs::status(src).permissions());
}

// A source folder with everything the copy rules tell apart.
void MakeSource(const TTempDir& Tmp) {
  Tmp.Write("src/说明.txt", "loose");
  Tmp.Write("src/Thumbs.db");
  // Differs from the line above in letter case alone: the loose-file listing drops "Thumbs.db" but
  // keeps this one.
  Tmp.Write("src/THUMBS.db");
  auto ro = Tmp.Write("src/readonly.txt", "ro");
  chmod(ro.c_str(), 0444);
  Tmp.Write("src/子目录/inner.txt");
  Tmp.Write("src/市场价/2024/03/价格.xls", "price");
  Tmp.Write("src/市场价/Thumbs.db", "thumbs");
  auto roPrice = Tmp.Write("src/市场价/2024/只读.xls", "ro price");
  chmod(roPrice.c_str(), 0444);
  Tmp.Write("outside/secret.txt", "secret");
  Tmp.Write("outside/dir/secret2.txt", "secret");
  // The links point at files outside src, so a copy that followed them would bring "secret"
  // content into the target.
  fs::create_symlink(Tmp / "outside/secret.txt", Tmp / "src/link.txt");
  fs::create_symlink(Tmp / "outside/secret.txt", Tmp / "src/市场价/link.xls");
  fs::create_directory_symlink(Tmp / "outside/dir", Tmp / "src/市场价/linkdir");
  // Opening a pipe for reading blocks until a writer appears, so a copy that treated it as a file
  // would hang.
  mkfifo((Tmp / "src/fifo").c_str(), 0644);
  mkfifo((Tmp / "src/市场价/fifo").c_str(), 0644);
}

TEST_F(ReleaseTree, ListDirFilesTakesPlainFilesOnly) {
  MakeSource(Tmp);
  auto list = ListDirFiles((Tmp / "src").string());
  std::vector<std::string> names = Items(*list);
  // Directory order is not fixed, so the names are sorted first. By bytes, capitals come before
  // small letters and both before the Chinese name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"THUMBS.db", "readonly.txt", "说明.txt"}));
  EXPECT_EQ(ListDirFiles("")->Count(), 0);
  EXPECT_EQ(ListDirFiles((Tmp / "absent").string())->Count(), 0);
}

TEST_F(ReleaseTree, CopyDirTreeCopiesNestedFoldersButNoLinks) {
  MakeSource(Tmp);
  // Blanks around the source path are trimmed, otherwise this folder would not be found.
  CopyDirTree("  " + (Tmp / "src/市场价").string() + " ", (Tmp / "dst").string());
  // Links and the pipe are missing from the copy, but Thumbs.db is there: the name filter of the
  // loose-file listing does not apply inside a copied tree.
  EXPECT_EQ(Tree(Tmp / "dst"), (std::vector<std::string>{"2024/", "2024/03/", "2024/03/价格.xls",
                                                         "2024/只读.xls", "Thumbs.db"}));
  EXPECT_EQ(ReadFileText(Tmp / "dst/2024/只读.xls"), "ro price");
  // Copied again over its own read-only copy: the copy keeps working (root or not).
  CopyDirTree((Tmp / "src/市场价").string(), (Tmp / "dst").string());
  EXPECT_EQ(ReadFileText(Tmp / "dst/2024/03/价格.xls"), "price");

  CopyDirTree((Tmp / "absent").string(), (Tmp / "made").string());
  EXPECT_TRUE(fs::is_directory(Tmp / "made"));  // the target is still created
  EXPECT_TRUE(Tree(Tmp / "made").empty());
  // An empty source makes no target, whereas the absent folder above still did. A target of blanks
  // is likewise accepted without an exception.
  CopyDirTree("", (Tmp / "never").string());
  CopyDirTree((Tmp / "src").string(), "   ");
  EXPECT_FALSE(fs::exists(Tmp / "never"));
}

TEST_F(ReleaseTree, CopyPriceDirsAndLooseFiles) {
  MakeSource(Tmp);
  TVantorUpdateOperator op;
  auto kept = Tmp.Write("dst/说明.txt", "already there");
  op.CopyPriceDirs((Tmp / "src").string(), (Tmp / "dst").string());
  // 信息价 appears although the source has none, and 子目录 is left out because it is neither a price
  // folder nor a loose file.
  EXPECT_EQ(Tree(Tmp / "dst"),
            (std::vector<std::string>{"THUMBS.db", "readonly.txt", "信息价/", "市场价/", "市场价/2024/",
                                      "市场价/2024/03/", "市场价/2024/03/价格.xls", "市场价/2024/只读.xls",
                                      "市场价/Thumbs.db", "说明.txt"}));
  EXPECT_EQ(ReadFileText(kept), "already there");
  // The source's mode 0444 shows up as the read-only attribute, so the copy keeps it.
  EXPECT_EQ(FileGetAttr((Tmp / "dst/readonly.txt").string()), faArchive | faReadOnly);

  // A source without price folders still gives both, empty; no source at all likewise.
  op.CopyPriceDirs((Tmp / "src/子目录").string(), (Tmp / "dst2").string());
  EXPECT_EQ(Tree(Tmp / "dst2"), (std::vector<std::string>{"inner.txt", "信息价/", "市场价/"}));
  op.CopyPriceDirs("", (Tmp / "dst3").string());
  EXPECT_EQ(Tree(Tmp / "dst3"), (std::vector<std::string>{"信息价/", "市场价/"}));

  // The release tree is cleared again, read-only copies included.
  EXPECT_TRUE(DeleteDirectory((Tmp / "dst").string()));
}

TEST_F(ReleaseTree, PerLibraryRoutinesMakeFoldersAndCopyTemplates) {
  TVantorUpdateOperator op;
  Ref<fake::TBQDB> bq(new fake::TBQDB("清单", {"指引一", "指引二"}));
  Ref<fake::TBQDB> none(new fake::TBQDB("空"));
  Ref<fake::TTrade> trade(new fake::TTrade("专业"));
  const std::string r = Release() + "/";
  // The folder is given without a trailing slash here and with one in the next call; both must
  // work.
  op.UpdateBQBaseDB(r + "bq", bq.get());
  op.UpdateBQTradeDB(r + "trade/", bq.get());
  op.UpdateGuideDB(r + "g/指引库", bq.get());
  // A library without guides creates nothing, not even the "none" folder, as the listing below
  // shows.
  op.UpdateGuideDB(r + "none/指引库", none.get());
  op.UpdateNormBaseDB(r + "nb/", trade.get());
  op.UpdateNormTradeDB(r + "nt/", trade.get());
  EXPECT_EQ(Tree(Release()),
            (std::vector<std::string>{"bq/", "bq/清单基础数据.mdb", "g/", "g/指引库/", "g/指引库/指引一/",
                                      "g/指引库/指引一/指引库.ormix", "g/指引库/指引二/",
                                      "g/指引库/指引二/指引库.ormix", "nb/", "nb/StandardConv.ormix",
                                      "nb/定额基础数据.mdb", "nt/", "nt/定额专业数据.mdb",
                                      "nt/自定义批量换算.ORMIX", "trade/", "trade/清单专业库.MDB"}));
  EXPECT_EQ(ReadFileText(Tmp / "release/nb/StandardConv.ormix"), "template StandardConv.ormix");
  // A count of one is the test's own reference: the routines must not keep the library after they
  // return.
  EXPECT_EQ(bq->RefCount(), 1);
  trade->FData = nullptr;
  EXPECT_EQ(trade->RefCount(), 1);

  // A specialty without a batch-conversion model: the database only.
  Ref<fake::TTrade> bare(new fake::TTrade("无换算"));
  bare->FData = new fake::TNormData;
  op.UpdateNormTradeDB(r + "bare/", bare.get());
  EXPECT_EQ(Tree(Release() + "/bare"), (std::vector<std::string>{"定额专业数据.mdb"}));
  bare->FData = nullptr;
}

}  // namespace
