/*
 * Searches the report's pages for a text. On the first find, index() records every text line of
 * every page: its joined label text, where each label starts in it, and a folded copy whose origin
 * array maps back to the joined text. find folds the query the same way, after rewriting
 * Greek-format numbers in printed form, and scans each folded line for every occurrence. marks()
 * turns a matched range into one rectangle in millimetres per label it touches, measured with that
 * label's font. The index is built once per PageSearch.
 */
#include "report_ui/page_search.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>

#include "report/page_text_lines.h"
#include "report/qt/qt_text_measure.h"

namespace report_ui {
namespace {

// 25.4 millimetres per inch divided by 72 points per inch.
constexpr double kMillimetresPerPoint = 25.4 / 72;
constexpr int kMeasurePixels = 2048;  // fonts are measured on their design grid
constexpr char16_t kFinalSigma = u'ς';
constexpr char16_t kSigma = u'σ';

// Width of the text in the label's font, millimetres.
double AdvanceMM(const QString& text, const report::LabelFont& font) {
    // The width is measured at 2048 pixels to get an advance in ems, then scaled by the label's
    // point size. For example, 1024 px at 2048 is 0.5 em; at 10 pt that is 5 pt, about 1.76 mm.
    if (text.isEmpty()) return 0;
    QFont qfont = report::PrintFont(font);
    qfont.setPixelSize(kMeasurePixels);
    const double ems = QFontMetricsF(qfont).horizontalAdvance(text) / kMeasurePixels;
    return ems * font.size * kMillimetresPerPoint;
}

bool IsDigitAt(const QString& text, qsizetype at) {
    // The bounds check lets callers ask about the character before the first one or after the last
    // one; both answers are false.
    return at >= 0 && at < text.size() && text.at(at).isDigit();
}

// A number typed the Greek way ("234.365,73": points between thousands, a comma
// before the decimals) in the form the report prints it ("234365.73"); other
// texts as they are.
QString NumbersAsPrinted(const QString& text) {
    // A match needs at least one group of three digits after a point and a decimal comma, so
    // "1.234" alone stays as it is. Match positions refer to `text`, and shift counts how much
    // shorter `out` has become. In "1.234,5 and 2.345,6" the first rewrite shortens by one, so the
    // second match, at 12, is replaced at 11.
    static const QRegularExpression greek(QStringLiteral("\\d{1,3}(\\.\\d{3})+,\\d+"));
    QString out = text;
    QRegularExpressionMatchIterator it = greek.globalMatch(text);
    qsizetype shift = 0;
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString number = m.captured();
        number.remove(QLatin1Char('.'));
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        out.replace(m.capturedStart() - shift, m.capturedLength(), number);
        shift += m.capturedLength() - number.size();
    }
    return out;
}

}  // namespace

// Each source character is decomposed, its combining marks are dropped, and it is case folded.
// Every character this yields records the source index i, the start of a surrogate pair. For
// example, "Ή" gives "η" with the origin of "Ή".
FoldedText FoldForSearch(const QString& text) {
    FoldedText folded;
    folded.text.reserve(text.size());
    folded.origin.reserve(static_cast<std::size_t>(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        // The blank between the thousands of a number is no part of it: "234365" finds "234 365".
        if (text.at(i) == QLatin1Char(' ') && IsDigitAt(text, i - 1) && IsDigitAt(text, i + 1)) continue;
        // A character outside the basic plane travels with its second half.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString decomposed = text.mid(i, length).normalized(QString::NormalizationForm_D);
        for (const QChar c : decomposed) {
            if (c.isMark()) continue;
            for (QChar f : QString(c).toCaseFolded()) {
                if (f == kFinalSigma) f = kSigma;
                folded.text += f;
                folded.origin.push_back(i);
            }
        }
        // Skips the second half of a surrogate pair already handled.
        i += length - 1;
    }
    return folded;
}

void PageSearch::index() {
    if (m_indexed) return;
    m_indexed = true;
    for (std::size_t p = 0; p < m_pages.pages.size(); ++p) {
        const report::Page& page = m_pages.pages[p];
        for (const report::PageTextLine& textLine : report::PageTextLines(page)) {
            // JoinLine gives UTF-8 byte offsets for the labels. Decoding the prefix up to each
            // offset turns it into a QString index. For example, five Greek letters take 10 bytes
            // but 5 QChars.
            const report::JoinedLine joined = report::JoinLine(page, textLine);
            Line line;
            line.page = static_cast<int>(p);
            line.text = QString::fromUtf8(joined.text);
            line.items = textLine.items;
            for (const std::size_t start : joined.starts)
                line.starts.push_back(static_cast<int>(QString::fromUtf8(joined.text.data(), start).size()));
            line.folded = FoldForSearch(line.text);
            m_lines.push_back(std::move(line));
        }
    }
}

// [from, to) indexes line.text and is clipped to each label's span; labels outside the range are
// skipped. For example, a label starting at 10 with 8 characters and a match 12..20 gives prefixes
// of 2 and 8 characters, whose advances set the left and right edges.
QList<QRectF> PageSearch::marks(const Line& line, int from, int to) const {
    QList<QRectF> out;
    const report::Page& page = m_pages.pages[static_cast<std::size_t>(line.page)];
    for (std::size_t k = 0; k < line.items.size(); ++k) {
        const report::PageItem& item = page.items[line.items[k]];
        const QString text = QString::fromUtf8(item.text);
        const int start = line.starts[k];
        const int first = std::max(from, start) - start;
        const int last = std::min(to, start + static_cast<int>(text.size())) - start;
        if (first >= last) continue;
        const double left = item.x + AdvanceMM(text.left(first), item.font);
        const double right = item.x + AdvanceMM(text.left(last), item.font);
        out.append(QRectF(left, item.y, right - left, item.h));
    }
    return out;
}

std::vector<SearchHit> PageSearch::find(const QString& text, std::size_t limit) {
    std::vector<SearchHit> hits;
    // The query is trimmed and rewritten before folding. A blank query returns before the index is
    // built.
    const FoldedText wanted = FoldForSearch(NumbersAsPrinted(text.trimmed()));
    if (wanted.text.isEmpty()) return hits;
    index();
    for (const Line& line : m_lines) {
        // Restarting at at + 1 counts overlapping occurrences: "αα" is found twice in "ααα".
        for (qsizetype at = line.folded.text.indexOf(wanted.text); at >= 0;
             at = line.folded.text.indexOf(wanted.text, at + 1)) {
            // The limit is checked before adding, so a limit of 0 returns nothing.
            if (hits.size() >= limit) return hits;
            const int from = line.folded.origin[static_cast<std::size_t>(at)];
            // The end is the origin of the last matched folded character plus one. An accented
            // letter whose mark was dropped is therefore marked whole.
            const int to = line.folded.origin[static_cast<std::size_t>(at + wanted.text.size() - 1)] + 1;
            hits.push_back({line.page, line.text, marks(line, from, to)});
        }
    }
    return hits;
}

}  // namespace report_ui
