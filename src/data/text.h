#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text keys fold like SQLite's NOCASE: ASCII letters only, so the program and the database
// agree on what is a duplicate.
QString foldNoCase(const QString& text);
bool equalNoCase(const QString& a, const QString& b);
int compareNoCase(const QString& a, const QString& b);

// A LIKE pattern (with ESCAPE '\') that finds `text` anywhere, its own % and _ taken literally.
QString containsPattern(const QString& text);

// A pattern as the reports' party filter reads it: `*` any text, `?` one character, `#` one
// digit, `[...]` one character of the set (`a-z` a range, `[!...]` one not in it), `%` and `_`
// as `*` and `?`; any other character stands for itself, letters in any case. A `[` without its
// `]` is a plain character. Also registered as the SQL function matchesPattern(text, pattern).
class TextPattern {
public:
    explicit TextPattern(const QString& pattern);

    bool matches(const QString& text) const;
    // The text as SQLite hands it over; `scratch` is reused between calls.
    bool matchesUtf8(const char* text, int size, std::u32string& scratch) const;

private:
    struct Token {
        enum Kind { Any, One, Digit, Set, Char } kind = Char;
        char32_t c = 0;                                 // Char, folded
        std::vector<std::pair<char32_t, char32_t>> set; // Set: folded ranges
        bool negated = false;
    };
    bool matchFolded(std::u32string_view text) const;
    static bool matchesToken(const Token& token, char32_t c);

    std::vector<Token> m_tokens;
};
