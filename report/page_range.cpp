#include "report/page_range.h"

#include <algorithm>
#include <cctype>

#include "common/report_format.h"

namespace report {
namespace {

constexpr int kLargestPageNumber = 1000000;

class RangeReader {
public:
    explicit RangeReader(std::string_view text) : m_text(text) {}

    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }
    bool atEnd() {
        skipBlanks();
        return m_pos >= m_text.size();
    }
    bool take(char c) {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // A page number; a number too large for any report counts as one past the largest.
    bool number(int& value) {
        skipBlanks();
        const std::size_t start = m_pos;
        long long n = 0;
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            n = std::min<long long>(n * 10 + (m_text[m_pos] - '0'), kLargestPageNumber + 1LL);
            ++m_pos;
        }
        value = static_cast<int>(n);
        return m_pos > start;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string Malformed(std::string_view text) {
    return common::Format("Λάθος περιοχή σελίδων: «%s». Γράψτε σελίδες και περιοχές χωρισμένες με κόμμα, π.χ. 1,3,5-7.",
                          {std::string(text)});
}

}  // namespace

bool ParsePageRange(std::string_view text, int pageCount, std::vector<int>& pages, std::string& error) {
    pages.clear();
    error.clear();
    RangeReader reader(text);
    if (reader.atEnd()) {
        for (int p = 1; p <= pageCount; ++p) pages.push_back(p);
        return true;
    }
    std::vector<bool> chosen(static_cast<std::size_t>(std::max(pageCount, 0)) + 1, false);
    do {
        int first = 0;
        if (!reader.number(first)) {
            error = Malformed(text);
            return false;
        }
        int last = first;
        if (reader.take('-') && !reader.number(last)) {
            error = Malformed(text);
            return false;
        }
        if (last < first) {
            error = Malformed(text);
            return false;
        }
        for (const int page : {first, last}) {
            if (page < 1 || page > pageCount) {
                error =
                    common::Format("Η σελίδα %d δεν υπάρχει: το τεύχος έχει τις σελίδες 1 έως %d.", {page, pageCount});
                return false;
            }
        }
        for (int p = first; p <= last; ++p) chosen[static_cast<std::size_t>(p)] = true;
    } while (reader.take(','));
    if (!reader.atEnd()) {
        error = Malformed(text);
        return false;
    }
    for (int p = 1; p <= pageCount; ++p)
        if (chosen[static_cast<std::size_t>(p)]) pages.push_back(p);
    return true;
}

}  // namespace report
