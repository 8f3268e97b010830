// Finding, loading, registering and releasing engine libraries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OrmixEngineUtils.h"

namespace fs = std::filesystem;

namespace {
// The test libraries append to this list through the exported function below, so its order is the
// true order of loading and releasing. Tests compare the whole list, which also catches events
// that should not have happened.
std::vector<std::string> Events;  // "load a.so", "release a.so", "unload a.so"
}

// Called by the test engine libraries (found with dlsym in this program).
extern "C" __attribute__((visibility("default"))) void EngineClientTestEvent(const char* What,
                                                                             const char* File) {
  // Only the file name is kept, so expectations do not depend on the temporary folder.
  Events.push_back(std::string(What) + " " + fs::path(File).filename().string());
}

namespace {

fs::path ProgramFolder() { return fs::path(GetModuleFileName(nullptr)).parent_path(); }

// Returns the message of the loader's own exception type. Any other exception passes through and
// fails the test.
std::string LoaderError(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EOrmixEngine& e) {
    return e.Message();
  }
  return "";
}

class EngineLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Engines left in the registry by earlier tests are released first. Their events then arrive
    // before the list is cleared at the end of SetUp and cannot appear in this test's results.
    OrmixEngineUtilsFini();
    unsetenv(OrmixEngineEnvVar);
    // The process id keeps test programs running at the same time out of each other's folders.
    Dir = fs::temp_directory_path() / ("ormix-loader-" + std::to_string(getpid()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    // These are real copies, not links, because the dynamic loader recognises a file it has
    // already loaded and would not load it again under another name.
    for (const char* n : {"a.so", "b.so", "c.so", "Eng.so"})
      fs::copy_file(ProgramFolder() / "libFakeOrmixEngine.so", Dir / n);
    fs::copy_file(ProgramFolder() / "libNoClassOrmixEngine.so", Dir / "noclass.so");
    // At 13 bytes the file is shorter than an ELF header, which is what makes the loader report
    // "file too short" in the test that uses it.
    std::ofstream(Dir / "text.so") << "not a library";
    Events.clear();
  }
  void TearDown() override {
    // Engines are let go before their files are deleted, then the registry is set up again for the
    // tests that follow.
    OrmixEngineUtilsFini();
    OrmixEngineUtilsInit();
    unsetenv(OrmixEngineEnvVar);
    fs::remove_all(Dir);
  }
  std::string P(const char* n) { return (Dir / n).string(); }
  fs::path Dir;
};

TEST_F(EngineLoaderTest, TwoRequestsLoadOnce) {
  Ref<IOrmixEngine> e1 = GetOrmixEngine(P("a.so"));
  Ref<IOrmixEngine> e2 = GetOrmixEngine(P("a.so"));
  EXPECT_EQ(e1, e2);
  EXPECT_EQ(e1->GetName(), "fake");  // forwarded to the library's object
  EXPECT_EQ(e1->GetBuild(), 7);
  EXPECT_EQ(Events, std::vector<std::string>{"load a.so"});
  EXPECT_EQ(TOrmixEngine::FindEngine(P("a.so")), e1);
  EXPECT_EQ(TOrmixEngine::FindEngine(P("b.so")), nullptr);
  // A relative name is expanded against the current folder.
  fs::path old = fs::current_path();
  fs::current_path(Dir);
  EXPECT_EQ(GetOrmixEngine("a.so"), e1);
  // The old folder is restored before TearDown deletes Dir, which would otherwise still be the
  // current folder.
  fs::current_path(old);
}

TEST_F(EngineLoaderTest, RegistryIgnoresLetterCase) {
  Ref<IOrmixEngine> e = GetOrmixEngine(P("Eng.so"));
  // A second file whose name differs only in case counts as the same library.
  fs::copy_file(Dir / "Eng.so", Dir / "ENG.so");
  // The path differs from the registered one only in case, so the existing engine is returned and
  // the second file is never opened: the list still holds a single load.
  EXPECT_EQ(GetOrmixEngine(P("ENG.so")), e);
  EXPECT_EQ(Events, std::vector<std::string>{"load Eng.so"});
}

TEST_F(EngineLoaderTest, MissingFileFallsBackToTheEnvironment) {
  std::string msg = LoaderError([&] { GetOrmixEngine(P("missing.so")); });
  EXPECT_EQ(msg, "平台引擎文件  不存在");  // variable unset: the candidate is empty
  // The extra "." makes the variable differ from the plain path of b.so, so the checks below show
  // that the path is normalised before it is registered and returned.
  setenv(OrmixEngineEnvVar, (Dir / "." / "b.so").c_str(), 1);
  Ref<IOrmixEngine> e = GetOrmixEngine(P("missing.so"));
  EXPECT_EQ(Events, std::vector<std::string>{"load b.so"});
  EXPECT_EQ(TOrmixEngine::FindEngine(P("b.so")), e);  // registered under the expanded path
  EXPECT_EQ(TOrmixEngine::ResolveEngineFileName(P("missing.so")), P("b.so"));
  setenv(OrmixEngineEnvVar, P("gone.so").c_str(), 1);
  // The message names the file from the variable, not the one requested, since that was the last
  // candidate tried. The b.so engine loaded earlier does not stand in for it.
  EXPECT_EQ(LoaderError([&] { GetOrmixEngine(P("missing.so")); }),
            "平台引擎文件 " + P("gone.so") + " 不存在");
}

TEST_F(EngineLoaderTest, FailedRequestCachesNothing) {
  EXPECT_NE(LoaderError([&] { GetOrmixEngine(P("later.so")); }), "");
  EXPECT_TRUE(Events.empty());
  // The same path that just failed now exists. The request succeeds only because the failure was
  // not remembered.
  fs::copy_file(Dir / "a.so", Dir / "later.so");
  Ref<IOrmixEngine> e = GetOrmixEngine(P("later.so"));
  EXPECT_TRUE(e);
  EXPECT_EQ(Events, std::vector<std::string>{"load later.so"});
}

TEST_F(EngineLoaderTest, LibrariesThatDoNotServeAnEngine) {
  // The loader's own reason goes along.
  EXPECT_EQ(LoaderError([&] { GetOrmixEngine(P("text.so")); }),
            "初始化的平台引擎文件 " + P("text.so") + " 失败：" + P("text.so") + ": file too short");
  // This library loads properly but supplies no engine. It must therefore be unloaded again and
  // stay out of the registry; there is no release event because no engine object was ever handed
  // out.
  std::string msg = LoaderError([&] { GetOrmixEngine(P("noclass.so")); });
  EXPECT_NE(msg.find(P("noclass.so")), std::string::npos) << msg;
  EXPECT_EQ(Events, (std::vector<std::string>{"load noclass.so", "unload noclass.so"}));  // loaded and let go
  EXPECT_EQ(TOrmixEngine::FindEngine(P("noclass.so")), nullptr);
}

TEST_F(EngineLoaderTest, UnregisterTwice) {
  // While this reference exists, unregistering removes only the registry entry. The engine and its
  // library stay loaded.
  Ref<IOrmixEngine> held = GetOrmixEngine(P("a.so"));
  TOrmixEngine::UnregisterEngine(P("a.so"));
  EXPECT_EQ(Events, std::vector<std::string>{"load a.so"});  // a caller still holds it
  // The entry is already gone although the library is still in memory, so a second call is an
  // error, as for a file that was never registered.
  EXPECT_EQ(LoaderError([&] { TOrmixEngine::UnregisterEngine(P("a.so")); }),
            "平台引擎文件 " + P("a.so") + " 未注册");
  held = nullptr;
  // The engine object goes before its library, because the code that destroys it lives in that
  // library.
  EXPECT_EQ(Events, (std::vector<std::string>{"load a.so", "release a.so", "unload a.so"}));
  EXPECT_EQ(LoaderError([&] { TOrmixEngine::UnregisterEngine(P("b.so")); }),
            "平台引擎文件 " + P("b.so") + " 未注册");
}

TEST_F(EngineLoaderTest, UnloadReleasesMostRecentFirst) {
  TOrmixEngine::UnregisterAllEngines();  // nothing loaded: nothing happens
  // The returned references are dropped at once, leaving the registry as the only holder, so
  // shutting it down really unloads the libraries.
  GetOrmixEngine(P("a.so"));
  GetOrmixEngine(P("c.so"));
  GetOrmixEngine(P("b.so"));
  Events.clear();
  OrmixEngineUtilsFini();
  // Loaded in the order a, c, b, they go in the order b, c, a. The uneven order rules out sorting
  // by name, and each library is fully unloaded before the next engine is released.
  EXPECT_EQ(Events, (std::vector<std::string>{"release b.so", "unload b.so", "release c.so", "unload c.so",
                                              "release a.so", "unload a.so"}));
  Events.clear();
  GetOrmixEngine(P("a.so"));  // the registry is made anew
  EXPECT_EQ(Events, std::vector<std::string>{"load a.so"});
}

TEST_F(EngineLoaderTest, DefaultEngineIsTheRealLibraryBesideThisModule) {
  EXPECT_EQ(TOrmixEngine::ResolveEngineFileName(""), (ProgramFolder() / "libOrmixEngine.so").string());
  // The count is taken before any engine object exists. The inner block ends the life of all local
  // references, so after the final shutdown the count must be back at this value.
  long live = TInterfacedBase::LiveCount();
  {
    Ref<IOrmixEngine> e = GetOrmixEngine();
    EXPECT_EQ(GetOrmixEngine(""), e);
    EXPECT_EQ(GetOrmixEngine((ProgramFolder() / "libOrmixEngine.so").string()), e);
    EXPECT_EQ(e->GetName(), "Ormix stand-in engine");

    // End to end through the wrapper: a model saved, loaded and queried.
    Ref<IOrmixModel> m = e->CreateModel(0, nullptr);
    Ref<IOrmixTable> t = m->GetDatabase(0)->GetTables()->AddTable("MixRes");
    // Fields are defined in the editing state, and the table is made ready before records are
    // created from it.
    t->SetState(osEditing);
    Ref<IOrmixFieldSchema> k = t->GetSchema()->GetFieldSchemas()->Add(ofkKeyField);
    k->SetName("MixResID");
    Ref<IOrmixFieldSchema> f = t->GetSchema()->GetFieldSchemas()->Add(ofkDataField);
    f->SetName("MixResCode");
    f->SetDataType(oftString);
    t->SetState(osReady);
    for (const char* code : {"C20", "C30", "C20"}) {
      Ref<IOrmixRecord> r = t->NewRecord();
      r->SetAsString("MixResCode", code);
      t->AddRecord(r.get());
    }
    std::string file = P("m.ormix");
    e->GetModelSaver()->SaveToFile(file, m.get(), 1, 1);
    // Loading goes into a separate, empty model, so the query result can come only from the file.
    Ref<IOrmixModel> back = e->CreateModel(0, nullptr);
    e->GetModelLoader()->LoadFromFile(file, back.get(), 0);
    Ref<IOrmixTable> q = back->Query("select MixResCode from MixRes group by MixResCode", 0);
    ASSERT_TRUE(q);
    // Three rows hold two different codes, C20 twice and C30 once, so grouping leaves two records.
    EXPECT_EQ(q->GetRecordCount(), 2);
    // Engine errors cross the library boundary as EOrmixException.
    EXPECT_THROW(t->FindFirst("MixResCode = ", 0), EOrmixException);
  }
  // This has to come after the block above: a reference still held there would keep the engine
  // alive past the shutdown and spoil the count.
  OrmixEngineUtilsFini();
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

}  // namespace

namespace {

// The default library is looked for beside the module that holds the client. This test
// runs a copy of this program in a folder without the engine: the first request fails and
// caches nothing, so once the file is there the next request loads it.
TEST(DefaultEngineElsewhere, FailedFirstRequestCachesNothing) {
  // The same test runs in two processes. The parent part below starts a copy of the program with
  // this variable set, and its value is the path of the real engine library.
  if (const char* engine = std::getenv("ORMIX_LOADER_CHILD")) {
    OrmixEngineUtilsFini();
    unsetenv(OrmixEngineEnvVar);
    fs::path folder = ProgramFolder();
    EXPECT_EQ(LoaderError([] { GetOrmixEngine(); }), "平台引擎文件  不存在");
    // The second request fails with the same message, so the first left neither an engine nor a
    // half-made entry behind.
    EXPECT_EQ(LoaderError([] { GetOrmixEngine(); }), "平台引擎文件  不存在");
    // In the child, the program folder is the temporary one, so this puts the engine right beside
    // the running copy.
    fs::copy_file(engine, folder / "libOrmixEngine.so");
    Ref<IOrmixEngine> e = GetOrmixEngine();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetName(), "Ormix stand-in engine");
    EXPECT_EQ(GetOrmixEngine(), e);
    e = nullptr;
    OrmixEngineUtilsFini();
    // Without this return the child would go on to start a child of its own.
    return;
  }
  fs::path dir = fs::temp_directory_path() / ("ormix-default-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path self = GetModuleFileName(nullptr);
  fs::copy_file(self, dir / self.filename());
  fs::path log = dir / "child.log";
  // LD_LIBRARY_PATH lets the copy find the shared libraries it needs in the original folder, while
  // the engine lookup still goes by the folder of the copy. The quotes allow for spaces in paths,
  // and the filter limits the child to this one test.
  std::string cmd = "ORMIX_LOADER_CHILD='" + (ProgramFolder() / "libOrmixEngine.so").string() +
                    "' LD_LIBRARY_PATH='" + ProgramFolder().string() + "' '" +
                    (dir / self.filename()).string() + "' --gtest_filter=DefaultEngineElsewhere.* > '" +
                    log.string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  std::ifstream in(log);
  std::string out((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(rc, 0) << out;
  // An exit code of 0 alone is not enough, as a filter that matches no test can also end that way.
  // The summary line proves that one test ran and passed.
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  fs::remove_all(dir);
}

}  // namespace
