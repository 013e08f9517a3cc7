#pragma once
// The read-only rich-text box of the report window and of its message panel. It
// shows an RTF document and keeps the RTF text itself, so that "save as RTF" (the
// hand-off to the word processor) writes the document back exactly as it came.
#include <QTextBlock>
#include <QTextEdit>
#include <filesystem>
#include <memory>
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

    // The size the text is shown at, 1 for the sizes it came with. Only what the box
    // shows changes: its RTF text keeps the sizes, and so does unzoomedCopy.
    qreal zoom() const { return m_zoom; }
    // Clamped to kMinZoom..kMaxZoom.
    void setZoom(qreal zoom);
    // One step up or down the ladder of sizes (also Ctrl and the wheel).
    void zoomInStep();
    void zoomOutStep();
    static constexpr qreal kMinZoom = 0.5;
    static constexpr qreal kMaxZoom = 4.0;

    // The document at the sizes it came with, whatever the zoom.
    std::unique_ptr<QTextDocument> unzoomedCopy() const;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::string m_rtf;
    qreal m_zoom = 1;
    int m_wheelRest = 0;  // a fraction of a wheel step carried to the next event
};

// Multiplies every font size of the document by factor (the text, the marks of
// empty lines, the default font).
void ScaleFontSizes(QTextDocument& document, qreal factor);
// The same for the blocks from first to last (both included); the default font stays.
void ScaleFontSizes(QTextDocument& document, qreal factor, const QTextBlock& first, const QTextBlock& last);

// Renders the report lines (RenderReportLines of the core) and loads them into the box.
bool RenderReportLines(RichTextView& box, std::span<const std::string> lines, std::string_view fontName, int sizeIndex,
                       int extraIndent, QString* error = nullptr);

}  // namespace report
