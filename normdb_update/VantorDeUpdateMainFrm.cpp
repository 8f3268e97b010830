#include "VantorDeUpdateMainFrm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "Application.h"
#include "FileAttrs.h"
#include "MirelTreeView.h"
#include "SysUtils.h"
#include "VantorDBService.h"
#include "VantorNormDBUpdateConsts.h"
#include "VantorNormDBUpdateUtils.h"
#include "VantorProgressBarFrm.h"
#include "VantorReleaseTree.h"
#include "VantorRunLock.h"

using namespace VantorConsts;

namespace {

// The window as designed: client area 912 x 662; each control's rectangle and anchors.
constexpr int kDesignWidth = 912;
constexpr int kDesignHeight = 662;
// While a command runs, the log repaints at most this often (milliseconds): a command logs
// a line for each library, and redrawing the log with its scroll bar costs far more than
// the line.
constexpr int kLogRepaintInterval = 200;
enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
struct TPlacement {
  int Left, Top, Width, Height, Anchors;
};
constexpr TPlacement kLabel{8, 14, 60, 13, akLeft | akTop};
constexpr TPlacement kRegions{74, 6, 183, 21, akLeft | akTop};
constexpr TPlacement kBuildAll{280, 2, 153, 25, akLeft | akTop};
constexpr TPlacement kUpdateSelected{448, 2, 153, 25, akLeft | akTop};
constexpr TPlacement kTree{8, 33, 249, 621, akLeft | akTop | akBottom};
constexpr TPlacement kLog{263, 33, 641, 621, akLeft | akTop | akRight | akBottom};

void Place(QWidget* W, const TPlacement& P, int ClientWidth, int ClientHeight) {
  int w = P.Width, h = P.Height;
  if (P.Anchors & akRight) w = std::max(0, ClientWidth - P.Left - (kDesignWidth - P.Left - P.Width));
  if (P.Anchors & akBottom) h = std::max(0, ClientHeight - P.Top - (kDesignHeight - P.Top - P.Height));
  W->setGeometry(P.Left, P.Top, w, h);
}

QString Utf8(const char* S) { return QString::fromUtf8(S); }

// Runs its action when the scope ends, however it ends.
template <class F>
struct TFinally {
  F Action;
  ~TFinally() { Action(); }
};
template <class F>
TFinally(F) -> TFinally<F>;

}  // namespace

TVantorDeUpdateMainFrom::TVantorDeUpdateMainFrom(QWidget* Owner, IVantorContextService* Service)
    : QDialog(Owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setObjectName("TVantorDeUpdateMainFrom");
  setWindowTitle(Utf8(SMainCaption));
  QFont f("Tahoma");
  f.setPixelSize(11);
  setFont(f);

  btnBuildOK = new QPushButton(Utf8(SBuildAllCaption), this);
  btnBuildOK->setObjectName("btnBuildOK");
  btnBuildOK->setAutoDefault(false);
  cbRegionList = new QComboBox(this);
  cbRegionList->setObjectName("cbRegionList");
  cbRegionList->setEditable(false);
  lblRegionName = new QLabel(Utf8(SRegionLabel), this);
  lblRegionName->setObjectName("lblRegionName");
  gtvDeTree = new TMirelTreeView(this);
  gtvDeTree->setObjectName("gtvDeTree");
  gtvDeTree->ImgBudget = gtvDeTree->ImgItem = gtvDeTree->ImgSubItem = 0;
  mmoLog = new QPlainTextEdit(this);
  mmoLog->setObjectName("mmoLog");
  mmoLog->setReadOnly(true);
  mmoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmoLog->setPlainText("mmoLog");
  // A timer of the window's own, so that none outlives it (nor the library its code is in).
  FLogRepaint = new QTimer(this);
  FLogRepaint->setSingleShot(true);
  FLogRepaint->setInterval(kLogRepaintInterval);
  connect(FLogRepaint, &QTimer::timeout, mmoLog, [this] { mmoLog->setUpdatesEnabled(true); });
  btnUpdateSelectNormDB = new QPushButton(Utf8(SUpdateSelectedCaption), this);
  btnUpdateSelectNormDB->setObjectName("btnUpdateSelectNormDB");
  btnUpdateSelectNormDB->setAutoDefault(false);

  QWidget::setTabOrder(btnBuildOK, cbRegionList);
  QWidget::setTabOrder(cbRegionList, gtvDeTree);
  QWidget::setTabOrder(gtvDeTree, mmoLog);
  QWidget::setTabOrder(mmoLog, btnUpdateSelectNormDB);
  lblRegionName->setFocusPolicy(Qt::NoFocus);

  resize(kDesignWidth, kDesignHeight);

  connect(btnBuildOK, &QPushButton::clicked, this,
          [this] { Application::CallGuarded([this] { btnBuildOKClick(btnBuildOK); }); });
  connect(btnUpdateSelectNormDB, &QPushButton::clicked, this, [this] {
    Application::CallGuarded([this] { btnUpdateSelectNormDBClick(btnUpdateSelectNormDB); });
  });

  MIREL_ASSERT(Service != nullptr);
  FContextService = Service;
  FOperator = std::make_unique<TVantorUpdateOperator>();
  FormCreate(this);
}

TVantorDeUpdateMainFrom::~TVantorDeUpdateMainFrom() {
  FContextService = nullptr;
  FOperator.reset();
}

int TVantorDeUpdateMainFrom::ShowModal() {
  setWindowState(windowState() | Qt::WindowMaximized);
  return exec();
}

void TVantorDeUpdateMainFrom::FormCreate(QObject*) {
  mmoLog->clear();
  for (const char* region : Regions) cbRegionList->addItem(Utf8(region));
  cbRegionList->setCurrentIndex(0);
}

void TVantorDeUpdateMainFrom::resizeEvent(QResizeEvent* Event) {
  QDialog::resizeEvent(Event);
  const int w = width(), h = height();
  Place(lblRegionName, kLabel, w, h);
  Place(cbRegionList, kRegions, w, h);
  Place(btnBuildOK, kBuildAll, w, h);
  Place(btnUpdateSelectNormDB, kUpdateSelected, w, h);
  Place(gtvDeTree, kTree, w, h);
  Place(mmoLog, kLog, w, h);
}

void TVantorDeUpdateMainFrom::closeEvent(QCloseEvent* Event) {
  if (FRunning) {  // a command runs inside this window's loop: it must end first
    Event->ignore();
    return;
  }
  QDialog::closeEvent(Event);
}

void TVantorDeUpdateMainFrom::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Escape) return;  // the window has no cancel button
  QDialog::keyPressEvent(Event);
}

void TVantorDeUpdateMainFrom::reject() {
  if (FRunning) return;
  done(mrCancel);
}

void TVantorDeUpdateMainFrom::Log(const std::string& Line) {
  mmoLog->appendPlainText(QString::fromStdString(Shown(Line)));
  // The text is there at once; only its painting waits for the next repaint.
  if (FRunning && mmoLog->updatesEnabled()) {
    mmoLog->setUpdatesEnabled(false);
    FLogRepaint->start();
  }
}

template <class F>
void TVantorDeUpdateMainFrom::RunCommand(F&& Body) {
  if (FRunning) return;  // one command at a time
  FRunning = true;
  TVantorProgressBar progress;
  TFinally done{[&] {
    progress.Hide();
    FRunning = false;
    FLogRepaint->stop();
    mmoLog->setUpdatesEnabled(true);
  }};
  progress.Show(nullptr, SProgressCaption, ProgressInterval);
  mmoLog->clear();
  // The release root is read once: the lock, the checks, every walk, the flush and the
  // log of this command work on that one root.
  const TVantorUpdateOperator::TReleaseRoot root = FOperator->ReadReleaseRoot();
  // No other command, in any process, may share the workbook or overlap the tree.
  TVantorRunLock lock(FOperator->GetTemplateDir(), root.Resolved);
  // Everything that can be known is checked before anything is touched.
  Ref<IBQDBs> bq = FContextService->GetBQDBs();
  Ref<INormDBs> norm = FContextService->GetNormDBs();
  FOperator->CheckBeforeBuild(root, bq && bq->GetCount() > 0, norm && norm->GetCount() > 0);
  if (const std::string left = RemoveStaleWorkDirs(root.Resolved); !left.empty())
    Log(Format(SStaleWorkLeft, left));
  TReleaseBuild build(root.Resolved);
  TFinally forget{[this] { FBuildDir.clear(), FShownDir.clear(); }};
  FBuildDir = build.Dir();
  FShownDir = root.Dir;
  while (FShownDir.size() > 1 && FShownDir.back() == '/') FShownDir.pop_back();
  std::string left;
  try {
    if (build.InPlace()) {
      Log(Format(SBuildInPlace, root.Dir, build.Why()));
      if (const std::string l = RemoveTree(root.Resolved, true); !l.empty())
        throw Exception(Format(SReleaseDirNotCleared, root.Dir, l));
    }
    TReleaseConnectionScope connections;  // release databases open from one operation to the next
    Body();
    connections.End();  // every one closed before the tree is flushed and published
    // Published only whole and on disk; until then the previous tree stays the root's.
    left = build.Publish();
  } catch (Exception& e) {
    e.SetMessage(Shown(e.Message()));  // the root the user knows, not the working folder
    throw;
  }
  FBuildDir.clear();  // the previous tree now lies under the working folder's name
  if (!left.empty()) Log(Format(SOldTreeLeft, left));
  Log(SBuildDone);
}

std::string TVantorDeUpdateMainFrom::Shown(std::string Text) const {
  if (FBuildDir.empty() || FBuildDir == FShownDir) return Text;
  for (size_t at = Text.find(FBuildDir); at != std::string::npos;
       at = Text.find(FBuildDir, at + FShownDir.size()))
    Text.replace(at, FBuildDir.size(), FShownDir);
  return Text;
}

void TVantorDeUpdateMainFrom::btnBuildOKClick(QObject*) {
  RunCommand([this] {
    for (const char* region : Regions) {
      UpdateNormDBs(region, 1);
      UpdateNormDBs(region, 2);
      UpdateBQDBs(region, 0);
      UpdateBQDBs(region, 2);
      UpdateBQDBs(region, 3);
    }
  });
}

void TVantorDeUpdateMainFrom::btnUpdateSelectNormDBClick(QObject*) {
  RunCommand([this] {
    // The selection is read anew before each walk.
    UpdateNormDBs(cbRegionList->currentText().toStdString(), 1);
    UpdateBQDBs(cbRegionList->currentText().toStdString(), 0);
    UpdateNormDBs(cbRegionList->currentText().toStdString(), 2);
    UpdateBQDBs(cbRegionList->currentText().toStdString(), 2);
  });
}

std::string TVantorDeUpdateMainFrom::RegionDir(const std::string& Region) {
  // Inside a command its tree; a walk called alone reads the root itself.
  const std::string root = FBuildDir.empty() ? FOperator->GetReleaseDir() : FBuildDir;
  return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(root) + Region);
}

namespace {
// A plain byte-wise search; an empty region text matches no name.
bool NameHasRegion(const std::string& Name, const std::string& Region) {
  return !Region.empty() && Name.find(Region) != std::string::npos;
}
}  // namespace

void TVantorDeUpdateMainFrom::UpdateBQDBs(const std::string& Region, uint8_t Kind) {
  if (!FOperator) return;
  const std::string regionDir = RegionDir(Region);
  if (!FContextService) return;
  Ref<IBQDBs> list = FContextService->GetBQDBs();
  if (!list) return;
  const int32_t count = list->GetCount();
  for (int32_t i = 0; i < count; ++i) {
    Application::ProcessMessages();
    const std::string name = FContextService->GetBQDBs()->GetItem(i)->GetName();
    if (!NameHasRegion(name, Region)) continue;
    CheckFolderName(name);
    Ref<IBQDB> library = FContextService->GetBQDBs()->GetItem(i);
    std::string target;
    switch (Kind) {
      case 0:
        target = regionDir + BQBaseDirName + "/" + name;
        FOperator->UpdateBQBaseDB(target, library.get());
        break;
      case 2:
        target = regionDir + TradeDirName + "/" + name + "/";
        FOperator->UpdateBQTradeDB(target, library.get());
        break;
      case 3:
        target = regionDir + TradeDirName + "/" + name + "/" + GuideDirName;
        FOperator->UpdateGuideDB(target, library.get());
        break;
      default:
        continue;
    }
    Log(target);
  }
}

void TVantorDeUpdateMainFrom::UpdateNormDBs(const std::string& Region, uint8_t Kind) {
  if (!FOperator) return;
  const std::string regionDir = RegionDir(Region);
  if (!FContextService) return;
  Ref<INormDBs> list = FContextService->GetNormDBs();
  if (!list) return;
  const int32_t count = list->GetCount();
  for (int32_t i = 0; i < count; ++i) {
    Ref<INormDB> library = FContextService->GetNormDBs()->GetItem(i);
    const std::string name = library->GetName();
    if (!NameHasRegion(name, Region)) continue;
    CheckFolderName(name);
    std::string libraryDir;
    if (Kind == 1) {
      libraryDir = regionDir + NormBaseDirName + "/" + name;
    } else {
      libraryDir = regionDir + TradeDirName + "/" + name;
      FOperator->CopyPriceDirs(library->GetSourceDir(), libraryDir);
    }
    const int32_t trades = library->GetTradeCount();
    for (int32_t t = 0; t < trades; ++t) {
      Application::ProcessMessages();
      const std::string tradeName = library->GetTrade(t)->GetName();
      CheckFolderName(tradeName);
      const std::string target =
          IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(libraryDir) + tradeName);
      Ref<INormDBTrade> trade = FContextService->GetNormDBs()->GetItem(i)->GetTrade(t);
      if (Kind == 1)
        FOperator->UpdateNormBaseDB(target, trade.get());
      else
        FOperator->UpdateNormTradeDB(target, trade.get());
      Log(target);
    }
  }
}
