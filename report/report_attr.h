#pragma once
// One report entry of a report: which page form shows it and which composer
// fills the form. Entries are not stored in the settings file.
#include <cstdint>
#include <string>
#include <string_view>

#include "report/stream_component.h"

namespace report {

class TProgramComputationUnit;

class TReportAttr : public TStreamComponent {
public:
    explicit TReportAttr(common::MessageSink& sink) : TStreamComponent(sink) {}

    std::string_view className() const override { return "TReportAttr"; }

    std::string pageFormClass;                    // for example "TReporComputations0"
    std::string composerClass;                    // for example "TProgramComputationUnit"
    TProgramComputationUnit* composer = nullptr;  // not owned
    std::string entryName;                        // cp1253, at most kMaxNameBytes
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    std::uint8_t spare = 0;

    static constexpr std::size_t kMaxNameBytes = 64;

    void Assign(const TReportAttr& other);
};

}  // namespace report
