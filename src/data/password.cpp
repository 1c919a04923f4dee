#include "data/password.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

std::atomic<PasswordCost> g_cost{PasswordCost::Interactive};

void ensureSodium()
{
    static const int initialised = sodium_init();
    if (initialised < 0)
        throw std::runtime_error("libsodium could not be initialised");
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
    const bool minimum = g_cost == PasswordCost::Minimum;
    const unsigned long long ops =
        minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const QByteArray utf8 = password.toUtf8();
    char digest[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(digest, utf8.constData(), size_t(utf8.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to compute a password digest");
    return QString::fromLatin1(digest);
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isPasswordDigest(stored))
        return stored == typed;
    ensureSodium();
    // The library reads a full-size, zero-terminated buffer.
    const QByteArray stored8 = stored.toLatin1();
    if (stored8.size() >= crypto_pwhash_STRBYTES)
        return false;
    char digest[crypto_pwhash_STRBYTES] = {};
    std::copy(stored8.cbegin(), stored8.cend(), digest);
    const QByteArray utf8 = typed.toUtf8();
    return crypto_pwhash_str_verify(digest, utf8.constData(), size_t(utf8.size())) == 0;
}
