#include "report/report_fonts.h"

#include <QtGlobal>
#include <mutex>

void installReportFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString sans = QStringLiteral("Liberation Sans");
        const QString serif = QStringLiteral("Liberation Serif");
        const QString mono = QStringLiteral("Liberation Mono");
        QFont::insertSubstitution(QStringLiteral("Arial"), sans);
        QFont::insertSubstitution(QStringLiteral("Helvetica"), sans);
        // Designer defaults without a metric twin: the sans face keeps them readable.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
        QFont::insertSubstitution(QStringLiteral("Tahoma"), sans);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
        QFont::insertSubstitution(QStringLiteral("Times"), serif);
        QFont::insertSubstitution(QStringLiteral("Century"), serif);
        QFont::insertSubstitution(QStringLiteral("Courier New"), mono);
        QFont::insertSubstitution(QStringLiteral("Courier"), mono);
    });
}

QFont reportQFont(const ReportFont& font)
{
    QFont f(font.family);
    f.setPixelSize(qMax(1, qRound(font.size * 20))); // 20 twips to the point
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Measured and painted at different resolutions: hinting would make them disagree.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
