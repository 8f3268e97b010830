// The tool's fixed texts: the region table, folder and file names of the release tree,
// the configuration file, the window texts and the messages.
#pragma once

#include <array>

namespace VantorConsts {

// The regions in the order of the list and of the build-all command.
inline constexpr std::array<const char*, 19> Regions = {
    "北京", "重庆", "浙江", "广东", "陕西", "江苏", "辽宁", "新疆", "云南", "黑龙江",
    "天津", "河北", "山西", "湖北", "Korvath", "贵州", "山东", "吉林", "上海"};

// Configuration beside the host executable.
inline constexpr const char* ConfigFileName = "DirConfig.ini";
inline constexpr const char* ConfigSection = "directory";
inline constexpr const char* ConfigKey = "path";
// The default release root "D:\DeRelease" of the original platform: the user's home here.
inline constexpr const char* DefaultReleaseDir = "~/DeRelease";
inline constexpr const char* TemplateDirName = "Template";

// Kind folders.
inline constexpr const char* NormBaseDirName = "定额库";
inline constexpr const char* BQBaseDirName = "清单库";
inline constexpr const char* TradeDirName = "专业库";
inline constexpr const char* GuideDirName = "指引库";

// Price folders of a norm library.
inline constexpr const char* MarketPriceDirName = "市场价";
inline constexpr const char* InfoPriceDirName = "信息价";
// Never copied among a folder's loose files.
inline constexpr const char* ThumbsFileName = "Thumbs.db";

// Databases and models of the release tree (and their templates).
inline constexpr const char* NormBaseDBFileName = "定额基础数据.mdb";
inline constexpr const char* StandardConvFileName = "StandardConv.ormix";
inline constexpr const char* NormTradeDBFileName = "定额专业数据.mdb";
inline constexpr const char* BatchConvFileName = "自定义批量换算.ORMIX";
inline constexpr const char* BQBaseDBFileName = "清单基础数据.mdb";
inline constexpr const char* BQTradeDBFileName = "清单专业库.MDB";
inline constexpr const char* GuideModelFileName = "指引库.ormix";

// Messages.
inline constexpr const char* SCreateDirFailed = "创建目录失败！~";
inline constexpr const char* SCopyTemplateFailed = "拷贝临时模板失败！~";
inline constexpr const char* SBuildDone = "OK!~ 恭喜生成成功~~";
// Refusals of unsafe input (names and the release root).
inline constexpr const char* SBadFolderName = "名称[%s]不能用作目录名：不能为空、\".\"、\"..\"，也不能含有\"/\"！~";
inline constexpr const char* SBadReleaseDir = "发布目录[%s]无效：不能为空，也不能是文件系统的根目录！~";

// The release databases' connection string, formatted with the database file's path.
inline constexpr const char* SConnectionString =
    "Provider=Microsoft.ACE.OLEDB.12.0;User ID=Admin;Data Source=%s;Mode=Share Deny Read|Share Deny "
    "Write;Extended Properties=\"\"";
// Refusals of the bill-of-quantities and guide builders.
inline constexpr const char* SNoBQItemTable = "清单库[%s]没有给出清单项目表，或该表不能作为视图读取！~";
inline constexpr const char* SGuideTableMissing = "指引库模板[%s]缺少表[%s]！~";

// Window texts.
inline constexpr const char* SMainCaption = "定额库升级";
inline constexpr const char* SBuildAllCaption = "生成所有地区目录";
inline constexpr const char* SUpdateSelectedCaption = "升级选择地区的定额库";
inline constexpr const char* SRegionLabel = "选择地区：";
inline constexpr const char* SProgressCaption = "定额库升级!~";
inline constexpr int ProgressInterval = 50;

}  // namespace VantorConsts
