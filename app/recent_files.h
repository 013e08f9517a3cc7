#pragma once
// The three most recent project files of the Αρχείο menu: names without their
// extension, the most recent first.
#include <QString>
#include <array>

namespace app {

class RecentFiles {
public:
    static constexpr int kCount = 3;

    // The stored texts as they are; only those longer than three characters are
    // shown (an empty row in the menu would open nothing).
    void setEntries(const std::array<QString, kCount>& entries);
    const std::array<QString, kCount>& entries() const { return m_entries; }
    const QString& entry(int index) const { return m_entries[index]; }
    bool visible(int index) const { return m_visible[index]; }

    // Puts the current file first when it exists and is not first already; the
    // others keep their order and the last one drops out. Afterwards only entries
    // longer than three characters are shown.
    void push(const QString& current, bool exists);

    // Entry tag (1..3) was chosen and opens name: the entries above it move down one
    // place and name becomes the first.
    void choose(int tag, const QString& name);

    // Entry index (0-based) names a file that is gone: it leaves the list and the
    // entries below it move up one place.
    void remove(int index);

private:
    std::array<QString, kCount> m_entries;
    void showLongEntries();

    std::array<bool, kCount> m_visible{};
};

}  // namespace app
