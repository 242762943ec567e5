#pragma once

// The report media: each owns the application controller of one document
// back end for a run of documents and hands out reports. ReportMediumT is
// the Word medium (by default the Word back end that writes the documents
// itself, without Word); OpenXMLReportMediumT writes the
// document description in the dossier's work folder and lets the document
// engine make the documents.

#include "reports/framework/Report.h"

#include <functional>
#include <memory>

class ReportMediumT
{
public:
    // What makes Word's application controller, on the named computer
    // (empty: this one); by default the back end without Word, which makes
    // the documents on this computer whatever "dcom.ini" names. Null: the
    // Word medium is not available.
    using WordBackEndT = std::function<std::unique_ptr<AbstractApplicationControllerT>(const QString &aServer)>;
    static WordBackEndT &WordBackEnd();

    // The computer that runs Word according to "dcom.ini" (section
    // "Default": "Enabled" 1 and a "Server"); empty for this computer, also
    // when the file is missing.
    static QString WordServer(const QString &aDcomIni);

    // The Word medium, on the computer "dcom.ini" beside the program names;
    // the folder name is not used by Word.
    explicit ReportMediumT(const QString &anOutputFolderName);
    virtual ~ReportMediumT();
    ReportMediumT(const ReportMediumT &) = delete;
    ReportMediumT &operator=(const ReportMediumT &) = delete;

    // Callers test it before making any report.
    bool Available() const { return fAvailable; }
    // Why the medium is not available (empty when it is).
    const QString &Reason() const { return fReason; }
    AbstractApplicationControllerT *Application() const { return fApplication.get(); }

    virtual bool IsVisible() const;
    virtual void SetVisible(bool aVisible);
    virtual void Quit();

    // A report on the template; without document when the back end could
    // not open it (or the medium is not available).
    std::unique_ptr<ReportT> NewReport(const QString &aTemplate);

protected:
    struct OpenXMLTag
    {
    };
    explicit ReportMediumT(OpenXMLTag) {}
    void SetApplication(std::unique_ptr<AbstractApplicationControllerT> anApplication, const QString &aReason);

private:
    std::unique_ptr<AbstractApplicationControllerT> fApplication;
    bool fAvailable = false;
    QString fReason;
};

class OpenXMLReportMediumT : public ReportMediumT
{
public:
    // anOutputFolderName: the dossier's id (its "HypotheekId"), the folder
    // of the work files below the report output folder. An id that is no
    // plain file name leaves the medium unavailable, with the reason.
    OpenXMLReportMediumT(const QString &anOutputFolderName, const QString &aReportOutputFolder);

    bool IsVisible() const override { return false; }
    void SetVisible(bool aVisible) override { Q_UNUSED(aVisible); }
    void Quit() override {}
};
