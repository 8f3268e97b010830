#include "VantorNormDBUpdateOperator.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Application.h"
#include "FileAttrs.h"
#include "IniFiles.h"
#include "MirelFileUtils.h"
#include "SysUtils.h"
#include "VantorModelUtils.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateUtils.h"

namespace fs = std::filesystem;
using namespace VantorConsts;

namespace {

std::string HomeDir() {
  if (const char* h = getenv("HOME"); h && *h) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "";
}

// "~/x" -> the home folder's x; other paths unchanged.
std::string ExpandHome(const std::string& Path) {
  if (Path == "~" || Path.rfind("~/", 0) == 0) return HomeDir() + Path.substr(1);
  return Path;
}

// A root that clearing it would empty the whole file system, or that names nothing.
bool IsUnsafeReleaseRoot(const std::string& Dir) {
  std::string t = Dir;
  while (!t.empty() && (unsigned char)t.back() <= ' ') t.pop_back();
  size_t b = 0;
  while (b < t.size() && (unsigned char)t[b] <= ' ') ++b;
  t = t.substr(b);
  if (t.empty()) return true;
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(t), ec);
  if (ec) return true;
  p = p.lexically_normal();
  return p == p.root_path() || p.relative_path().empty() || p.relative_path() == ".";
}

}  // namespace

std::string JoinPath(const std::string& Dir, const std::string& Name) {
  return IncludeTrailingPathDelimiter(Dir) + Name;
}

std::string TVantorUpdateOperator::GetReleaseDir() {
  const std::string config = GetExePath() + ConfigFileName;
  MIREL_ASSERT(FileExists(config));
  TIniFile ini(config);
  std::string dir = ExpandHome(ini.ReadString(ConfigSection, ConfigKey, DefaultReleaseDir));
  if (IsUnsafeReleaseRoot(dir)) throw Exception(Format(SBadReleaseDir, dir));
  return dir;
}

void TVantorUpdateOperator::ClearReleaseDir() { DeleteDirectory(GetReleaseDir()); }

void TVantorUpdateOperator::CheckCreateDir(const std::string& Dir) {
  if (DirectoryExists(Dir)) return;
  std::error_code ec;
  fs::create_directories(fs::path(Dir), ec);
  if (!DirectoryExists(Dir)) throw Exception(SCreateDirFailed);
}

void TVantorUpdateOperator::CopyTemplateFile(const std::string& Source, const std::string& Target) {
  if (FileExists(Target) || DirectoryExists(Target)) return;
  // The copy is made under a temporary name beside the target and renamed when whole, so
  // that a copy cut short (a full disk) never lies in the tree under the target's name.
  std::string temp = Target + ".tmp-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) throw Exception(SCopyTemplateFailed);
  close(fd);
  std::error_code ec;
  const bool copied = fs::copy_file(fs::path(Source), fs::path(temp), fs::copy_options::overwrite_existing, ec) && !ec;
  if (!copied || std::rename(temp.c_str(), Target.c_str()) != 0) {
    fs::remove(fs::path(temp), ec);
    throw Exception(SCopyTemplateFailed);
  }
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

std::string TVantorUpdateOperator::GetTemplateDir() {
  return GetExePath() + TemplateDirName + "/";
}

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
