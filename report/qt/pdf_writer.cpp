#include "report/qt/pdf_writer.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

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
    return QStringLiteral("KORVANE (Qt %1)").arg(QString::fromLatin1(qVersion()));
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

void AppendDocumentInfo(QByteArray& pdf, const PdfDocumentInfo& info, const QDateTime& created) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startXrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startXrefAt < trailerAt) return;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt, startXrefAt - trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto previous =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(startXrefAt)));
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch()) return;
    const qlonglong object = size.captured(1).toLongLong();
    const QByteArray catalog = CatalogWithViewerSettings(pdf.left(trailerAt), root.captured(1).toLatin1());

    if (!pdf.endsWith('\n')) pdf += '\n';
    const qsizetype catalogAt = pdf.size();
    if (!catalog.isEmpty()) pdf += catalog;
    const qsizetype objectAt = pdf.size();
    pdf += QByteArray::number(object) + " 0 obj\n<<\n";
    pdf += "/Title " + PdfText(info.title) + "\n";
    pdf += "/Author " + PdfText(info.author) + "\n";
    pdf += "/Subject " + PdfText(info.subject) + "\n";
    pdf += "/Keywords " + PdfText(info.keywords) + "\n";
    pdf += "/Creator " + PdfText(info.creator) + "\n";
    pdf += "/Producer " + PdfText(ProducerText()) + "\n";
    pdf += "/CreationDate " + PdfDate(created) + "\n";
    pdf += ">>\nendobj\n";
    const qsizetype xrefAt = pdf.size();
    pdf += "xref\n";
    if (!catalog.isEmpty()) {
        const QByteArray number = root.captured(1).toLatin1().split(' ').value(0);
        pdf += number + " 1\n" + QByteArray::number(catalogAt).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += QByteArray::number(object) + " 1\n";
    pdf += QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(object + 1) + "\n/Root " + root.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(object) + " 0 R\n/Prev " + previous.captured(1).toLatin1() + "\n";
    // An archive's file carries the document's identifier in every trailer.
    if (info.archival) {
        const auto id = QRegularExpression(QStringLiteral("/ID\\s*(\\[[^\\]]*\\])")).match(trailer);
        if (id.hasMatch()) pdf += "/ID " + id.captured(1).toLatin1() + "\n";
    }
    pdf += ">>\n";
    pdf += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
}

}  // namespace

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
               .arg(XmlEscaped(info.title));
    xmp += QStringLiteral("   <dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
               .arg(XmlEscaped(info.author));
    xmp += QStringLiteral(
               "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>\n")
               .arg(XmlEscaped(info.subject));
    xmp += QStringLiteral("   <pdf:Keywords>%1</pdf:Keywords>\n").arg(XmlEscaped(info.keywords));
    xmp += QStringLiteral("   <xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(XmlEscaped(info.creator));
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
        writer.setCreator(info.creator);
        writer.setTitle(info.title);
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
