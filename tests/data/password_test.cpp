/*
 * Checks password digests: they are argon2id strings, salted so that two digests of the same
 * password differ, and they verify only the exact password. Stored values that are not digests are
 * compared as plain text, and the cost setting is global to the process. Tests that change the
 * cost set it back to Minimum, the value the test program starts with and the third test asserts.
 */
#include "data/password.h"

#include "data/database.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordTest, DigestsAreSaltedArgon2idAndVerify)
{
    const QString digest = passwordDigest("Secret Ünïcode");
    EXPECT_TRUE(digest.startsWith("$argon2id$"));
    EXPECT_TRUE(isPasswordDigest(digest));
    // Because digests differ each time, a stored value can only be checked through
    // passwordMatches, not by comparing strings.
    EXPECT_NE(passwordDigest("Secret Ünïcode"), digest);
    EXPECT_TRUE(passwordMatches(digest, "Secret Ünïcode"));
    EXPECT_FALSE(passwordMatches(digest, "secret Ünïcode"));
    EXPECT_FALSE(passwordMatches(digest, ""));
    EXPECT_TRUE(passwordMatches(passwordDigest(""), ""));
}

TEST(PasswordTest, AnOldPlainValueIsComparedExactly)
{
    EXPECT_FALSE(isPasswordDigest("letmein"));
    EXPECT_TRUE(passwordMatches("letmein", "letmein"));
    EXPECT_FALSE(passwordMatches("letmein", "LetMeIn"));
    EXPECT_FALSE(passwordMatches("letmein", "letmein "));
    EXPECT_TRUE(passwordMatches("", ""));
    // A damaged digest never matches.
    EXPECT_FALSE(passwordMatches("$argon2id$v=19$m=8,t=1,p=1$broken", "broken"));
}

TEST(PasswordTest, TheCostIsChosenForTheProcess)
{
    ASSERT_EQ(passwordCost(), PasswordCost::Minimum); // set by the test program
    // The m= memory parameter written into the digest shows which cost was in force when it was
    // made.
    EXPECT_TRUE(passwordDigest("x").contains("$m=8,")) << passwordDigest("x").toStdString();
    setPasswordCost(PasswordCost::Interactive);
    const QString interactive = passwordDigest("x");
    setPasswordCost(PasswordCost::Minimum);
    EXPECT_TRUE(interactive.contains("$m=65536,")) << interactive.toStdString();
    EXPECT_TRUE(passwordMatches(interactive, "x"));
}

TEST(PasswordTest, ADigestThatCannotBeComputedIsADatabaseError)
{
    // Cost Failing makes digesting throw DbError. It is reset at once so the following check and
    // later tests run at Minimum.
    setPasswordCost(PasswordCost::Failing);
    EXPECT_THROW(passwordDigest("x"), DbError);
    setPasswordCost(PasswordCost::Minimum);
    EXPECT_TRUE(passwordMatches(passwordDigest("x"), "x"));
}

} // namespace
