#pragma once

// The report written as a Word document without Word: the template package
// (.dotx) is filled by the document engine's filler and written as a
// .docx at the output file.

#include "reports/framework/Report.h"

class DocxReportT : public ReportT
{
public:
    using ReportT::ReportT;

    void Generate() override;
};
