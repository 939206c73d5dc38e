/*
 * Holds compile-time constants for the book's pages: text keys, resolved when a label is made or
 * the language changes, and picture paths. The page code gathers the single keys into arrays whose
 * order must match its tabs and filters. The arrays here are likewise read by index, so moving an
 * entry puts a caption on the wrong field.
 */
#pragma once
// The UI text keys and pictures the book, its tabs and the tips page name. A test resolves
// every key in the six served languages and every picture in the assets.
#include <array>

#include "foundation/shell/ui_catalogue.h"

namespace ashvale::book_text {
inline constexpr TextKey TagIllustration{"Book_Tag_Illustration"};
inline constexpr TextKey TagAchievement{"Book_Tag_Achievement"};
inline constexpr TextKey TagStats{"Book_Tag_Stats"};
// The key spells "Dairy" where the constant says Diary, as do the two diary keys further down.
// Keys are looked up as written, so a new spelling needs the same change in the text table.
inline constexpr TextKey TagDiary{"Book_Tag_Dairy"};
inline constexpr TextKey Count{"Book_Illustration_Count"};
inline constexpr TextKey Story{"Book_Illustration_Story"};
inline constexpr TextKey Claim{"Book_Achievement_Get"};
inline constexpr TextKey ClaimDouble{"Book_Achievement_AdGet"};
inline constexpr TextKey FilterAll{"Book_Achievement_All"};
inline constexpr TextKey FilterAdventure{"Book_Achievement_Adventure"};
inline constexpr TextKey FilterPlayer{"Book_Achievement_Player"};
inline constexpr TextKey FilterBattle{"Book_Achievement_Battle"};
inline constexpr TextKey FilterShop{"Book_Achievement_Shop"};
inline constexpr TextKey DiaryTime{"Book_Dairy_Time"};
inline constexpr TextKey DiaryPlace{"Book_Dairy_Location"};
// The button and the page title share one key, so changing its text changes both.
inline constexpr TextKey TipsButton{"Tips_Title"};
inline constexpr TextKey TipsTitle{"Tips_Title"};
// An index here and the same index in TipsDescs carry the same key number: TipsTabs[0] is
// Tips_Title_1 and TipsDescs[0] is Tips_Desc_1.
inline constexpr std::array<TextKey, 4> TipsTabs{TextKey{"Tips_Title_1"}, TextKey{"Tips_Title_2"},
                                                 TextKey{"Tips_Title_3"}, TextKey{"Tips_Title_4"}};
inline constexpr std::array<TextKey, 4> TipsDescs{TextKey{"Tips_Desc_1"}, TextKey{"Tips_Desc_2"},
                                                  TextKey{"Tips_Desc_3"}, TextKey{"Tips_Desc_4"}};
// The fourteen values of the details panel, in the panel's order.
inline constexpr std::array<TextKey, 14> ValueTitles{
    TextKey{"StatusPageUi_expTitle"},   TextKey{"Common_Gold"},
    TextKey{"StatusPageUi_hpTitle"},    TextKey{"StatusPageUi_atkTitle"},
    TextKey{"StatusPageUi_defTitle"},   TextKey{"StatusPageUi_crtTitle"},
    TextKey{"StatusPageUi_hitTitle"},   TextKey{"StatusPageUi_avdTitle"},
    TextKey{"StatusPageUi_hpRecTitle"}, TextKey{"StatusPageUi_magTitle"},
    TextKey{"StatusPageUi_madTitle"},   TextKey{"StatusPageUi_amrTitle"},
    TextKey{"StatusPageUi_penTitle"},   TextKey{"StatusPageUi_resTitle"}};
}  // namespace ashvale::book_text

namespace ashvale::book_art {
inline constexpr const char* Entry = "UI/Book/Entry";
inline constexpr const char* EntrySelected = "UI/Book/EntrySelected";
inline constexpr const char* Details = "UI/Book/Details";
inline constexpr const char* DiaryPage = "UI/Book/DiaryPage";
inline constexpr const char* DiaryEntry = "UI/Book/DiaryEntry";
inline constexpr const char* DiarySelected = "UI/Book/DiarySelected";
inline constexpr const char* Done = "UI/Book/Done";
inline constexpr const char* TipsIcon = "UI/Book/Tips";
// Stands for an achievement icon the assets lack.
inline constexpr const char* NoIcon = "UI/Book/NoIcon";
// Lists each picture above for code that walks them all. A new picture must be added here and the
// size raised: too many entries fail to compile, while too large a size leaves null pointers at
// the end.
inline constexpr std::array<const char*, 9> All{
    Entry, EntrySelected, Details, DiaryPage, DiaryEntry, DiarySelected, Done, TipsIcon, NoIcon};
}  // namespace ashvale::book_art
