// The tool's main window: the region list, the log and the two commands that rebuild the
// release tree, for every region or for the one selected. Each command reads the release
// root once, locks it, checks it, builds the new tree beside it by walking the host's
// libraries whose names contain the region's name (each library with its target folder
// to the update operator, the folder logged under the root's name), and publishes the
// tree whole (VantorReleaseTree.h).
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "VantorHostIntf.h"
#include "VantorNormDBUpdateOperator.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TMirelTreeView;

// Modal result of a window closed through its frame.
constexpr int mrCancel = 2;

class TVantorDeUpdateMainFrom : public QDialog {
 public:
  // Requires Service (fails the assertion otherwise) and keeps a counted reference to it
  // for the window's life.
  TVantorDeUpdateMainFrom(QWidget* Owner, IVantorContextService* Service);
  ~TVantorDeUpdateMainFrom() override;

  // Shows the window maximised and modally; the modal result (2 when closed).
  int ShowModal();

  QPushButton* btnBuildOK;
  QComboBox* cbRegionList;
  QLabel* lblRegionName;
  TMirelTreeView* gtvDeTree;  // on the window, never filled or read
  QPlainTextEdit* mmoLog;
  QPushButton* btnUpdateSelectNormDB;

  // The commands as their buttons run them; an exception leaves them (the buttons' slots
  // hand it to the application's exception handler).
  void btnBuildOKClick(QObject* Sender);
  void btnUpdateSelectNormDBClick(QObject* Sender);
  // The walks: bill-of-quantities kinds 0 (base), 2 (specialty), 3 (guides); norm kind 1
  // (base), any other code the specialty libraries.
  void UpdateBQDBs(const std::string& Region, uint8_t Kind);
  void UpdateNormDBs(const std::string& Region, uint8_t Kind);

  // True while a command runs.
  bool Running() const { return FRunning; }

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void reject() override;

 private:
  void FormCreate(QObject* Sender);
  void Log(const std::string& Line);
  std::string RegionDir(const std::string& Region);
  // Text with the command's working folder replaced by the root as configured.
  std::string Shown(std::string Text) const;
  template <class F>
  void RunCommand(F&& Body);

  Ref<IVantorContextService> FContextService;
  std::unique_ptr<TVantorUpdateOperator> FOperator;
  bool FRunning = false;
  QTimer* FLogRepaint = nullptr;  // ends the pause of the log's painting (see Log)
  // While a command runs: the folder its walks write into, and the root as configured
  // (without a trailing '/') that the log and the messages name in its place.
  std::string FBuildDir, FShownDir;
};
