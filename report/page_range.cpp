#include "report/page_range.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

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
    // typed: the digits as they were typed, for the messages.
    bool number(int& value, std::string_view& typed) {
        skipBlanks();
        const std::size_t start = m_pos;
        long long n = 0;
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            n = std::min<long long>(n * 10 + (m_text[m_pos] - '0'), kLargestPageNumber + 1LL);
            ++m_pos;
        }
        value = static_cast<int>(n);
        typed = m_text.substr(start, m_pos - start);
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

// Reads the range; with a page count, also checks that every page exists. The
// pages are marked in chosen (index = page) when it is given.
bool ReadPageRange(std::string_view text, std::optional<int> pageCount, std::vector<bool>* chosen, std::string& error) {
    RangeReader reader(text);
    if (reader.atEnd()) return true;
    do {
        int first = 0;
        int last = 0;
        std::string_view firstTyped, lastTyped;
        if (!reader.number(first, firstTyped)) {
            error = Malformed(text);
            return false;
        }
        last = first;
        lastTyped = firstTyped;
        if (reader.take('-') && !reader.number(last, lastTyped)) {
            error = Malformed(text);
            return false;
        }
        if (last < first) {
            error = Malformed(text);
            return false;
        }
        if (!pageCount) continue;
        for (const auto& [page, typed] : {std::pair{first, firstTyped}, std::pair{last, lastTyped}}) {
            if (page < 1 || page > *pageCount) {
                // The number as typed: one too large for any report is shown whole, not as the bound.
                error = common::Format("Η σελίδα %s δεν υπάρχει: το τεύχος έχει τις σελίδες 1 έως %d.",
                                       {std::string(typed), *pageCount});
                return false;
            }
        }
        if (chosen)
            for (int p = first; p <= last; ++p) (*chosen)[static_cast<std::size_t>(p)] = true;
    } while (reader.take(','));
    if (!reader.atEnd()) {
        error = Malformed(text);
        return false;
    }
    return true;
}

}  // namespace

bool PageRangeWellFormed(std::string_view text, std::string& error) {
    error.clear();
    return ReadPageRange(text, std::nullopt, nullptr, error);
}

bool ParsePageRange(std::string_view text, int pageCount, std::vector<int>& pages, std::string& error) {
    pages.clear();
    error.clear();
    std::vector<bool> chosen(static_cast<std::size_t>(std::max(pageCount, 0)) + 1, false);
    if (RangeReader(text).atEnd()) {
        for (int p = 1; p <= pageCount; ++p) pages.push_back(p);
        return true;
    }
    if (!ReadPageRange(text, pageCount, &chosen, error)) return false;
    for (int p = 1; p <= pageCount; ++p)
        if (chosen[static_cast<std::size_t>(p)]) pages.push_back(p);
    return true;
}

}  // namespace report
