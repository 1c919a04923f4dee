/*
 * Provides case-insensitive text helpers. foldNoCase, compareNoCase and equalNoCase fold only
 * ASCII A–Z and compare UTF-16 code units, and containsPattern builds a LIKE "contains" pattern.
 * TextPattern compiles a wildcard pattern once into tokens, with every character case-folded. It
 * then decodes UTF-8 text into a reusable buffer of folded code points and runs a single-backtrack
 * wildcard matcher over it.
 */
#include "data/text.h"

QString foldNoCase(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        const char16_t u = c.unicode();
        // Only ASCII capitals change; accented capitals and all other characters stay as they are.
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return folded;
}

int compareNoCase(const QString& a, const QString& b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter one sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalNoCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

QString containsPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        // Backslash, % and _ get a backslash in front so they match literally under a backslash
        // escape. Example: "50%" becomes "%50\%%".
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return u'%' + escaped + u'%';
}

namespace {

char32_t folded(char32_t c)
{
    return QChar::toCaseFolded(c);
}

} // namespace

TextPattern::TextPattern(const QString& pattern)
{
    const QList<uint> chars = pattern.toUcs4();
    const qsizetype n = chars.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = chars[i];
        Token token;
        if (c == U'*' || c == U'%') {
            // Two in a row match no more than one.
            if (!m_tokens.empty() && m_tokens.back().kind == Token::Any)
                continue;
            token.kind = Token::Any;
        } else if (c == U'?' || c == U'_') {
            token.kind = Token::One;
        } else if (c == U'#') {
            token.kind = Token::Digit;
        } else if (const qsizetype close = c == U'[' ? chars.indexOf(U']', i + 1) : -1; close > i) {
            qsizetype j = i + 1;
            token.kind = Token::Set;
            // A leading '!' negates the set. "[!]" stays a negated empty set and so matches any
            // one character.
            if (j < close && chars[j] == U'!') {
                token.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                const char32_t from = folded(chars[j]);
                // A '-' forms a range only with a member on both sides; in "[a-]" the '-' is
                // itself a member. Range endpoints are folded, so "[A-Z]" becomes a to z.
                if (j + 2 < close && chars[j + 1] == U'-') {
                    token.set.emplace_back(from, folded(chars[j + 2]));
                    j += 2;
                } else {
                    token.set.emplace_back(from, from);
                }
            }
            i = close;
            // "[]" stands for no character at all.
            if (token.set.empty() && !token.negated)
                continue;
        } else {
            token.c = folded(c);
        }
        m_tokens.push_back(std::move(token));
    }
}

bool TextPattern::matchesToken(const Token& token, char32_t c)
{
    switch (token.kind) {
    case Token::One:
        return true;
    case Token::Digit:
        return c >= U'0' && c <= U'9';
    case Token::Char:
        return c == token.c;
    case Token::Set: {
        bool in = false;
        for (const auto& [from, to] : token.set)
            in = in || (c >= from && c <= to);
        // Comparing with negated inverts the result: a member of a negated set fails.
        return in != token.negated;
    }
    case Token::Any:
        // Any is handled by matchFolded itself and never reaches this switch.
        break;
    }
    return false;
}

bool TextPattern::matchFolded(std::u32string_view text) const
{
    // Each `*` takes as little as it can; on a mismatch the last one takes one character more.
    size_t t = 0;
    size_t p = 0;
    size_t starToken = std::u32string_view::npos;
    size_t starText = 0;
    const size_t tokens = m_tokens.size();
    // Example: tokens "a*c" against "abcbc". Each mismatch, or text left over after the last
    // token, returns to the star, which then takes one character more. This repeats until the star
    // holds "bcb" and the final 'c' ends both. The text must already be folded.
    while (t < text.size()) {
        if (p < tokens && m_tokens[p].kind == Token::Any) {
            starToken = p++;
            starText = t;
        } else if (p < tokens && matchesToken(m_tokens[p], text[t])) {
            ++p;
            ++t;
        } else if (starToken != std::u32string_view::npos) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars can match nothing, so "ab*" matches "ab".
    while (p < tokens && m_tokens[p].kind == Token::Any)
        ++p;
    return p == tokens;
}

bool TextPattern::matches(const QString& text) const
{
    std::u32string chars;
    // Converting to UTF-8 lets matches share the decoding and folding of matchesUtf8.
    const QByteArray utf8 = text.toUtf8();
    return matchesUtf8(utf8.constData(), int(utf8.size()), chars);
}

bool TextPattern::matchesUtf8(const char* text, int size, std::u32string& scratch) const
{
    // The caller owns scratch, so repeated calls reuse its capacity.
    scratch.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < size;) {
        const unsigned char lead = s[i];
        int more = 0;
        char32_t c = lead;
        // A lead byte of 0xF8 or above, or a continuation byte with no lead, becomes U+FFFD by
        // itself.
        if (lead >= 0xF8) {
            c = 0xFFFD;
        } else if (lead >= 0xF0) {
            more = 3;
            c = lead & 0x07;
        } else if (lead >= 0xE0) {
            more = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xC0) {
            more = 1;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            c = 0xFFFD;
        }
        ++i;
        // Decoding stops at the first byte that is not a continuation, and that byte starts the
        // next character. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        for (; more > 0 && i < size && (s[i] & 0xC0) == 0x80; --more, ++i)
            c = (c << 6) | (s[i] & 0x3F);
        // A sequence that is cut short becomes U+FFFD. Each code point is folded the same way the
        // pattern's characters were.
        scratch.push_back(folded(more == 0 ? c : char32_t(0xFFFD)));
    }
    return matchFolded(scratch);
}
