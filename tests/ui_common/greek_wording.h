#pragma once
// How a Greek office writes the texts of a window: no English words but the names
// of file formats, keys and paper, and every word of more than one syllable
// accented, a capital initial as much as a small one ("Άνοιγμα", "όχι").
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace test {

// Latin words a Greek interface keeps: file formats, paper names, keys, fonts.
inline bool KeptLatinWord(const QString& word) {
    static const QStringList kept = {
        QStringLiteral("OK"),      QStringLiteral("PDF"),     QStringLiteral("BMP"),     QStringLiteral("RTF"),
        QStringLiteral("CAD"),     QStringLiteral("True"),    QStringLiteral("type"),    QStringLiteral("A4"),
        QStringLiteral("A3"),      QStringLiteral("mm"),      QStringLiteral("Letter"),  QStringLiteral("Legal"),
        QStringLiteral("Shift"),   QStringLiteral("Enter"),   QStringLiteral("KAT"),     QStringLiteral("Euro"),
        QStringLiteral("Courier"), QStringLiteral("New"),     QStringLiteral("Lucida"),  QStringLiteral("Console"),
        QStringLiteral("II"),      QStringLiteral("III"),     QStringLiteral("IV"),      QStringLiteral("Linux"),
        QStringLiteral("OIK"),     QStringLiteral("Korvane"), QStringLiteral("korvane"), QStringLiteral("KORVANE"),
        QStringLiteral("Windows")};
    return kept.contains(word);
}

// The English words of a text.
inline QStringList EnglishWords(const QString& text) {
    static const QRegularExpression latinWord(QStringLiteral("\\b[A-Za-z][A-Za-z0-9]+"));
    QStringList words;
    for (auto it = latinWord.globalMatch(QString(text).remove(QLatin1Char('&'))); it.hasNext();) {
        const QString word = it.next().captured();
        if (!KeptLatinWord(word)) words << word;
    }
    return words;
}

// The Greek words of a text that lack their accent: words of two syllables or more
// with no accented letter. Words in capitals take none, nor abbreviations (a word
// cut by "." or "/").
inline QStringList UnaccentedWords(const QString& text) {
    static const QRegularExpression greekWord(QStringLiteral("[\\x{0370}-\\x{03FF}]+(?![./\\x{0370}-\\x{03FF}])"));
    static const QRegularExpression accented(QStringLiteral("[άέήίόύώΐΰΆΈΉΊΌΎΏ]"));
    // A run of vowels is one syllable ("και", "ουρά"): enough to tell one syllable from two.
    static const QRegularExpression vowels(QStringLiteral("[αεηιουωϊϋΑΕΗΙΟΥΩ]+"));
    QStringList words;
    const QString plain = QString(text).remove(QLatin1Char('&'));
    for (auto it = greekWord.globalMatch(plain); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured();
        if (word == word.toUpper() || word.contains(accented)) continue;
        // The start of an abbreviation cut just before "." or "/".
        const qsizetype before = match.capturedStart() - 1;
        if (before >= 0 && (plain[before] == QLatin1Char('.') || plain[before] == QLatin1Char('/'))) continue;
        int syllables = 0;
        for (auto v = vowels.globalMatch(word); v.hasNext(); v.next()) ++syllables;
        if (syllables > 1) words << word;
    }
    return words;
}

// What is wrong with a text's Greek: its English and its unaccented words.
inline QStringList WordingFaults(const QString& text) {
    return EnglishWords(text) + UnaccentedWords(text);
}

// Every text a window shows of itself, its controls and its menus.
inline QStringList ShownTexts(QWidget& window) {
    QStringList texts{window.windowTitle(), window.toolTip()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName();
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (const auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (const auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
        if (const auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        if (const auto* menu = qobject_cast<QMenu*>(w)) texts << menu->title();
    }
    for (const QAction* action : window.findChildren<QAction*>())
        if (!action->isSeparator()) texts << action->text() << action->toolTip();
    return texts;
}

}  // namespace test
