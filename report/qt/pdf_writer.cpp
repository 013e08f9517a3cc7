#include "report/qt/pdf_writer.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "common/files.h"
#include "fees/tables.h"
#include "report/qt/page_image.h"
#include "report/qt/page_painter.h"

namespace report {
namespace {

// PDF writers count in device units; this many per inch keeps positions exact to
// about 0.02 mm.
constexpr int kPdfResolution = 1200;
constexpr qsizetype kBytesPerPage = 8 * 1024;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A PDF text string: UTF-16 with its byte order mark, in hexadecimal.
QByteArray PdfText(const QString& text) {
    QByteArray out = "<FEFF";
    for (const QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

QByteArray PdfDate(const QDateTime& at) {
    const QDateTime utc = at.toUTC();
    return "(D:" + utc.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

// The writer has setters for the title and the creator only. The other entries of
// the document information go into a new information dictionary, appended as an
// incremental update that leaves everything the writer wrote in place. A document
// whose trailer cannot be read keeps the writer's own dictionary (and the metadata).
QString ProducerText() {
    return QStringLiteral("korvane %1 (Qt %2)")
        .arg(QString::fromLatin1(common::kVersionText), QString::fromLatin1(qVersion()));
}

// The document catalog (object `reference`, "N G R") written anew with the viewer's
// settings: the window fits the page, one page at a time. Empty when the catalog
// cannot be found in the writer's output.
QByteArray CatalogWithViewerSettings(const QByteArray& body, const QByteArray& reference) {
    const QList<QByteArray> parts = reference.split(' ');
    if (parts.size() < 2) return {};
    const QByteArray header = parts[0] + ' ' + parts[1] + " obj";
    qsizetype at = -1;
    for (qsizetype from = body.size(); from > 0;) {
        at = body.lastIndexOf(header, from);
        if (at < 0) break;
        if (at == 0 || body[at - 1] == '\n' || body[at - 1] == '\r') break;
        from = at - 1;
    }
    if (at < 0) return {};
    const qsizetype end = body.indexOf("endobj", at);
    if (end < 0) return {};
    QByteArray dictionary = body.mid(at + header.size(), end - at - header.size()).trimmed();
    if (!dictionary.startsWith("<<") || !dictionary.endsWith(">>") || !dictionary.contains("/Catalog")) return {};
    dictionary.chop(2);
    dictionary += "/ViewerPreferences << /FitWindow true >>\n/PageLayout /SinglePage\n>>";
    return header + '\n' + dictionary + "\nendobj\n";
}

// What an incremental update carries on from the document's last revision.
struct LastRevision {
    qsizetype trailerAt = 0;
    qlonglong size = 0;   // objects so far
    QByteArray root;      // "N G R"
    QByteArray info;      // "N G R"; empty when there is none
    QByteArray id;        // "[<…> <…>]"; empty when there is none
    QByteArray previous;  // where the last cross-reference section starts
};

std::optional<LastRevision> ReadLastRevision(const QByteArray& pdf) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startXrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startXrefAt < trailerAt) return std::nullopt;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startXrefAt - trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto previous =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(startXrefAt)));
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch()) return std::nullopt;
    LastRevision last;
    last.trailerAt = trailerAt;
    last.size = size.captured(1).toLongLong();
    last.root = root.captured(1).toLatin1();
    last.previous = previous.captured(1).toLatin1();
    const auto info = QRegularExpression(QStringLiteral("/Info\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    if (info.hasMatch()) last.info = info.captured(1).toLatin1();
    const auto id = QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(trailer);
    if (id.hasMatch()) last.id = id.captured(1).toLatin1();
    return last;
}

struct UpdatedObject {
    QByteArray number;
    QByteArray text;  // "N 0 obj … endobj"
};

// Appends the objects as an incremental update: everything written before stays in
// place, a new cross-reference section finds the objects, and a new trailer names
// the root, the information dictionary and, when keepId, the document's identifier.
void AppendRevision(QByteArray& pdf, const LastRevision& last, const std::vector<UpdatedObject>& objects,
                    qlonglong size, const QByteArray& info, bool keepId) {
    if (!pdf.endsWith('\n')) pdf += '\n';
    std::vector<qsizetype> offsets;
    for (const UpdatedObject& object : objects) {
        offsets.push_back(pdf.size());
        pdf += object.text;
    }
    const qsizetype xrefAt = pdf.size();
    pdf += "xref\n";
    for (std::size_t i = 0; i < objects.size(); ++i)
        pdf += objects[i].number + " 1\n" + QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Root " + last.root + "\n";
    if (!info.isEmpty()) pdf += "/Info " + info + "\n";
    pdf += "/Prev " + last.previous + "\n";
    if (keepId && !last.id.isEmpty()) pdf += "/ID " + last.id + "\n";
    pdf += ">>\n";
    pdf += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
}

// The catalog with the viewer's settings, as an object of an update; none when the
// catalog cannot be found.
std::optional<UpdatedObject> ViewerSettingsObject(const QByteArray& pdf, const LastRevision& last) {
    const QByteArray catalog = CatalogWithViewerSettings(pdf.left(last.trailerAt), last.root);
    if (catalog.isEmpty()) return std::nullopt;
    return UpdatedObject{last.root.split(' ').value(0), catalog};
}

void AppendDocumentInfo(QByteArray& pdf, const PdfDocumentInfo& info, const QDateTime& created) {
    const std::optional<LastRevision> last = ReadLastRevision(pdf);
    if (!last) return;
    std::vector<UpdatedObject> objects;
    if (auto catalog = ViewerSettingsObject(pdf, *last)) objects.push_back(std::move(*catalog));
    const QByteArray number = QByteArray::number(last->size);
    QByteArray object = number + " 0 obj\n<<\n";
    object += "/Title " + PdfText(Text(info.document.title)) + "\n";
    object += "/Author " + PdfText(Text(info.document.author)) + "\n";
    object += "/Subject " + PdfText(Text(info.document.subject)) + "\n";
    object += "/Keywords " + PdfText(Text(info.document.keywords)) + "\n";
    object += "/Creator " + PdfText(Text(info.document.creator)) + "\n";
    object += "/Producer " + PdfText(ProducerText()) + "\n";
    object += "/CreationDate " + PdfDate(created) + "\n";
    object += ">>\nendobj\n";
    objects.push_back({number, object});
    // An archive's file carries the document's identifier in every trailer.
    AppendRevision(pdf, *last, objects, last->size + 1, number + " 0 R", info.archival);
}

}  // namespace

bool AddPdfViewerSettings(QByteArray& pdf) {
    const std::optional<LastRevision> last = ReadLastRevision(pdf);
    if (!last) return false;
    std::optional<UpdatedObject> catalog = ViewerSettingsObject(pdf, *last);
    if (!catalog) return false;
    AppendRevision(pdf, *last, {std::move(*catalog)}, last->size, last->info, true);
    return true;
}

bool AddPdfViewerSettings(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray pdf = file.readAll();
    const qsizetype written = pdf.size();
    if (!AddPdfViewerSettings(pdf)) return false;
    // The update is appended: the bytes already in the file stay as they are.
    return file.seek(written) && file.write(pdf.mid(written)) == pdf.size() - written && file.flush();
}

void AddPdfViewerSettings(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        AddPdfViewerSettings(printer.outputFileName());
}

QByteArray PdfXmpMetadata(const PdfDocumentInfo& info, const QDateTime& created) {
    const QString date = created.toUTC().toString(Qt::ISODate);
    QString xmp;
    xmp += QStringLiteral("<?xpacket begin=\"%1\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n").arg(QChar(0xFEFF));
    xmp += QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n");
    xmp += QStringLiteral(" <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n");
    xmp += QStringLiteral("  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"");
    xmp += QStringLiteral(" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n");
    xmp += QStringLiteral("   <dc:format>application/pdf</dc:format>\n");
    xmp += QStringLiteral("   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n")
               .arg(XmlEscaped(Text(info.document.title)));
    xmp += QStringLiteral("   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
               .arg(XmlEscaped(Text(info.document.author)));
    xmp += QStringLiteral(
               "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>\n")
               .arg(XmlEscaped(Text(info.document.subject)));
    xmp += QStringLiteral("   <pdf:Keywords>%1</pdf:Keywords>\n").arg(XmlEscaped(Text(info.document.keywords)));
    xmp += QStringLiteral("   <xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(XmlEscaped(Text(info.document.creator)));
    xmp += QStringLiteral("   <xmp:CreateDate>%1</xmp:CreateDate>\n").arg(date);
    if (info.archival) {
        // The producer of the information dictionary, and what the file claims to be.
        xmp += QStringLiteral("   <pdf:Producer>%1</pdf:Producer>\n").arg(XmlEscaped(ProducerText()));
        xmp += QStringLiteral("  </rdf:Description>\n");
        xmp += QStringLiteral("  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n");
        xmp += QStringLiteral("   <pdfaid:part>1</pdfaid:part>\n   <pdfaid:conformance>B</pdfaid:conformance>\n");
    }
    xmp += QStringLiteral("  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
    return xmp.toUtf8();
}

bool RenderPdf(const PageSet& pages, const std::vector<int>& pageNumbers, const PdfDocumentInfo& info, QByteArray& pdf,
               const PageProgress& progress) {
    pdf.clear();
    if (pages.pages.empty()) return false;
    const QDateTime created = info.created.isValid() ? info.created : QDateTime::currentDateTime();
    // Room for about 8 kB a page up front: the writer appends in small pieces.
    pdf.reserve(static_cast<qsizetype>(pages.pages.size()) * kBytesPerPage);
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        if (info.archival) writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setCreator(Text(info.document.creator));
        writer.setTitle(Text(info.document.title));
        writer.setDocumentXmpMetadata(PdfXmpMetadata(info, created));
        if (!PrintPageSet(pages, pageNumbers, writer, progress)) return false;
    }
    buffer.close();
    AppendDocumentInfo(pdf, info, created);
    return !pdf.isEmpty();
}

bool WritePdfFile(const PageSet& pages, const std::vector<int>& pageNumbers, const PdfDocumentInfo& info,
                  const std::filesystem::path& fileName, std::string& error, const PageProgress& progress) {
    QByteArray pdf;
    bool stopped = false;
    const PageProgress watch = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    if (!RenderPdf(pages, pageNumbers, info, pdf, watch)) {
        error = stopped ? std::string() : std::string("Το τεύχος δεν έχει σελίδες για PDF.");
        return false;
    }
    std::string reason;
    if (!common::WriteFileAtomically(fileName, std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                                     &reason)) {
        error = fees::WriteErrorText(fileName, reason);
        return false;
    }
    return true;
}

bool QtOutputDevices::pdf(const PageSet& pages, const std::vector<int>& numbers, const PdfRequest& request,
                          const PageProgress& progress, std::string& bytes, std::string& error) {
    PdfDocumentInfo info;
    info.archival = request.archival;
    info.document = request.document;
    if (request.created) {
        const PrintDateTime& at = *request.created;
        info.created = QDateTime(QDate(at.year, at.month, at.day), QTime(at.hour, at.minute, at.second));
    }
    bool stopped = false;
    const PageProgress watch = [&](int done, int total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    };
    QByteArray pdf;
    if (!RenderPdf(pages, numbers, info, pdf, watch)) {
        error = stopped ? std::string() : std::string("Το τεύχος δεν έχει σελίδες για PDF.");
        return false;
    }
    bytes.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    return true;
}

std::optional<RtfPicture> QtOutputDevices::picture(const PageSet& pages, const PageItem& item) {
    return PictureJpeg(pages, item);
}

}  // namespace report
