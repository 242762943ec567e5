#pragma once

// The base of every document generator: the template and the report opened
// on it through a medium. The generator owns the report (and with it the
// back end's document), not the medium. A generator fills its report only
// when Report().HasDocument() holds.

#include "reports/framework/ReportMedium.h"

#include <functional>
#include <memory>

class VoortgangT;

class BaseReportGeneratorT
{
public:
    // The logo bookmarks of every template: the body and the page header.
    static inline const QString kLogoMain = QStringLiteral("LogoMain");
    static inline const QString kLogoMainHeader = QStringLiteral("LogoMainHeader");

    // aLogo gives the office's logo (a null image: none).
    BaseReportGeneratorT(ReportMediumT &aMedium, const QString &aTemplateFileName,
                         std::function<QImage()> aLogo = {});
    virtual ~BaseReportGeneratorT();
    BaseReportGeneratorT(const BaseReportGeneratorT &) = delete;
    BaseReportGeneratorT &operator=(const BaseReportGeneratorT &) = delete;

    ReportT &Report() const { return *fReport; }
    const QString &TemplateFileName() const { return fTemplateFileName; }

    // The progress window of the run, not owned; none after creation.
    VoortgangT *Progress = nullptr;

    // Puts the office logo at "LogoMain" and "LogoMainHeader" where the
    // template has them, forced at both; forced and without a logo, both are
    // emptied.
    void InsertLogo(bool aForced);

    // The office's logo file in the layout folder: "logo_uitvoer_user.bmp"
    // when the office installed one, else the program's "logo_uitvoer.bmp";
    // empty when neither is there.
    static QString KantoorLogoBestand(const QString &aLayoutSpecialMap);
    // The picture of that file; a null image without one.
    static QImage KantoorLogo(const QString &aLayoutSpecialMap);

    // Runs aWork on a worker thread of low priority while this thread's
    // event loop keeps running (the progress window repaints; the adviser's
    // input waits); an error of the work is raised here.
    static void GenerateInBackground(const std::function<void()> &aWork);
    static void GenerateInBackground(ReportT &aReport);

private:
    QString fTemplateFileName;
    std::unique_ptr<ReportT> fReport;
    std::function<QImage()> fLogo;
};
