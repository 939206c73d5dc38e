/*
 * Gives kit-built pages compile-time names for the texts and pictures they use. The text keys are
 * written once, in a macro list that is expanded twice: here into one constant per row, and in
 * ui_catalogue.cpp into the array that `ui_text::All()` returns, so those two cannot drift apart.
 * The art paths have no such macro: each is a plain constant, and `ui_art::All()` returns an array
 * kept by hand in ui_catalogue.cpp, which also adds the paths from `TitleArt`. Both `All()`
 * functions return spans over static arrays, so callers may keep them for the life of the program.
 * Nothing here loads a picture or looks up a text, and a wrong string still compiles and only
 * shows when something resolves it.
 */
#pragma once
// The UI text keys and the art paths that kit-built pages name. A page labels a widget with a
// `TextKey` from here, never with a bare string, and a test resolves every entry (the key is
// in the UI text table with all six served languages; the picture exists), so a typo or a
// missing translation fails the build's tests instead of showing the key to a player.
#include <span>
#include <string_view>

namespace ashvale {

// A type of its own, so that the compiler can tell a catalogued key from ordinary text. It is an
// aggregate without a converting constructor: a function that takes a `TextKey` rejects a plain
// "Common_Return", while `ui_text::Back` fits. Braces still build one, as in
// `TextKey{"Common_Return"}`, and a key made that way is absent from `ui_text::All()`, so a walk
// over the catalogue does not reach it. Add a row to the list below instead. Copying a `TextKey`
// is cheap, since only the view is copied and not the characters.
struct TextKey {
    // A view that owns nothing. The keys of the list are string literals, which live as long as
    // the program, so copies of them never dangle; a `TextKey` built from a temporary
    // `std::string` would. A default-made `TextKey{}` holds an empty view. Code that needs a
    // `std::string`, such as a lookup taking `const std::string&`, has to build one explicitly,
    // because a view does not convert to it by itself.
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
    X(BattleTab, "BottomBar_Batlle")                                     \
    X(StatusTab, "BottomBar_Status")                                     \
    X(SkillTab, "BottomBar_GrowUp")                                      \
    X(VillageTab, "BottomBar_Shop")                                      \
    X(BookTab, "BottomBar_Note")                                         \
    X(Loading, "LoadingPageUi_Txt")                                      \
    X(LoadingTimeSync, "LoadingPageUi_TimeSync")                         \
    X(GoldHint, "TopBarUi_GoldHint")                                     \
    X(CrystalHint, "TopBarUi_CrystalHint")                               \
    X(SkpHint, "TopBarUi_SkpHint")                                       \
    /* the skill page */                                                 \
    X(SkillTabBattle, "SkillPageUi_skillToggleTxt")                      \
    X(SkillTabTalent, "SkillPageUi_talentToggleTxt")                     \
    X(SkillTabClick, "SkillPageUi_clickToggleTxt")                       \
    X(SkillHint, "SkillPageUi_hintTxt")                                  \
    X(SkillBuildPlan, "BuildPlan_Plan")                                  \
    X(TalentResetBtn, "SkillPageUi_TalentReset_Btn")                     \
    X(TalentResetTitle, "SkillPageUi_TalentReset_Title")                 \
    X(TalentResetDescAd, "SkillPageUi_TalentReset_Desc_Ad")              \
    X(TalentResetDescCrystal, "SkillPageUi_TalentReset_Desc_Crystal")    \
    X(SkillLearn, "SkillIcon_btnTxt_learn")                              \
    X(SkillLearned, "SkillIcon_btnTxt_learned")                          \
    X(TalentLevelUp, "SkillIcon_btnTxt_levelUp")                         \
    X(TalentMaxed, "SkillIcon_btnTxt_talentReachMax")                    \
    X(TalentMaxLevelMark, "SkillIcon_Talent_MaxLv")                      \
    X(SkillNeedNeighbour, "SkillIcon_subTxt_needNeighborSkill")          \
    X(SkillNeedScroll, "SkillIcon_subTxt_needScroll")                    \
    X(SkillConflict, "SkillIcon_subTxt_skillConflict")                   \
    X(SkillUnlocksAfter, "SkillIcon_toUnlockSkill_01")                   \
    X(SkillNeedPre, "SkillIcon_toUnlockSkill_needPreSkill")              \
    X(TalentNeedPre, "SkillIcon_toUnlockTalent_01")                      \
    /* the build plans, the click page, awakening */                     \
    X(CommonOk, "Common_Ok")                                             \
    X(BuildPlanTitle, "BuildPlan_Plan")                                  \
    X(BuildPlanName, "BuildPlan_PlanName")                               \
    X(BuildPlanUse, "BuildPlan_Use")                                     \
    X(BuildPlanStop, "BuildPlan_Stop")                                   \
    X(BuildPlanClear, "BuildPlan_Clear")                                 \
    X(BuildPlanReturn, "BuildPlan_Return")                               \
    X(BuildPlanRecord, "BuildPlan_Record")                               \
    X(BuildPlanUndo, "BuildPlan_Undo")                                   \
    X(BuildPlanUseTitle, "BuildPlan_Title_Use")                          \
    X(BuildPlanUseDesc, "BuildPlan_Desc_Use")                            \
    X(BuildPlanStopTitle, "BuildPlan_Title_Stop")                        \
    X(BuildPlanStopDesc, "BuildPlan_Desc_Stop")                          \
    X(BuildPlanClearTitle, "BuildPlan_Title_Clear")                      \
    X(BuildPlanClearDesc, "BuildPlan_Desc_Clear")                        \
    X(BuildPlanUnlockTitle, "BuildPlan_UnlockPlan_Title")                \
    X(BuildPlanUnlockDesc, "BuildPlan_UnlockPlan_Desc")                  \
    X(BuildPlanUnlocked, "BuildPlan_UnlockPlan_Succeed")                 \
    X(BuildPlanUnlockFailed, "BuildPlan_UnlockPlan_Failed")              \
    X(ClickAtk, "Click_EfType_Atk")                                      \
    X(ClickMag, "Click_EfType_Mag")                                      \
    X(ClickCrt, "Click_EfType_Crt")                                      \
    X(ClickPen, "Click_EfType_Pen")                                      \
    X(ClickHit, "Click_EfType_Hit")                                      \
    X(ClickAuto, "Click_EfType_Auto")                                    \
    X(ClickCrtDmg, "Click_EfType_CrtDmg")                                \
    X(ClickNoDef, "Click_EfType_NoDef")                                  \
    X(ClickNoArm, "Click_EfType_NoArm")                                  \
    X(ClickDouble, "Click_EfType_Double")                                \
    X(ClickAnimal, "Click_EfType_Animal")                                \
    X(ClickPlant, "Click_EfType_Plant")                                  \
    X(ClickMatter, "Click_EfType_Matter")                                \
    X(ClickHumanoid, "Click_EfType_Humanoid")                            \
    X(ClickSupernatural, "Click_EfType_Supernatural")                    \
    X(ClickSumLv, "Click_SumLvTitle")                                    \
    X(ClickPower, "Click_PowerTitle")                                    \
    X(ClickDrawTitle, "Click_Draw_Title")                                \
    X(ClickDraw, "Click_Draw")                                           \
    X(CommonFree, "Common_Free")                                         \
    X(AwakenTitle, "Awaken_Title")                                       \
    X(AwakenLevel, "Awaken_Level")                                       \
    X(AwakenMaxLevel, "Awaken_MaxLevel")                                 \
    X(AwakenNextLevel, "Awaken_NextLevel")                               \
    X(AwakenCount, "Awaken_Count")                                       \
    X(AwakenNoSlot, "Awaken_NoSlot")                                     \
    X(AwakenSelectTitle, "Awaken_Select_Title")                          \
    X(AwakenSelectHint, "Awaken_Select_Hint")                            \
    X(AwakenNoOffer, "Awaken_NoOffer")                                   \
    X(AwakenConfirm, "Awaken_Confirm")                                   \
    /* status, rebirth, battle page, skill bar */                        \
    X(StatusLevel, "StatusPageUi_levelTitle")                            \
    X(StatusPower, "StatusPageUi_powerTitle")                            \
    X(StatusExp, "StatusPageUi_expTitle")                                \
    X(StatusGrowth, "StatusPageUi_growTitle")                            \
    X(StatusStrRate, "StatusPageUi_strRateTitle")                        \
    X(StatusDexRate, "StatusPageUi_dexRateTitle")                        \
    X(StatusIntRate, "StatusPageUi_intRateTitle")                        \
    X(StatusComRate, "StatusPageUi_comRateTitle")                        \
    X(StatusBaseTab, "StatusPageUi_baseStatusTitle")                     \
    X(StatusBattleTab, "StatusPageUi_battleStatusTitle")                 \
    X(StatusStr, "StatusPageUi_strTitle")                                \
    X(StatusDex, "StatusPageUi_dexTitle")                                \
    X(StatusInt, "StatusPageUi_intTitle")                                \
    X(StatusCom, "StatusPageUi_comTitle")                                \
    X(StatusHp, "StatusPageUi_hpTitle")                                  \
    X(StatusAtk, "StatusPageUi_atkTitle")                                \
    X(StatusDef, "StatusPageUi_defTitle")                                \
    X(StatusCrt, "StatusPageUi_crtTitle")                                \
    X(StatusHit, "StatusPageUi_hitTitle")                                \
    X(StatusAvd, "StatusPageUi_avdTitle")                                \
    X(StatusCdRed, "StatusPageUi_cdRedTitle")                            \
    X(StatusHpRec, "StatusPageUi_hpRecTitle")                            \
    X(StatusMag, "StatusPageUi_magTitle")                                \
    X(StatusMad, "StatusPageUi_madTitle")                                \
    X(StatusAmr, "StatusPageUi_amrTitle")                                \
    X(StatusPen, "StatusPageUi_penTitle")                                \
    X(StatusRes, "StatusPageUi_resTitle")                                \
    X(RebornOpen, "StatusPageUi_rebornWndBtnName")                       \
    X(RebornOpenLocked, "StatusPageUi_rebornWndBtnNameLock")             \
    X(RebornTitle, "StatusPageUi_rebornWndTitle")                        \
    X(RebornDesc, "StatusPageUi_rebornWndDesc")                          \
    X(RebornMaxLevel, "StatusPageUi_maxLevelTitle")                      \
    X(RebornMaxGrow, "StatusPageUi_maxGrowTitle")                        \
    X(RebornStrRoll, "StatusPageUi_strRateRandTitle")                    \
    X(RebornComRoll, "StatusPageUi_comRateRandTitle")                    \
    X(RebornDexRoll, "StatusPageUi_dexRateRandTitle")                    \
    X(RebornIntRoll, "StatusPageUi_intRateRandTitle")                    \
    X(RebornKeptLevel, "StatusPageUi_defaltLvName")                      \
    X(RebornSoul, "StatusPageUi_rebornSoulName")                         \
    X(RebornReroll, "StatusPageUi_refreshBtnName")                       \
    X(RebornConfirm, "StatusPageUi_rebornBtnName")                       \
    X(RebornAd, "StatusPageUi_adsRebornBtnName")                         \
    X(RebornAdDesc, "StatusPageUi_adsRebornBtnDesc")                     \
    X(RebornAllLocked, "StatusPageUi_rollRefusedAllLocked")              \
    X(RebornNothingToGrow, "StatusPageUi_rollRefusedNothing")            \
    X(BossChallenge, "BattlePageUi_bossBtn_challenge")                   \
    X(BossComing, "BattlePageUi_bossBtn_beginning")                      \
    X(BossBattle, "BattlePageUi_bossBtn_battle")                         \
    X(AutoBoss, "BattlePageUi_autoBoss")                                 \
    X(SkillAuto, "StageStatusUi_heroSkillAuto")                          \
    X(SkillBanned, "StageStatusUi_heroSkillBanned")                      \
    X(LoseTitle, "BattleLose_Title")                                     \
    X(LoseDesc, "BattleLose_Desc")                                       \
    X(LoseHint, "BattleLose_Hint")                                       \
    X(LoseGrow, "BottomBar_GrowUp")                                      \
    X(LoseVillage, "BottomBar_Shop")                                     \
    X(LoseMap, "BattleLose_Map")                                         \
    X(LoseStay, "BattleLose_Stay")                                       \
    X(LosePack, "BattleLose_Pack")                                       \
    X(AutoBossTitle, "AutoBoss_Title")                                   \
    X(AutoBossDesc, "AutoBoss_Desc")                                     \
    X(AutoBossActive, "AutoBoss_Active")                                 \
    X(AutoBossForever, "AutoBoss_ActiveForever")                         \
    X(AutoBossUsesLeft, "Common_LeftTimes")                              \
    X(AutoBossFree, "Common_Free")                                       \
    X(AutoBossVip, "SubBonus_Vip_Title")                                 \
    X(AutoBossCancel, "Common_Cancel")                                   \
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
    X(ExPopupDouble, "OfflineBonus_Double")                              \
    X(CheatsTitle, "Cheats_Title")                                       \
    X(CheatsPassHours, "Cheats_PassHours")                               \
    X(CheatsAutoClose, "Cheats_AutoClose")                               \
    X(VillageRank0, "Village_Rank_0")                                    \
    X(VillageRank1, "Village_Rank_1")                                    \
    X(VillageRank2, "Village_Rank_2")                                    \
    X(VillageRank3, "Village_Rank_3")                                    \
    X(VillageRank4, "Village_Rank_4")                                    \
    /* the village shop's tabs */                                        \
    X(VillageWeapon, "Village_Weapon")                                   \
    X(VillageArmor, "Village_Armor")                                     \
    X(VillageAccessory, "Village_Accessory")                             \
    X(VillageScroll, "Village_Scroll")                                   \
    X(VillageSpirit, "Village_Spirit")                                   \
    X(QuestTitle, "QuestLabel_Title")                                    \
    X(QuestClaim, "QuestLabel_Claim")                                    \
    X(StoryContinue, "Story_Continue")                                   \
    X(OfflineTitle, "OfflineBonus_Title")                                \
    X(OfflineTimeTitle, "OfflineBonus_Time_Title")                       \
    X(OfflineSoul, "OfflineBonus_Soul")                                  \
    X(OfflineGold, "Common_Gold")                                        \
    X(EquipPageEquip, "Village_Equip")                                   \
    X(EquipPageEquipping, "Village_Equipping")                           \
    X(EquipPageEquipNull, "Village_Equip_Null")                          \
    X(EquipPageItemLv, "Village_Item_Lv")                                \
    X(EquipPageNoMake, "Village_No_Make")                                \
    X(EquipPageNoUnlock, "Village_No_Unlock")                            \
    X(EquipPageNoGet, "Village_No_Get")                                  \
    X(EquipPageNoRead, "Village_No_Read")                                \
    X(EquipPageRead, "Village_Read")                                     \
    X(EquipPageReading, "Village_Reading")                               \
    X(EquipPageFinishRead, "Village_Finish_Read")                        \
    X(EquipPageUpgrade, "Village_Upgrade")                               \
    X(EquipPageUpgrading, "Village_Upgrading")                           \
    X(EquipPageRebuild, "Village_Rebuild")                               \
    X(EquipPageReEf, "Village_ReEf")                                     \
    X(EquipPageReRare, "Village_ReRare")                                 \
    X(EquipPageReRareMax, "Village_ReRare_Max")                          \
    X(EquipPageScrollTitle, "Village_Scroll_Title")                      \
    X(EquipPageCostInfo, "Village_Format_CostInfo")                      \
    X(EquipPageDescOnLock1, "Village_Format_DescOnLock1")                \
    X(EquipPageDescOnLock2, "Village_Format_DescOnLock2")                \
    X(EquipPageEfValueLock, "Village_Format_EfValueLock")                \
    X(EquipPageAdsUpgrade, "Village_Ads_Upgrade")                        \
    X(EquipPageAdsUpgradeDesc, "Village_Ads_Upgrade_Desc")               \
    X(EquipPageLink, "Spirit_Connect_Do")                                \
    X(EquipPageLvMax, "Common_Lv_Max")                                   \
    X(EquipPageNoGold, "Common_No_Gold")                                 \
    X(EquipPageGold, "Common_Gold")                                      \
    X(EquipPageBalance, "VillagePage_Balance")                           \
    X(EquipPageAfterPay, "VillagePage_AfterPay")                         \
    X(VillageUpgradeTitle, "Village_Format_Title")                       \
    X(VillageRebuildTitle, "Village_Rebuild_Title")                      \
    X(VillageRebuildCrystal, "Village_Rebuild_Crystal")                  \
    X(VillageReRareDesc, "Village_ReRare_Desc")                          \
    X(VillageReRareGold, "Village_ReRare_Gold")                          \
    X(VillageReRareCrystal, "Village_ReRare_Crystal")                    \
    X(VillageReEfDesc, "Village_ReEf_Desc")                              \
    X(VillageReEfCrystal, "Village_ReEf_Crystal")                        \
    /* the spirit page and its windows */                                \
    X(SpiritNone, "Spirit_No")                                           \
    X(SpiritStrengthen, "Spirit_Composition")                            \
    X(SpiritEvolve, "Spirit_UpgradeHelp")                                \
    X(SpiritRelease, "Spirit_Bye")                                       \
    X(SpiritReleaseOk, "Spirit_Bye_Ok")                                  \
    X(SpiritReleaseNotice, "Spirit_Bye_Notice")                          \
    X(SpiritReleaseLocked, "Spirit_Bye_Locked")                          \
    X(SpiritReleaseLinked, "Spirit_Bye_Linked")                          \
    X(SpiritLock, "Spirit_Lock")                                         \
    X(SpiritUnlock, "Spirit_Unlock")                                     \
    X(SpiritEmpty, "Spirit_Empty")                                       \
    X(SpiritSummon, "SubBonus_SpiritsGacha_Title")                       \
    X(SpiritNoCandidate, "Spirit_No_Compromise")                         \
    X(SpiritMergeTarget, "Spirit_Merge_Target")                          \
    X(SpiritMergeMaterial, "Spirit_Merge_Material")                      \
    X(SpiritMergePick, "Spirit_Merge_Pick")                              \
    X(SpiritLinkTitle, "Spirit_Connect_Title")                           \
    X(SpiritUnlinkDo, "Spirit_Connect_No")                               \
    X(SpiritLinkItem, "Spirit_Connect_Item")                             \
    X(SpiritLinkNow, "Spirit_Connect_Now")                               \
    X(SpiritLinkAfter, "Spirit_Connect_After")                           \
    X(SpiritSlotLocked, "Spirit_Locked_Slot")                            \
    X(SpiritNoCrystal, "Common_No_Crystal")                              \
    X(SpiritCost, "Village_Format_CostInfo_Crystal")                     \
    X(SpiritMet, "Spirit_Format_Desc")                                   \
    /* the offers window and the crystal shop */                         \
    X(OffersLoginTitle, "SubBonus_Login_Title")                          \
    X(OffersLoginToggle, "SubBonus_Login_Toggle")                        \
    X(OffersActiveTitle, "SubBonus_Active_Title")                        \
    X(OffersActiveToggle, "SubBonus_Active_Toggle")                      \
    X(OffersTreeTitle, "SubBonus_MoneyTree_Title")                       \
    X(OffersTreeToggle, "SubBonus_MoneyTree_Toggle")                     \
    X(OffersFirstPayTitle, "SubBonus_FirstPay_Title")                    \
    X(OffersFirstPayToggle, "SubBonus_FirstPay_Toggle")                  \
    X(OffersSpiritsGachaTitle, "SubBonus_SpiritsGacha_Title")            \
    X(OffersSpiritsGachaToggle, "SubBonus_SpiritsGacha_Toggle")          \
    X(OffersCrystalShopTitle, "SubBonus_CrystalShop_Title")              \
    X(OffersCrystalShopToggle, "SubBonus_CrystalShop_Toggle")            \
    X(OffersDailyPackTitle, "SubBonus_DailyPack_Title")                  \
    X(OffersDailyPackToggle, "SubBonus_DailyPack_Toggle")                \
    X(OffersVipTitle, "SubBonus_Vip_Title")                              \
    X(OffersVipToggle, "SubBonus_Vip_Toggle")                            \
    X(OffersFundTitle, "SubBonus_Fund_Title")                            \
    X(OffersFundToggle, "SubBonus_Fund_Toggle")                          \
    X(OffersGet, "Common_Get")                                           \
    X(OffersCrystal, "Common_Crystal")                                   \
    X(OffersGold, "Common_Gold")                                         \
    X(OffersLeaf, "Common_Leaf")                                         \
    X(OffersUnlock, "Common_Unlock")                                     \
    X(OffersUnlocked, "Common_Unlocked")                                 \
    X(OffersMoneySymbol, "Common_MoneySymbol")                           \
    X(OffersHasBought, "SubBonus_HasBought")                             \
    X(OffersAdSkipTitle, "SubBonus_AdSkip_Title")                        \
    X(OffersAdSkipDesc, "SubBonus_AdSkip_Desc")                          \
    X(OffersAdCount, "CrystalShop_Ad_Count")                             \
    X(OffersAdFinish, "CrystalShop_Ad_Finish")                           \
    X(OffersDoubleFirst, "SubBonus_SaleTag_DoubleForFirstTime")          \
    X(OffersOff, "CrystalShop_Off")                                      \
    X(OffersCards, "CrystalShop_Cards")                                  \
    X(OffersPacks, "CrystalShop_Packs")

namespace ui_text {
// Turns one row into one constant: `X(Back, "Common_Return")` becomes `inline constexpr TextKey
// Back{"Common_Return"};`. The semicolon belongs to the replacement because the rows follow each
// other without separators; ui_catalogue.cpp defines the same macro with a comma, to get array
// elements. `inline` lets each source file that includes this header share one object, and
// `constexpr` fixes the value at compile time, so a key can be used even while other globals are
// still being initialised. The `#undef` afterwards is needed: the .cpp gives the macro a different
// body, which would clash with this one.
#define ASHVALE_UI_TEXT_KEY(name, key) inline constexpr TextKey name{key};
// Expands the whole list, in row order, inside `ui_text`. A new row is enough to get both the
// constant and its place in `ui_text::All()`. Names must be unique, as a repeated one is a
// redefinition and does not compile, but keys may repeat: `OfflineGold`, `EquipPageGold` and
// `OffersGold` share "Common_Gold", so a walk over `All()` meets that key three times and editing
// its text changes all three. Notes between rows must stay block comments, and each row but the
// last needs its backslash: a `//` comment would run on through the joined lines and swallow the
// rows after it.
ASHVALE_UI_TEXT_KEYS(ASHVALE_UI_TEXT_KEY)
#undef ASHVALE_UI_TEXT_KEY
// Every key above.
std::span<const TextKey> All();
}  // namespace ui_text

namespace ui_art {
// The constants from here on are not generated, so a new picture takes two edits: the constant
// here and an entry in `ui_art::All()` in ui_catalogue.cpp. Without the second, code can use the
// path but a walk over `All()` does not check it. Paths are written without an extension. They are
// plain `const char*`, so unlike text keys the compiler cannot tell them from any other string.
// Both catalogues declare an `All()`, so keep the namespace in calls; with both namespaces opened
// by `using`, a bare `All()` is ambiguous.
inline constexpr const char* SettingsIcon = "UI/ButtonIcon/Settings";
// the skill page
inline constexpr const char* SkillRing = "UI/SkillTree/Ring";
// A separate picture from `VillageLock`, which is "UI/VillageItem/Lock". Redrawing or moving one
// leaves the other as it was, so a change meant for both has to be made twice.
inline constexpr const char* SkillLock = "UI/SkillTree/Lock";
// Not the same file as `BadgeDot`, which comes from the kit's own folder, "UI/Kit/Badge".
inline constexpr const char* SkillBadge = "UI/SkillTree/Badge";
// Distinct from `MapGlow`, which points at "Effects/LevelUp/Glow"; the two share only the last
// part of the path, so search for the full string when one of them moves.
inline constexpr const char* SkillGlow = "UI/SkillTree/Glow";
// Lies under "Effects/" and not with the other skill-page art in "UI/SkillTree/". Moving or
// repacking the "UI/SkillTree" folder therefore leaves this one behind, and a change to the
// "Effects/Learn" art reaches the skill page.
inline constexpr const char* SkillSpark = "Effects/Learn/Particle";
// The same file as `MapRecommend` further down. Replacing the picture changes both uses, and since
// both constants are listed, `ui_art::All()` holds this path twice. Code that counts or packs the
// entries has to allow for the repeat, for example by gathering the paths in a set first.
inline constexpr const char* SkillPointIcon = "UI/Source/top_bar_skp";
// One of the "UI/Source/top_bar_" pictures, together with the skp, crystal, gold and leaf ones.
// The constants are spread over several page groups of this namespace, so a rename of that prefix
// has to be carried through each group and not just this one.
inline constexpr const char* SoulIcon = "UI/Source/top_bar_soul";
// Only the picture. The word that goes with it is a text key in the other catalogue, such as
// `ui_text::OffersCrystal` ("Common_Crystal"), and nothing ties the two together: changing one
// does not touch the other.
inline constexpr const char* CrystalIcon = "UI/Source/top_bar_crystal";
// One half of a pair with `TabSelected`. They are separate files, so code that shows a tab's state
// swaps the path; keep the two at the same size, or a tab that is stretched or laid out from its
// picture would change when it is chosen.
inline constexpr const char* TabNormal = "UI/Kit/Tab/Normal";
// Comes from the shared "UI/Kit/" folder though it is listed with the skill page, so a new drawing
// here shows wherever else the kit's tab art is used.
inline constexpr const char* TabSelected = "UI/Kit/Tab/Selected";
// The status page, the rebirth window, the battle page and the skill bar.
inline constexpr const char* HeroPortrait = "UI/TabIcon/Status";
// In the same "UI/TabIcon/" folder as `HeroPortrait`, whose file is called "Status". The portrait
// is thus a tab icon by its path, and redrawing either file for the tabs also changes the page
// that names it here.
inline constexpr const char* MapIcon = "UI/TabIcon/Map";
// Listed under the battle and status pages, but stored with the other "top_bar_" pictures; see
// `SoulIcon` for the prefix they share.
inline constexpr const char* GoldIcon = "UI/Source/top_bar_gold";
// An effect picture in a folder of its own, "Effects/Rebirth". The sound `SoundPaths::kRebirth` is
// a separate asset with its own path, so replacing the one leaves the other as it is.
inline constexpr const char* RebirthBurst = "Effects/Rebirth/Burst";
// Belongs to the "UI/ButtonIcon/" folder, as do `SettingsIcon` above and the three constants that
// follow. In that folder some file names match their constant and some do not, so go by the string
// and not by the name when looking for a file.
inline constexpr const char* FirstPayIcon = "UI/ButtonIcon/FirstPay";
inline constexpr const char* LoginBonusIcon = "UI/ButtonIcon/LoginBonus";
// The file is "LimitPack", not "Vip". Searching the art folder for the constant's name finds
// nothing, and a rename of the file has to be looked up here by its path.
inline constexpr const char* VipIcon = "UI/ButtonIcon/LimitPack";
// Here too the file name differs from the constant: the picture is "btnNew", in lower-case "btn"
// unlike its neighbours. Keep the spelling exactly, because on a case-sensitive file system
// "BtnNew" is another file, and a slip that loads on one machine can fail on another.
inline constexpr const char* SpiritsGachaIcon = "UI/ButtonIcon/btnNew";
// Attribute, stat and skill icons are "UI/SkillIcon/<name>".
inline constexpr const char* kSkillIconFolder = "UI/SkillIcon/";
// The map page and the exception-stage windows.
inline constexpr const char* MapWorld = "Map/World";
// Borrows the level-up effect's glow instead of having a file in "Map/", so a change to
// "Effects/LevelUp/Glow" also changes the map page.
inline constexpr const char* MapGlow = "Effects/LevelUp/Glow";
// Deliberately compare paths by their text when two constants may name one file, as this one and
// `SkillPointIcon` do: `==` on two `const char*` compares addresses, and whether equal literals
// share one address is left to the compiler. To give the map its own mark, change only this
// string; the skill page keeps its icon.
inline constexpr const char* MapRecommend = "UI/Source/top_bar_skp";
// Lies in the "UI/Kit/" folder next to the tab pictures, so it is kit art that the map page names
// and not art made for the map alone.
inline constexpr const char* BadgeDot = "UI/Kit/Badge/Dot";
// The picture only; the word is `ui_text::OffersLeaf` ("Common_Leaf"). The file keeps the
// "top_bar_" prefix even though this constant is listed with the map page.
inline constexpr const char* LeafIcon = "UI/Source/top_bar_leaf";
// A fixed path to one particular item icon, "Spirit-A1-1". It does not follow the spirit at hand:
// code that wants the icon of another one has to build or look up that path itself. Because the
// file sits among the item icons, renaming an item's picture can break this constant too.
inline constexpr const char* Spirit = "UI/ItemIcon/Spirit-A1-1";
// The file is called "btnRow", so neither the constant's name nor the word "Ad" leads to it in the
// art folder.
inline constexpr const char* AdMark = "UI/ButtonIcon/btnRow";
// The village shop: the five interiors with their keepers, by ItemType, and the chat bubble.
inline constexpr const char* VillageShopWeapon = "UI/Village/Shop/Weapon";
// The interiors are five separate constants with no array or index behind them. Code that picks
// one by item type has to map each type itself, and a new type needs a new constant, an entry in
// `ui_art::All()` and a new case in that mapping.
inline constexpr const char* VillageShopArmor = "UI/Village/Shop/Armor";
inline constexpr const char* VillageShopAccessory = "UI/Village/Shop/Accessory";
inline constexpr const char* VillageShopScroll = "UI/Village/Shop/Scroll";
// Only the shop's interior. `VillageSpiritPanel` and `Spirit` are other pictures, in
// "UI/VillageItem/" and "UI/ItemIcon/", and do not change with it.
inline constexpr const char* VillageShopSpirit = "UI/Village/Shop/Spirit";
// Shares the folder with the interiors but is not one of them, so code that lists
// "UI/Village/Shop/" to find the shops would pick this up as a sixth.
inline constexpr const char* VillageShopBubble = "UI/Village/Shop/Bubble";
// The story panel's pictures are "Story/" + the story row's picture name.
inline constexpr const char* StoryIntro = "Story/story_intro";
// Follows the rule above: the picture name "story_intro2" with "Story/" in front gives this path.
// The name keeps its own "story_" prefix, so the word appears twice in the full path; dropping
// either one names another file.
inline constexpr const char* StoryIntro2 = "Story/story_intro2";
// A story row that names a picture with no constant here still yields a path, since the path is
// put together from the row's text. Such a picture is outside `ui_art::All()`, so add a constant
// and its entry whenever a row brings in a new one.
inline constexpr const char* StoryClick = "Story/story_click";
inline constexpr const char* StoryForest = "Story/story_forest";
// Lower case with an underscore, like the rest of "Story/" and unlike the capitalised names under
// "UI/". The row's text has to match this spelling exactly, as it is joined to the folder as it
// stands.
inline constexpr const char* StoryException = "Story/story_exception";
inline constexpr const char* StoryReborn = "Story/story_reborn";
// The last of the story pictures. Renaming one of these files takes three matching changes: the
// file, the constant here and the picture name in the story row. If the row is forgotten, this
// constant still resolves while the path built from the row does not.
inline constexpr const char* StorySpirit = "Story/story_spirit";
// The village's item icons, their marks and the equipment details pane.
inline constexpr const char* VillageIconFrame = "UI/VillageItem/Frame";
// One of several marks kept as separate files from `VillageIconFrame`, so an item's state can be
// shown by adding or hiding a picture without a drawing of the frame for each combination.
inline constexpr const char* VillageSelected = "UI/VillageItem/Selected";
// The village's own lock, apart from `SkillLock` in "UI/SkillTree/".
inline constexpr const char* VillageLock = "UI/VillageItem/Lock";
inline constexpr const char* VillageNew = "UI/VillageItem/New";
// Art only, with no lettering promised by the path. The words for the same state are text keys,
// such as `ui_text::EquipPageEquipping`, and are the part that changes with the language.
inline constexpr const char* VillageEquipped = "UI/VillageItem/Equipped";
// A different state from `VillageLock`, with its own file. The texts keep the two apart as well:
// `EquipPageNoMake` and `EquipPageNoUnlock` are separate keys.
inline constexpr const char* VillageNotMade = "UI/VillageItem/NotMade";
inline constexpr const char* VillageUpgrading = "UI/VillageItem/Upgrading";
// Unrelated to the "Effects/LevelUp/" folder that `MapGlow` uses, in spite of the shared name.
inline constexpr const char* VillageLevelUp = "UI/VillageItem/LevelUp";
inline constexpr const char* VillageSlotRow = "UI/VillageItem/SlotRow";
// Ends the village group. Its folder, "UI/VillageItem/", is written out in full in each constant
// of the group, with no shared prefix constant, so moving the folder means editing every one of
// them.
inline constexpr const char* VillageSpiritPanel = "UI/VillageItem/SpiritPanel";
// The crystal shop's cards ("UI/-- Unsorts/" and the item's icon for the items).
inline constexpr const char* kShopIconFolder = "UI/-- Unsorts/";
// Repeats the text of `kShopIconFolder` in full, because a `const char*` constant cannot be joined
// to a literal at compile time with `+`. Moving the folder therefore takes three edits: the
// prefix, this path and `ShopAdSkip`. The two dashes and the space in "-- Unsorts" are part of the
// folder's name, so a script that passes this path to a shell has to quote it.
inline constexpr const char* ShopGachaVip = "UI/-- Unsorts/Shop_GachaVip";
// Named in full and listed in `ui_art::All()`, as `ShopGachaVip` is. Paths put together from
// `kShopIconFolder` and an item's icon name are not in that list, and the folder prefix itself
// must stay out of it, since it names no picture.
inline constexpr const char* ShopAdSkip = "UI/-- Unsorts/Shop_AdSkip";
// Every picture the kit-built pages name, the title art included.
std::span<const char* const> All();
// the quest label on the battle page
inline constexpr const char* QuestIcon = "UI/QuestIcon/Quest";
}  // namespace ui_art

}  // namespace ashvale
