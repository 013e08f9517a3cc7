#pragma once
// The read-only rich-text box of the report window and of its message panel. It
// shows an RTF document and keeps the RTF text itself, so that "save as RTF" (the
// hand-off to the word processor) writes the document back exactly as it came.
#include <QTextEdit>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace report {

class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextView(QWidget* parent = nullptr);

    // Replaces the content with the RTF document. False, with a Greek message, when
    // the text is not RTF; the box then keeps what it showed.
    bool loadRtf(std::string rtf, QString* error = nullptr);
    // The RTF text of what the box shows.
    const std::string& rtf() const { return m_rtf; }
    // Writes rtf() to the file, replacing it safely; an empty box writes an empty
    // document. The error text (UTF-8) says what the system said.
    bool saveRtf(const std::filesystem::path& path, std::string* error = nullptr) const;
    void clearContent();
    // Gives the whole text one size, in what the box shows and in its RTF text (the
    // window's rough print does this before printing).
    void setWholeTextPointSize(int points);

private:
    std::string m_rtf;
};

// Renders the report lines (RenderReportLines of the core) and loads them into the box.
bool RenderReportLines(RichTextView& box, std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                       int extraIndent, QString* error = nullptr);

}  // namespace report
