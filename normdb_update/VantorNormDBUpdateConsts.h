// The tool's fixed texts: the region table, folder and file names of the release tree,
// the configuration file, the window texts and the messages.
#pragma once

#include <array>

namespace VantorConsts {

// The regions in the order of the list and of the build-all command.
inline constexpr std::array<const char*, 19> Regions = {
    "北京", "重庆", "浙江", "广东", "陕西",    "江苏", "辽宁", "新疆", "云南", "黑龙江",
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
inline constexpr const char* SBadFolderName =
    "名称[%s]不能用作目录名：不能为空、\".\"、\"..\"，也不能含有\"/\"！~";
inline constexpr const char* SBadReleaseDir = "发布目录[%s]无效：不能为空，也不能是文件系统的根目录！~";
// The release root as the file system resolves it (links followed, ".." applied) is, or
// holds, one of the folders below: configured text, resolved path, which folder, its path.
inline constexpr const char* SUnsafeReleaseDir =
    "发布目录[%s]解析为[%s]，是%s[%s]或包含它，清空它会删除发布目录以外的文件；没有删除任何文件！~";
inline constexpr const char* SRootFolderName = "文件系统的根目录";
inline constexpr const char* SHomeFolderName = "用户主目录";
inline constexpr const char* SHostFolderName = "宿主程序所在目录";
inline constexpr const char* STemplateFolderName = "宿主程序的模板目录";
inline constexpr const char* SCurrentFolderName = "当前目录";
// Configured text, the system's reason.
inline constexpr const char* SUnresolvableReleaseDir = "发布目录[%s]无法解析（%s）；没有删除任何文件！~";
inline constexpr const char* STildeReleaseDir =
    "发布目录[%s]无效：单独的\"~\"不代表用户主目录，主目录下的目录请写成\"~/目录名\"；没有删除任何文件！~";
// The hand-off workbook's folder cannot be written: folder, the system's reason.
inline constexpr const char* STemplateDirNotWritable =
    "模板目录[%s]不能写入（%s），无法生成交换工作簿Template.xls；发布目录没有清空！~";
// Something of the old release tree is still there after clearing: root, first entry left.
inline constexpr const char* SReleaseDirNotCleared =
    "发布目录[%s]没有清空：[%s]不能删除；新的发布目录没有生成！~";

// A root that cannot be exchanged whole is built in place: root, the reason.
inline constexpr const char* SBuildInPlace =
    "发布目录[%s]不能整体替换（%s），新的发布目录直接在原处生成：命令失败时原来的发布文件不会保留！~";
inline constexpr const char* SRootIsMountPoint = "它是一个挂载点";
// After the new tree is published, the old one could not all be deleted: the entry left.
inline constexpr const char* SOldTreeLeft =
    "新的发布目录已生成；原来的发布目录中的[%s]不能删除，请手工删除！~";
// Working folders a killed command left beside the root that could not go: the entry.
inline constexpr const char* SStaleWorkLeft = "以前中断的命令留下的临时目录[%s]不能删除，请手工删除！~";
// DirConfig.ini is missing: the file, the folder where it is expected.
inline constexpr const char* SNoConfigFile =
    "配置文件[%s]不存在：发布目录要在目录[%s]下的DirConfig.ini中给出！~";
// A template the command needs cannot be read: the file, the system's reason.
inline constexpr const char* STemplateUnreadable = "模板文件[%s]不能读取（%s）；发布目录没有改动！~";
// A template or source file cannot be copied: source, target, the reason.
inline constexpr const char* SCopyFileFailed = "拷贝临时模板失败！~ [%s]不能拷贝到[%s]：%s";
// A folder cannot be made: the folder, the reason.
inline constexpr const char* SCreateDirFailedAt = "创建目录失败！~ [%s]：%s";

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
