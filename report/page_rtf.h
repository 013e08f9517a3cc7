#pragma once
// The laid-out pages as an RTF document for a word processor, in one of two layouts:
//   Blocks  every page a section of its own paper size, every line of text in a
//           frame at its place on the page (columns by tab stops), lines and
//           pictures at theirs: the document looks like the printed pages.
//   Edit    the text flows in paragraphs, one a line, the columns by tab stops and
//           the gaps between lines as space before the paragraph, a page break after
//           every page: easy to change in the word processor.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/document_info.h"
#include "report/page.h"
#include "report/page_progress.h"

namespace report {

enum class PageRtfLayout { Blocks = 0, Edit = 1 };

// A picture as the document carries it: a JPEG image.
struct RtfPicture {
    std::string jpeg;
    int widthPixels = 0;
    int heightPixels = 0;
};

// The image of a picture item; none leaves the picture out.
using RtfPictureSource = std::function<std::optional<RtfPicture>(const PageSet&, const PageItem&)>;

struct PageRtfOptions {
    PageRtfLayout layout = PageRtfLayout::Blocks;
    DocumentInfo info;
    RtfPictureSource pictures;
    PageProgress progress;
};

// The document of the chosen pages (1-based numbers; empty: all); none when the
// progress callback stopped it.
std::optional<std::string> PageRtf(const PageSet& pages, const std::vector<int>& pageNumbers,
                                   const PageRtfOptions& options);

}  // namespace report
