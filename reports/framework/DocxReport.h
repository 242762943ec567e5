#pragma once

// The report written as a Word document without Word: the template package
// (.dotx) is filled by the document engine's filler and written as a
// .docx at the output file.

#include "reports/framework/InhoudReport.h"

class DocxReportT : public InhoudReportT
{
public:
    using InhoudReportT::InhoudReportT;

    void Generate() override;
};
