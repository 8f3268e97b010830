#include <gtest/gtest.h>

#include <filesystem>

#include "HostData.h"
#include "SysUtils.h"
#include "TestTempDir.h"

namespace {

TEST(HostData, LoadsTheSampleInManifestOrder) {
  const long live = TInterfacedBase::LiveCount();
  {
    Ref<THostContextService> s = LoadHostData(NORMDB_SAMPLE_DIR);
    Ref<INormDBs> norms = s->GetNormDBs();
    ASSERT_EQ(norms->GetCount(), 6);
    Ref<INormDB> bj = norms->GetItem(0);
    EXPECT_EQ(bj->GetName(), "北京市建设工程预算定额(2012)");
    ASSERT_EQ(bj->GetTradeCount(), 2);
    EXPECT_EQ(bj->GetTrade(0)->GetName(), "房屋建筑与装饰工程");
    EXPECT_EQ(bj->GetTrade(1)->GetName(), "通用安装工程");
    EXPECT_TRUE(std::filesystem::is_directory(bj->GetSourceDir() + "/市场价"));
    EXPECT_EQ(norms->GetItem(4)->GetName(), "北京天津城际轨道交通工程定额");

    Ref<IBQDBs> bqs = s->GetBQDBs();
    ASSERT_EQ(bqs->GetCount(), 5);
    Ref<IBQGuideDBs> guides = bqs->GetItem(0)->GetData()->GetGuideDBs();
    ASSERT_EQ(guides->GetCount(), 2);
    EXPECT_EQ(guides->GetItem(1)->GetName(), "装饰装修清单指引");
    EXPECT_EQ(bqs->GetItem(2)->GetData()->GetGuideDBs()->GetCount(), 0);

    // The same answers every time; tables absent until model files are loaded.
    Ref<INormDBData> data = bj->GetTrade(0)->GetData(-1, -1);
    EXPECT_EQ(data, bj->GetTrade(0)->GetData(-1, -1));
    EXPECT_EQ(data->GetName(), "房屋建筑与装饰工程");
    EXPECT_EQ(data->GetBatchConvData()->GetBatchConvModel(), nullptr);
    EXPECT_EQ(data->GetDictData()->GetCostFileDict(), nullptr);
    EXPECT_EQ(bqs->GetItem(0)->GetData()->GetItemData()->GetBQItemTable(), nullptr);
    int handed = 0;
    data->GetNormItemData()->ExportTables(&handed, [&](IOrmixTable*, void*) { ++handed; });
    EXPECT_EQ(handed, 0);
  }
  EXPECT_EQ(TInterfacedBase::LiveCount(), live);
}

TEST(HostData, RefusesABrokenManifest) {
  struct TCase {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"trade 房建\n", "line 1: a specialty needs a norm library before it"},
      {"# c\n\nguide g\n", "line 3: a guide library needs a bq library before it"},
      {"norm a\nlib b\n", "line 2: unknown entry"},
      {"bq\n", "line 1: a name is missing"},
  };
  for (const auto& c : cases) {
    TTempDir tmp;
    tmp.Write("manifest.txt", c.Text);
    try {
      LoadHostData(tmp.Path().string());
      FAIL() << c.Text;
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
  TTempDir empty;
  EXPECT_THROW(LoadHostData(empty.Path().string()), Exception);
}

}  // namespace
