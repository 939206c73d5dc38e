#pragma once
// The UI text keys and the art paths that kit-built pages name. A page labels a widget with a
// `TextKey` from here, never with a bare string, and a test resolves every entry (the key is
// in the UI text table with all six served languages; the picture exists), so a typo or a
// missing translation fails the build's tests instead of showing the key to a player.
#include <span>
#include <string_view>

namespace ashvale {

struct TextKey {
    std::string_view key;
};

// name, key
#define ASHVALE_UI_TEXT_KEYS(X)                                          \
    X(Back, "Common_Return")                                             \
    X(Login, "Common_Login")                                             \
    X(Logout, "Common_Logout")                                           \
    X(MapTab, "BottomBar_Map")                                           \
    X(TitleRestart, "TitlePageUi_BtnText_RestartBtn")                    \
    X(TitleContinue, "TitlePageUi_BtnText_ContinueBtn")                  \
    X(TitleNewGame, "TitlePageUi_BtnText_NewGameBtn")                    \
    X(TitleCredits, "TitlePageUi_BtnText_CreditsBtn")                    \
    X(CreditsBack, "TitlePageUi_CreditsPanel_BackBtn")                   \
    X(CreditsContent, "TitlePageUi_CreditsPanel_Content")                \
    X(NetworkError, "TitlePageUi_NetworkError_Txt")                      \
    X(RestartNotice, "TitlePageUi_RestartNoticePanel_NoticeTxt")         \
    X(RestartConfirm, "TitlePageUi_RestartNoticePanel_ConfirmBtn")       \
    X(RestartCancel, "TitlePageUi_RestartNoticePanel_CancelBtn")         \
    X(SaveRecovered, "TitlePageUi_SaveRecovered")                        \
    X(SaveLost, "TitlePageUi_SaveLost")                                  \
    X(SettingTitle, "Setting_Title")                                     \
    X(SettingBgm, "Setting_BgmChange")                                   \
    X(SettingSe, "Setting_SeChange")                                     \
    X(SettingTopBar, "Setting_UiChange_Top")                             \
    X(SettingBottomBar, "Setting_UiChange_Bottom")                       \
    X(SettingConnectUs, "Setting_ConnectUs")                             \
    X(SettingLanguage, "Setting_Language_Change")                        \
    X(LanguageSimplifiedChinese, "Setting_Language_SimplifiedChinese")   \
    X(LanguageTraditionalChinese, "Setting_Language_TraditionalChinese") \
    X(LanguageJapanese, "Setting_Language_Japanese")                     \
    X(LanguageEnglish, "Setting_Language_English")                       \
    X(LanguageKorean, "Setting_Language_Korean")                         \
    X(LanguageRussian, "Setting_Language_Russian")                       \
    X(SaveList, "Setting_SaveList")                                      \
    X(CloudTitle, "Setting_Cloud_Title")                                 \
    X(CloudLastSave, "Setting_Cloud_Status_Time")                        \
    X(CloudSave, "Cloud_Save_Title")                                     \
    X(CloudLoad, "Cloud_Load_Title")                                     \
    X(CloudAuto, "Cloud_Save_Auto")                                      \
    X(CloudLoadWarning, "Cloud_Load_Warring")                            \
    X(CloudUploading, "Cloud_Save_Uploading")                            \
    X(CloudUploaded, "Cloud_Save_Succeed")                               \
    X(CloudUploadFailed, "Cloud_Save_Failed")                            \
    X(CloudDownloading, "Cloud_Load_Downloading")                        \
    X(CloudDownloaded, "Cloud_Load_Succeed")                             \
    X(CloudAskLoad, "Cloud_Load_LoadText")                               \
    X(CloudDownloadFailed, "Cloud_Load_Failed")                          \
    X(CloudTooSoon, "Cloud_Failed_Result_1")                             \
    X(CloudUploadTooSoon, "Cloud_Failed_Result_2")                       \
    X(CloudNoSave, "Cloud_Failed_Result_3")                              \
    X(CloudSignInFirst, "Cloud_Failed_Result_NotAuthenticate")           \
    X(SaveListDesc, "SaveList_Desc")                                     \
    X(SaveListEmpty, "SaveList_Empty")                                   \
    X(SaveListSaveTime, "SaveList_SaveTime")                             \
    X(SaveListLevel, "SaveList_Level")                                   \
    X(SaveListLevelLimit, "SaveList_LevelLimit")                         \
    X(SaveListLoad, "SaveList_Load")                                     \
    X(SaveListLoadConfirm, "SaveList_LoadConfirm")                       \
    X(MapOpenTitle, "Map_ExstageOpen_Title")                             \
    X(MapOpenDescAd, "Map_ExstageOpen_Desc_Ad")                          \
    X(MapOpenDescCrystal, "Map_ExstageOpen_Desc_Crystal")                \
    X(MapOpenBtn, "Map_ExstageOpen_Btn")                                 \
    X(MapCancelTitle, "MapPageUi_Cancel_Title")                          \
    X(MapCancelDesc, "MapPageUi_Cancel_Desc")                            \
    X(MapCancelSubDesc, "MapPageUi_Cancel_SubDesc")                      \
    X(MapCancelGo, "MapPageUi_Cancel_Go_Btn")                            \
    X(MapCancelStay, "MapPageUi_Cancel_Cancel_Btn")                      \
    X(ExInfoTitle, "ExStageInfo_Title")                                  \
    X(ExInfoBaseDesc, "ExStageInfo_Base_Desc")                           \
    X(ExInfoClosetime, "ExStageInfo_Closetime")                          \
    X(ExInfoNumber, "ExStageInfo_Number")                                \
    X(ExInfoProgress, "ExStageInfo_Progress")                            \
    X(ExInfoDrops, "ExStageInfo_Drops")                                  \
    X(ExInfoMonster, "ExStageInfo_Monster")                              \
    X(ExInfoMonsterStatus, "ExStageInfo_Monsterstatus")                  \
    X(ExInfoGet, "ExStageInfo_Get")                                      \
    X(ExInfoEnter, "ExStageInfo_Enter")                                  \
    X(ExInfoEnterDesc, "ExStageInfo_Enterdesc")                          \
    X(ExInfoSpiritMax, "ExStageInfo_Spirit_Max_Hint")                    \
    X(ExPopupCompletedTitle, "ExStagePopup_Completed_Title")             \
    X(ExPopupFailedTitle, "ExStagePopup_Failed_Title")                   \
    X(ExPopupCompletedDesc, "ExStagePopup_Completed_Desc")               \
    X(ExPopupFailedDesc, "ExStagePopup_Failed_Desc")                     \
    X(ExPopupNextDesc, "ExStagePopup_Next_Desc")                         \
    X(ExPopupAllCompletedDesc, "ExStagePopup_AllCompleted_Desc")         \
    X(ExPopupGetBonus, "ExStagePopup_GetBonus")                          \
    X(ExPopupReturn, "ExStagePopup_Return")                              \
    X(ExPopupGoNext, "ExStagePopup_GoNext")                              \
    X(ExPopupResult, "ExStagePopup_Result")                              \
    X(ExPopupResultDouble, "ExStagePopup_Result_Double")                 \
    X(ExPopupDouble, "OfflineBonus_Double")

namespace ui_text {
#define ASHVALE_UI_TEXT_KEY(name, key) inline constexpr TextKey name{key};
ASHVALE_UI_TEXT_KEYS(ASHVALE_UI_TEXT_KEY)
#undef ASHVALE_UI_TEXT_KEY
// Every key above.
std::span<const TextKey> All();
}  // namespace ui_text

namespace ui_art {
inline constexpr const char* SettingsIcon = "UI/ButtonIcon/Settings";
// The map page and the exception-stage windows.
inline constexpr const char* MapWorld = "Map/World";
inline constexpr const char* MapGlow = "Effects/LevelUp/Glow";
inline constexpr const char* MapRecommend = "UI/Source/top_bar_skp";
inline constexpr const char* TabSelected = "UI/Kit/Tab/Selected";
inline constexpr const char* BadgeDot = "UI/Kit/Badge/Dot";
inline constexpr const char* Crystal = "UI/Source/top_bar_crystal";
inline constexpr const char* Gold = "UI/Source/top_bar_gold";
inline constexpr const char* Soul = "UI/Source/top_bar_soul";
inline constexpr const char* Leaf = "UI/Source/top_bar_leaf";
inline constexpr const char* Spirit = "UI/ItemIcon/Spirit-A1-1";
inline constexpr const char* AdMark = "UI/ButtonIcon/btnRow";
// Every picture the kit-built pages name, the title art included.
std::span<const char* const> All();
}  // namespace ui_art

}  // namespace ashvale
