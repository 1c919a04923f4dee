/*
 * Hashes and checks users' passwords with libsodium's Argon2id string format. The process-wide
 * cost setting is held in an atomic, so a setPasswordCost() on one thread and a digest on another
 * see a single value. Each library call first makes sure sodium_init() has run. passwordDigest()
 * turns the cost into the library's pass and memory limits. passwordMatches() verifies digests and
 * falls back to exact comparison for stored values without the "$argon2id$" prefix.
 */
#include "data/password.h"

#include "data/database.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<PasswordCost> g_cost{PasswordCost::Interactive};

void ensureSodium()
{
    // A function-local static runs sodium_init() only once, even with concurrent first calls. Its
    // result is kept, so a failed start fails again on every later call.
    static const int initialised = sodium_init();
    if (initialised < 0)
        throw DbError(QStringLiteral("The password library could not be initialised."));
}

const QLatin1String DigestPrefix("$argon2id$");

}  // namespace

void setPasswordCost(PasswordCost cost)
{
    g_cost = cost;
}

PasswordCost passwordCost()
{
    return g_cost;
}

bool isPasswordDigest(const QString& stored)
{
    return stored.startsWith(DigestPrefix);
}

QString passwordDigest(const QString& password)
{
    ensureSodium();
    // The cost is read once, so ops and mem both come from the same setting even if another thread
    // changes it meanwhile.
    const PasswordCost cost = g_cost;
    const bool minimum = cost != PasswordCost::Interactive;
    // The library refuses a limit of no passes where it would refuse memory it cannot have.
    const unsigned long long ops = cost == PasswordCost::Failing ? 0
                                   : minimum ? crypto_pwhash_OPSLIMIT_MIN
                                             : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const QByteArray utf8 = password.toUtf8();
    // The buffer size includes the terminating zero. The digest written is plain ASCII, which is
    // why fromLatin1 reads it.
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(digest, utf8.constData(), size_t(utf8.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw DbError(QStringLiteral(
            "The password cannot be stored: there is not enough memory to compute its digest."));
    return QString::fromLatin1(digest);
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isPasswordDigest(stored))
        return stored == typed;
    ensureSodium();
    // The library reads a full-size, zero-terminated buffer.
    const QByteArray stored8 = stored.toLatin1();
    // A stored value this long cannot fit with its terminator, so it never matches and is never
    // copied.
    if (stored8.size() >= crypto_pwhash_STRBYTES)
        return false;
    char digest[crypto_pwhash_STRBYTES] = {};
    std::copy(stored8.cbegin(), stored8.cend(), digest);
    const QByteArray utf8 = typed.toUtf8();
    // The digest carries its own pass and memory limits, so values hashed at any PasswordCost
    // still verify. A return of 0 means the password matches.
    return crypto_pwhash_str_verify(digest, utf8.constData(), size_t(utf8.size())) == 0;
}
