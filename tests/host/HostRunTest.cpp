// The stand-in host run end to end as the README runs it: normdb-host with the tool
// library, its DirConfig.ini and Template folder, copied into a scratch folder so the
// run is hermetic.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HostRunFixture.h"
#include "Process.h"
#include "TestTempDir.h"

namespace fs = std::filesystem;

namespace {

class HostRun : public THostRunFixture {};

TEST_F(HostRun, BuildAllOnTheSampleData) {
  Tmp.Write("release/北京/定额库/stale.txt");  // an earlier tree's: it goes
  std::string out;
  ASSERT_EQ(Run({"--run", "all", "--screenshot", "shot.png"}, out), 0) << out;
  EXPECT_NE(out.find("OK!~ 恭喜生成成功~~\n"), std::string::npos) << out;
  EXPECT_NE(out.find("the command ended well and its window was closed; release tree: " +
                     (Tmp / "release").string()),
            std::string::npos)
      << out;
  EXPECT_TRUE(fs::file_size(Tmp / "shot.png") > 0);
  EXPECT_FALSE(fs::exists(R("北京/定额库/stale.txt")));

  const std::string bj = "北京/专业库/北京市建设工程预算定额(2012)/";
  for (const std::string& f : std::vector<std::string>{
           "北京/定额库/北京市建设工程预算定额(2012)/房屋建筑与装饰工程/定额基础数据.mdb",
           "北京/定额库/北京市建设工程预算定额(2012)/通用安装工程/StandardConv.ormix",
           bj + "房屋建筑与装饰工程/定额专业数据.mdb",
           bj + "通用安装工程/定额专业数据.mdb",
           bj + "市场价/2024/01/市场价.csv",
           bj + "市场价/2024/02/市场价.csv",
           bj + "市场价/Thumbs.db",
           bj + "信息价/2024年第1季度/朝阳区/信息价.csv",
           bj + "定额说明.txt",
           "北京/清单库/北京市房屋建筑与装饰工程工程量清单(2013)/清单基础数据.mdb",
           "北京/专业库/北京市房屋建筑与装饰工程工程量清单(2013)/清单专业库.MDB",
           "北京/专业库/北京市房屋建筑与装饰工程工程量清单(2013)/指引库/房屋建筑清单指引/指引库.ormix",
           "北京/专业库/北京市房屋建筑与装饰工程工程量清单(2013)/指引库/装饰装修清单指引/指引库.ormix",
           "天津/定额库/北京天津城际轨道交通工程定额/轨道工程/定额基础数据.mdb",
           "北京/定额库/北京天津城际轨道交通工程定额/轨道工程/定额基础数据.mdb",
           "重庆/专业库/重庆市建设工程计价定额(2018)/市场价/2023/市场价.csv",
           "广东/专业库/广东省建设工程综合定额(2018)/市场价",
           "浙江/专业库/浙江省建设工程工程量清单(2013)/指引库/浙江清单指引/指引库.ormix",
           "上海/清单库/上海市建设工程工程量清单(2013)/清单基础数据.mdb",
       })
    EXPECT_TRUE(fs::exists(R(f))) << f;
  EXPECT_FALSE(fs::exists(R(bj + "Thumbs.db")));
  EXPECT_FALSE(fs::exists(R("陕西/专业库/陕西省建设工程工程量清单(2009)/指引库")));  // no guides
  for (auto& e : fs::recursive_directory_iterator(Tmp / "release")) {
    const std::string p = e.path().string();
    EXPECT_EQ(p.find("示范工程通用定额"), std::string::npos) << p;
    EXPECT_EQ(p.find("通用工程量清单"), std::string::npos) << p;
  }
  // One log line per library or specialty built, then the final line.
  size_t lines = 0;
  for (size_t p = out.find((Tmp / "release/").string()); p != std::string::npos;
       p = out.find((Tmp / "release/").string(), p + 1))
    ++lines;
  EXPECT_EQ(lines, 28u) << out;
}

TEST_F(HostRun, SelectedRegionAndUnknownRegion) {
  std::string out;
  ASSERT_EQ(Run({"--run", "region", "天津"}, out), 0) << out;
  EXPECT_TRUE(fs::exists(R("天津/定额库/北京天津城际轨道交通工程定额/轨道工程/定额基础数据.mdb")));
  EXPECT_TRUE(fs::exists(R("天津/专业库/北京天津城际轨道交通工程定额/轨道工程/定额专业数据.mdb")));
  EXPECT_FALSE(fs::exists(R("北京")));
  std::string out2;
  EXPECT_EQ(Run({"--run", "region", "火星"}, out2), 2) << out2;
  EXPECT_NE(out2.find("no region \"火星\""), std::string::npos);
}

TEST_F(HostRun, AFailedCommandFailsTheRun) {
  fs::remove(Tmp / "Template/清单专业库.MDB");
  std::string out;
  EXPECT_EQ(Run({"--run", "all"}, out), 1) << out;
  // Found before anything is touched, by name and cause.
  EXPECT_NE(out.find("模板文件[" + (Tmp / "Template/清单专业库.MDB").string() + "]不能读取"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("OK!~ 恭喜生成成功~~"), std::string::npos) << out;
  EXPECT_EQ(out.find("release tree"), std::string::npos) << out;
  EXPECT_NE(out.find("the command failed"), std::string::npos) << out;
}

// Release roots that are no release tree: the run fails with the tool's message, names
// no release tree, and the home folder and the host's own files stay.
TEST_F(HostRun, ARootThatIsNoReleaseTreeFailsTheRunAndDeletesNothing) {
  TTempDir homeDir;  // apart from the host's folder
  const std::string home = (homeDir / "home").string();
  homeDir.Write("home/keep.txt");
  struct TCase {
    const char* Config;  // nullptr: no DirConfig.ini
    std::string Message;
  } cases[] = {
      {"[directory]\npath=~\n", "发布目录[~]无效"},
      {"[directory]\npath=~/\n", "是用户主目录[" + fs::canonical(home).string() + "]"},
      {"[directory]\npath=.\n", "是宿主程序所在目录[" + fs::canonical(Tmp.Path()).string() + "]"},
      {"[directory]\npath=\n", "发布目录[]无效"},
      {nullptr, "配置文件[" + (Tmp / "DirConfig.ini").string() + "]不存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    if (c.Config)
      Tmp.Write("DirConfig.ini", c.Config);
    else
      fs::remove(Tmp / "DirConfig.ini");
    std::string out;
    EXPECT_EQ(Run({"--run", "region", "北京"}, out, {{"HOME", home}}), 1) << out;
    EXPECT_NE(out.find(c.Message), std::string::npos) << out;
    EXPECT_EQ(out.find("release tree"), std::string::npos) << out;
    EXPECT_EQ(out.find("OK!~"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(homeDir / "home/keep.txt"));
    for (const char* f : {"normdb-host", "libNormDBUpdate.so", "Template/清单基础数据.mdb"})
      EXPECT_TRUE(fs::exists(Tmp / f)) << f;
  }
}

TEST_F(HostRun, AScreenshotWithoutACommandWritesTheWindowAndEnds) {
  std::string out;
  ASSERT_EQ(Run({"--screenshot", "shot.png"}, out), 0) << out;
  EXPECT_GT(fs::file_size(Tmp / "shot.png"), 0u);
  EXPECT_EQ(out.find("release tree"), std::string::npos) << out;
}

// A wrong command line names the argument on stderr and exits with 2; --help is no error.
TEST(HostCommandLine, AWrongArgumentIsNamed) {
  struct TCase {
    std::vector<std::string> Args;
    int ExitCode;
    std::string Named;  // on stderr; empty: nothing there
  } cases[] = {
      {{"--run", "bogus"}, 2, "not \"bogus\""},
      {{"--frobnicate"}, 2, "unknown argument \"--frobnicate\""},
      {{"--data"}, 2, "--data needs a value"},
      {{"--help"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[0]);
    std::vector<std::string> argv = {NORMDB_BIN_DIR "/normdb-host"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    const TProcessResult r = RunProcess(argv);
    EXPECT_EQ(r.ExitCode, c.ExitCode) << r.All();
    if (c.Named.empty()) {
      EXPECT_EQ(r.Err, "");
      EXPECT_NE(r.Out.find("usage: normdb-host"), std::string::npos) << r.Out;
    } else {
      EXPECT_NE(r.Err.find(c.Named), std::string::npos) << r.Err;
      EXPECT_NE(r.Err.find("usage: normdb-host"), std::string::npos) << r.Err;
      EXPECT_EQ(r.Out, "");
    }
  }
}

}  // namespace
