/*
 * Holds three names and a visible flag for each. Every call that changes the names recomputes all
 * flags from the names' lengths.
 */
#include "app/recent_files.h"

namespace app {

void RecentFiles::setEntries(const std::array<QString, kCount>& entries) {
    m_entries = entries;
    showLongEntries();
}

void RecentFiles::showLongEntries() {
    for (int i = 0; i < kCount; ++i) m_visible[i] = m_entries[i].size() > 3;
}

void RecentFiles::push(const QString& current, bool exists) {
    // Pushing onto A,B,C: C gives C,A,B; B gives B,A,C; D gives D,A,B. A current name that is
    // already present is never listed twice.
    if (exists && current != m_entries[0]) {
        if (current == m_entries[2]) {
            m_entries = {current, m_entries[0], m_entries[1]};
        } else if (current == m_entries[1]) {
            m_entries = {current, m_entries[0], m_entries[2]};
        } else {
            m_entries = {current, m_entries[0], m_entries[1]};
        }
    }
    showLongEntries();
}

void RecentFiles::choose(int tag, const QString& name) {
    // Tag 1, or any tag outside 2 and 3, only replaces the first entry.
    if (tag == 3) m_entries[2] = m_entries[1];
    if (tag == 2 || tag == 3) m_entries[1] = m_entries[0];
    m_entries[0] = name;
    showLongEntries();
}

void RecentFiles::remove(int index) {
    if (index < 0 || index >= kCount) return;
    // Removing index 0 from A,B,C gives B,C and an empty last entry.
    for (int i = index; i + 1 < kCount; ++i) m_entries[i] = m_entries[i + 1];
    m_entries[kCount - 1].clear();
    showLongEntries();
}

}  // namespace app
