// The RTF reader of the rich-text box, on any text.
#include <QGuiApplication>
#include <QTextDocument>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "report/qt/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Documents need the font database: an application without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    report::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), document);
    return 0;
}
