/*
 * Takes a mail list through the installed seams, a save and a reset of the save manager.
 */
#include "foundation/save/save_seams.h"

#include <gtest/gtest.h>

#include "foundation/net/web_server_manager.h"
#include "foundation/save/testing/save_fixture.h"

namespace ashvale {
namespace {

using SaveSeamsTest = testing::SaveFixture;

TEST_F(SaveSeamsTest, MailListSeenIsKeptAsARecordInTheSave) {
    InstallSaveBackedStores();
    EXPECT_TRUE(MailListStore::Load().Mails.empty());
    ServerMailList list;
    list.Mails.push_back(Mail{});
    list.Mails[0].key = "m1";
    list.Mails[0].slot1Value = 50;
    MailListStore::Store(list);
    EXPECT_EQ(SaveManager::data().TypeOf("Mail"), "ServerMailList");
    ASSERT_TRUE(SaveManager::Save("GetAllAttachments"));
    SaveManager::Reset();
    // The whole list must come back equal after the reset, key "m1" and value 50 included.
    EXPECT_EQ(MailListStore::Load(), list);
}

}  // namespace
}  // namespace ashvale
