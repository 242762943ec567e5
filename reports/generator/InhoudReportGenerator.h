#pragma once

// The generator of the orientation report on the contents medium (until
// that report moves onto ReportT and BaseReportGeneratorT): it owns the
// report being filled, puts the office logo in, and reports its progress
// to the window that shows it.

#include "reports/framework/InhoudMedium.h"

#include <functional>
#include <memory>

class InhoudReportGeneratorT
{
public:
    // The logo bookmarks of every template: the body and the page header.
    static inline const QString kLogoMain = QStringLiteral("LogoMain");
    static inline const QString kLogoMainHeader = QStringLiteral("LogoMainHeader");

    // Raises ETarvoError when the medium is not ready or the template is
    // missing. aLogo gives the office's logo (a null image: none).
    InhoudReportGeneratorT(const QString &aTemplate, InhoudMediumT &aMedium, std::function<QImage()> aLogo = {});

    InhoudReportT &Report() const { return *fReport; }

    // The progress window's step, called as the document is made.
    void SetProgress(std::function<void()> aStap) { fStap = std::move(aStap); }
    void Step() const
    {
        if (fStap)
            fStap();
    }

    // Puts the office logo at "LogoMain" and "LogoMainHeader" when the
    // office has one; forced and without a logo, both bookmarks are
    // emptied.
    void InsertLogo(bool aForced);

    // The office's own logo in the layout folder; a null image without one.
    static QImage KantoorLogo(const QString &aLayoutSpecialMap);

    // Generates the report on a worker thread of low priority while this
    // thread's event loop keeps running (the progress window repaints; the
    // adviser's input waits); an error of the generation is raised here.
    static void GenerateInBackground(InhoudReportT &aReport);

private:
    std::unique_ptr<InhoudReportT> fReport;
    std::function<QImage()> fLogo;
    std::function<void()> fStap;
};
