/*
 * Checks the mail-list and announcement readers and writers through their public functions, with
 * literal JSON as input. The cases cover the field order of written mails, the ends of the integer
 * range, the defaults of missing fields and the forms that must give no record at all.
 */
#include "foundation/net/server_files.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace ashvale {
namespace {

// A mail as the server writes it, every field set, in another order than ours.
constexpr const char* kFullMail = R"({"Mails":[{
  "bonusExpireDate":"2027-02-01","slot3Value":3,"slot3Type":"Soul","slot2Value":2,
  "slot2Type":"Crystal","slot1Value":1,"slot1Type":"Gold","expireDate":"2027-01-31",
  "publishDate":"2027-01-01","playerCanSeeWhoRegisterBeforeThisDate":"2026-12-31",
  "content_ru":"cru","content_kr":"ckr","content_ja":"cja","content_en":"cen","content_tc":"ctc",
  "content_sc":"csc","title_ru":"tru","title_kr":"tkr","title_ja":"tja","title_en":"ten",
  "title_tc":"ttc","title_sc":"tsc","key":"welcome","unknown":true}]})";

// The input lists its fields in the reverse of the table's order and adds an "unknown" one, so the
// test shows at once that reading goes by name, that extra fields are ignored and that writing
// doesn't copy the input's order.
TEST(ServerFilesTest, MailReadsEveryFieldAndWritesThemInTheFixedOrder) {
    auto list = ReadServerMailList(kFullMail);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->Mails.size(), 1u);
    const Mail& m = list->Mails[0];
    EXPECT_EQ(m.key, "welcome");
    EXPECT_EQ(m.title_ja, "tja");
    EXPECT_EQ(m.content_ru, "cru");
    EXPECT_EQ(m.playerCanSeeWhoRegisterBeforeThisDate, "2026-12-31");
    EXPECT_EQ(m.slot1Type, "Gold");
    EXPECT_EQ(m.slot2Value, 2);
    EXPECT_EQ(m.slot3Value, 3);
    EXPECT_EQ(m.bonusExpireDate, "2027-02-01");

    // Parsed with the ordered type on purpose: plain nlohmann::json sorts keys by name and would
    // hide the order in which they were written.
    auto written = nlohmann::ordered_json::parse(WriteJson(*list));
    std::vector<std::string> keys;
    for (auto& [k, v] : written["Mails"][0].items()) keys.push_back(k);
    const std::vector<std::string> expected = {"key",
                                               "title_sc",
                                               "title_tc",
                                               "title_en",
                                               "title_ja",
                                               "title_kr",
                                               "title_ru",
                                               "content_sc",
                                               "content_tc",
                                               "content_en",
                                               "content_ja",
                                               "content_kr",
                                               "content_ru",
                                               "playerCanSeeWhoRegisterBeforeThisDate",
                                               "publishDate",
                                               "expireDate",
                                               "slot1Type",
                                               "slot1Value",
                                               "slot2Type",
                                               "slot2Value",
                                               "slot3Type",
                                               "slot3Value",
                                               "bonusExpireDate"};
    EXPECT_EQ(keys, expected);
    // Compares whole records with operator==, which also covers the fields not checked one by one
    // above.
    EXPECT_EQ(ReadServerMailList(WriteJson(*list)), list) << "a written list reads back the same";
}

TEST(ServerFilesTest, AmountsAtTheEndsOfTheirRangeAreRead) {
    // The positive limit passes through the unsigned branch of the range check and the negative
    // one through the signed branch, so both limits are tested as inclusive.
    auto list = ReadServerMailList(
        R"({"Mails":[{"slot1Value":2147483647,"slot2Value":-2147483648,"slot3Value":0}]})");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->Mails[0].slot1Value, 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit an int, so -2147483648 would not be
    // an int constant.
    EXPECT_EQ(list->Mails[0].slot2Value, -2147483647 - 1);
}

TEST(ServerFilesTest, MissingFieldsKeepTheirDefaults) {
    auto list = ReadServerMailList(R"({"Mails":[{"key":"k"}]})");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->Mails[0].slot1Value, 0);
    EXPECT_EQ(list->Mails[0].title_en, "");
    auto a = ReadServerAnnouncement(R"({"Content":"c"})");
    ASSERT_TRUE(a.has_value());
    // An absent list must stay distinguishable from an empty one, hence the check on the optional
    // itself.
    EXPECT_FALSE(a->PlayableVersion.has_value());
    EXPECT_EQ(a->Title, "");
    EXPECT_EQ(a->Content, "c");
}

TEST(ServerFilesTest, RecordsOfAnotherFormAreRefused) {
    // The texts go from no JSON, through JSON that is not an object, to wrong types inside a mail.
    // The last three numbers lie one past each 32-bit limit and at the unsigned 64-bit maximum,
    // which would pass as -1 if it were read as signed.
    for (const char* text :
         {"", "null", "42", R"({"Mails":{}})", R"({"Mails":[1]})",
          R"({"Mails":[{"slot1Value":1.5}]})", R"({"Mails":[{"key":7}]})",
          R"({"Mails":[{"slot1Value":2147483648}]})", R"({"Mails":[{"slot2Value":-2147483649}]})",
          R"({"Mails":[{"slot3Value":18446744073709551615}]})"}) {
        EXPECT_FALSE(ReadServerMailList(text).has_value()) << text;
    }
    // A single string is not accepted in place of a list of versions, and one element that is not
    // text refuses the whole announcement.
    for (const char* text : {"[]", R"({"PlayableVersion":"1.0"})", R"({"PlayableVersion":[1]})",
                             R"({"Title":["x"]})"}) {
        EXPECT_FALSE(ReadServerAnnouncement(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace ashvale
