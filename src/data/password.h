#pragma once

#include <QString>

// Users' passwords are stored only as Argon2id digests (libsodium crypto_pwhash_str). A stored
// value that does not start with "$argon2id$" is an old plain password, compared exactly.
enum class PasswordCost {
    Interactive,  // the program: about 0.1 s and 64 MiB a hash
    Minimum,      // test databases
    Failing       // tests only: every digest fails, as when its memory cannot be had
};

void setPasswordCost(PasswordCost cost);  // process-wide, default Interactive
PasswordCost passwordCost();

bool isPasswordDigest(const QString& stored);
// Throws DbError when the digest cannot be computed (its memory cannot be had): the password
// is then not stored, and the save says so like any other failed write.
QString passwordDigest(const QString& password);
// Exact comparison for a plain stored value; digest verification otherwise.
bool passwordMatches(const QString& stored, const QString& typed);
