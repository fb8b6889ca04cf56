#pragma once
// Names in the settings store (organisation "vy", application "camtrove").
// Every reader and writer opens its own QSettings(vyOrgnizationName,
// vyApplicationName); an absent key reads 0, false or empty.

namespace vykeys {

// Preferences, by the page that edits them.
constexpr const char kSysLanguage[] = "PAGE0_sysLanguage";
constexpr const char kPenColor[] = "PAGE0_penColor";
constexpr const char kAlarmVideoTime[] = "PAGE1_AVTime";
constexpr const char kSnapshotFolder[] = "PAGE1_CFFolder";
constexpr const char kReserveSizeCheck[] = "PAGE_RESERVESIZE_CHECK";

// Window and session state.
constexpr const char kLastLogin[] = "lastLogin";
constexpr const char kCurrentLoginUserName[] = "currentLoginUserName";
constexpr const char kLastPlayMode[] = "lastPlayMode";
constexpr const char kLastTabIndex[] = "lastTabIndex";
constexpr const char kHideTool[] = "hideTool";
constexpr const char kFirstUse[] = "FIRST_USE";
constexpr const char kCloseMainWindow[] = "closeMainWindow";
constexpr const char kAutoPlayLastDevice[] = "autoPlayLastDevice";
constexpr const char kLastSettingIndex[] = "LastSettingIndex";
constexpr const char kSDCardDownloadDir[] = "SDCardDownload_dirname";
constexpr const char kOpenSpeak[] = "openSpeak";
constexpr const char kOpenListen[] = "openListen";

// Groups.
constexpr const char kUserInfoGroup[] = "userInfo";
constexpr const char kLanAliasGroup[] = "LanDataListAlias";
constexpr const char kLastPlayWidgetGroup[] = "lastPlayWidget";
constexpr const char kLastPlayWidgetLan[] = "lastPlayWidget_LAN";
constexpr const char kLastPlayWidgetWan[] = "lastPlayWidget_WAN";

// The account server: no built-in host; the user or the packager sets them.
constexpr const char kAccountServerHost[] = "accountServerHost";
constexpr const char kAccountServerHostChina[] = "accountServerHostChina";

}  // namespace vykeys
