#include "VantorNormDBUpdateOperator.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "Application.h"
#include "FileAttrs.h"
#include "FileSystem.h"
#include "IniFiles.h"
#include "MirelFileUtils.h"
#include "OrmixEngineUtils.h"
#include "SysUtils.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateUtils.h"
#include "VantorReleaseTree.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

// $HOME, and the account's own home folder; either may be empty.
std::string EnvHome() {
  const char* h = getenv("HOME");
  return h ? h : "";
}
std::string AccountHome() {
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::string HomeDir() { return !EnvHome().empty() ? EnvHome() : AccountHome(); }

// "~/x" -> the home folder's x; other paths unchanged ("~" alone is refused elsewhere).
std::string ExpandHome(const std::string& Path) {
  if (Path.rfind("~/", 0) == 0) return HomeDir() + Path.substr(1);
  return Path;
}

struct TGuardedFolder {
  const char* What;
  std::string Path;
};

// The folders that clearing the release root must never reach: the file-system root,
// the user's home (both $HOME and the account's own), the host's folder with its
// templates, and the current folder.
std::vector<TGuardedFolder> GuardedFolders(const std::string& ExeDir, const std::string& TemplateDir) {
  std::vector<TGuardedFolder> r{{SRootFolderName, "/"}};
  for (const std::string& home : {EnvHome(), AccountHome()})
    if (!home.empty()) r.push_back({SHomeFolderName, home});
  r.push_back({SHostFolderName, ExeDir});
  r.push_back({STemplateFolderName, TemplateDir});
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (!ec) r.push_back({SCurrentFolderName, cwd.string()});
  return r;
}

// True when the folder Root (resolved) is Folder (resolved) or one of its parents: by
// path, or by device and inode, which also sees through a bind mount of a parent.
bool HoldsFolder(const std::string& Root, const std::string& Folder) {
  if (Root == "/" || Folder == Root || Folder.rfind(Root + "/", 0) == 0) return true;
  struct stat root;
  if (stat(Root.c_str(), &root) != 0) return false;  // nothing there: it holds nothing
  for (std::string a = Folder;; a = fs::path(a).parent_path().string()) {
    struct stat st;
    if (stat(a.c_str(), &st) == 0 && st.st_dev == root.st_dev && st.st_ino == root.st_ino) return true;
    if (a.empty() || a == "/") return false;
  }
}

using TReleaseRoot = TVantorUpdateOperator::TReleaseRoot;

// Reads the release root and refuses one that names nothing, or whose clearing would
// delete more than a release tree.
TReleaseRoot ReadRoot() {
  const std::string config = GetExePath() + ConfigFileName;
  if (!FileExists(config)) throw Exception(Format(SNoConfigFile, config, GetExePath()));
  TIniFile ini(config);
  const std::string configured = ini.ReadString(ConfigSection, ConfigKey, DefaultReleaseDir);
  TReleaseRoot root{ExpandHome(configured), ""};
  const std::string trimmed = Trim(root.Dir);
  if (trimmed.empty()) throw Exception(Format(SBadReleaseDir, configured));
  if (trimmed == "~") throw Exception(Format(STildeReleaseDir, configured));
  std::error_code ec;
  root.Resolved = ResolvedPath(root.Dir, ec);
  if (ec) throw Exception(Format(SUnresolvableReleaseDir, configured, ec.message()));
  for (const TGuardedFolder& g : GuardedFolders(GetExePath(), GetExePath() + TemplateDirName)) {
    const std::string folder = ResolvedPath(g.Path, ec);
    if (!ec && HoldsFolder(root.Resolved, folder))
      throw Exception(Format(SUnsafeReleaseDir, configured, root.Resolved, g.What, folder));
  }
  return root;
}

// The templates the walks of each library kind copy into the tree (the guide model only
// where a library has guides: found by its copy).
constexpr const char* kBQTemplates[] = {BQBaseDBFileName, BQTradeDBFileName};
constexpr const char* kNormTemplates[] = {NormBaseDBFileName, StandardConvFileName, NormTradeDBFileName};

// Creates and removes a scratch file in Dir; the reason when that cannot be done.
std::string ProbeWritable(const std::string& Dir) {
  std::string name = IncludeTrailingPathDelimiter(Dir) + ".Template.xls.XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return strerror(errno);
  close(fd);
  if (unlink(name.c_str()) != 0) return strerror(errno);
  return "";
}

}  // namespace

TReleaseRoot TVantorUpdateOperator::ReadReleaseRoot() { return ReadRoot(); }

std::string TVantorUpdateOperator::GetReleaseDir() { return ReadRoot().Dir; }

void TVantorUpdateOperator::CheckBeforeBuild(const TReleaseRoot& Root, bool BQ, bool Norm) {
  CheckReleaseTree(Root.Resolved, Root.Dir);
  // The run rebuilds the tree through the hand-off workbook: nothing is touched when
  // that cannot be written.
  const std::string templateDir = GetExePath() + TemplateDirName;
  if (const std::string why = ProbeWritable(templateDir); !why.empty())
    throw Exception(Format(STemplateDirNotWritable, templateDir, why));
  std::vector<const char*> templates;
  if (BQ) templates.insert(templates.end(), std::begin(kBQTemplates), std::end(kBQTemplates));
  if (Norm) templates.insert(templates.end(), std::begin(kNormTemplates), std::end(kNormTemplates));
  for (const char* t : templates) {
    const std::string file = GetTemplateDir() + t;
    const TFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    char byte;
    if (fd.Get() < 0 || read(fd.Get(), &byte, 1) < 0)
      throw Exception(Format(STemplateUnreadable, file, strerror(errno)));
  }
  GetOrmixEngine("");  // raises, with the loader's reason, when the engine does not load
}

void TVantorUpdateOperator::ClearReleaseDir() {
  const TReleaseRoot root = ReadRoot();
  const std::string templateDir = GetExePath() + TemplateDirName;
  if (const std::string why = ProbeWritable(templateDir); !why.empty())
    throw Exception(Format(STemplateDirNotWritable, templateDir, why));
  CheckReleaseTree(root.Resolved, root.Dir);
  // What is cleared is the folder that was checked. A root reached through a link keeps
  // that folder, so the link stays usable; any other root goes with its tree where its
  // parent lets it (else it stays, empty).
  const std::string left = RemoveTree(root.Resolved, true);
  if (!left.empty()) throw Exception(Format(SReleaseDirNotCleared, root.Dir, left));
  std::error_code ec;
  if (LexicalPath(root.Dir, ec) == root.Resolved) rmdir(root.Resolved.c_str());
}

void TVantorUpdateOperator::CheckCreateDir(const std::string& Dir) {
  if (DirectoryExists(Dir)) return;
  std::error_code ec;
  fs::create_directories(fs::path(Dir), ec);
  if (!DirectoryExists(Dir))
    throw Exception(Format(SCreateDirFailedAt, Dir,
                           (ec ? ec : std::make_error_code(std::errc::not_a_directory)).message()));
}

void TVantorUpdateOperator::CopyTemplateFile(const std::string& Source, const std::string& Target) {
  if (FileExists(Target) || DirectoryExists(Target)) return;
  // Through a temporary name beside the target, renamed when whole: a copy cut short (a
  // full disk) never lies in the tree under the target's name.
  if (const std::string why = CopyWholeFile(Source, Target); !why.empty())
    throw Exception(Format(SCopyFileFailed, Source, Target, why));
}

void TVantorUpdateOperator::CopyPriceDirs(const std::string& Source, const std::string& Target) {
  Application::ProcessMessages();
  for (const char* price : {MarketPriceDirName, InfoPriceDirName}) {
    CheckCreateDir(JoinPath(Target, price));
    CopyDirTree(JoinPath(Source, price), JoinPath(Target, price));
  }
  CopyDirFiles(Source, Target);
}

void TVantorUpdateOperator::CopyDirFiles(const std::string& Source, const std::string& Target) {
  std::unique_ptr<TStringList> files = ListDirFiles(Source);
  Application::ProcessMessages();
  for (const std::string& name : *files) CopyTemplateFile(JoinPath(Source, name), JoinPath(Target, name));
}

std::string TVantorUpdateOperator::GetTemplateDir() { return GetExePath() + TemplateDirName + "/"; }

void TVantorUpdateOperator::UpdateBQBaseDB(const std::string& Dir, IBQDB* BQDB) {
  Application::ProcessMessages();
  Ref<IBQDB> keep(BQDB);
  CheckCreateDir(Dir);
  const std::string db = JoinPath(Dir, BQBaseDBFileName);
  CopyTemplateFile(GetTemplateDir() + BQBaseDBFileName, db);
  BuildBQBaseDB(db, BQDB);
}

void TVantorUpdateOperator::UpdateBQTradeDB(const std::string& Dir, IBQDB* BQDB) {
  Application::ProcessMessages();
  Ref<IBQDB> keep(BQDB);
  CheckCreateDir(Dir);
  const std::string db = JoinPath(Dir, BQTradeDBFileName);
  CopyTemplateFile(GetTemplateDir() + BQTradeDBFileName, db);
  BuildBQTradeDB(db, BQDB);
}

void TVantorUpdateOperator::UpdateGuideDB(const std::string& Dir, IBQDB* BQDB) {
  Application::ProcessMessages();
  Ref<IBQDB> keep(BQDB);
  Ref<IBQGuideDBs> guides = BQDB->GetData()->GetGuideDBs();
  const int32_t count = guides ? guides->GetCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    Ref<IBQGuideDB> guide = BQDB->GetData()->GetGuideDBs()->GetItem(i);
    const std::string name = guide->GetName();
    CheckFolderName(name);
    const std::string guideDir = JoinPath(Dir, name) + "/";
    CheckCreateDir(guideDir);
    const std::string model = guideDir + GuideModelFileName;
    CopyTemplateFile(GetTemplateDir() + GuideModelFileName, model);
    Ref<IBQItemData> items = BQDB->GetData()->GetItemData();
    BuildGuideModel(model, items ? items->GetBQItemTable().get() : nullptr, guide.get());
  }
}

void TVantorUpdateOperator::UpdateNormBaseDB(const std::string& Dir, INormDBTrade* Trade) {
  Application::ProcessMessages();
  Ref<INormDBTrade> keep(Trade);
  CheckCreateDir(Dir);
  const std::string db = JoinPath(Dir, NormBaseDBFileName);
  const std::string conv = JoinPath(Dir, StandardConvFileName);
  CopyTemplateFile(GetTemplateDir() + NormBaseDBFileName, db);
  CopyTemplateFile(GetTemplateDir() + StandardConvFileName, conv);
  BuildNormBaseDB(db, Trade);
  SaveStandardConv(conv, Trade);
}

void TVantorUpdateOperator::UpdateNormTradeDB(const std::string& Dir, INormDBTrade* Trade) {
  Application::ProcessMessages();
  Ref<INormDBTrade> keep(Trade);
  CheckCreateDir(Dir);
  const std::string db = JoinPath(Dir, NormTradeDBFileName);
  CopyTemplateFile(GetTemplateDir() + NormTradeDBFileName, db);
  BuildNormTradeDB(db, Trade);
  // The specialty's batch-conversion model goes beside the database; a specialty without
  // one has nothing to save.
  Application::ProcessMessages();
  Ref<IOrmixModel> model;
  if (Ref<INormDBData> data = Trade->GetData(-1, -1))
    if (Ref<INormBatchConvData> conv = data->GetBatchConvData()) model = conv->GetBatchConvModel();
  if (model) SaveModelToFile(model.get(), JoinPath(Dir, BatchConvFileName));
}
