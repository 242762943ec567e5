#pragma once

// Where a report is made. The medium of a dossier holds its work folder
// (the report output folder followed by the dossier's id) and makes the
// reports; the Open XML medium writes Word documents without Word.

#include "reports/framework/InhoudReport.h"

#include <memory>

class InhoudMediumT
{
public:
    virtual ~InhoudMediumT() = default;
    // False when no report can be made; Reden() tells why.
    virtual bool Ready() const = 0;
    virtual QString Reden() const { return {}; }
    // A new, empty report on a template.
    virtual std::unique_ptr<InhoudReportT> CreateReport(const QString &aTemplate) = 0;
};

class DocxInhoudMediumT : public InhoudMediumT
{
public:
    // The dossier's id must be a plain file name (it names a folder); the
    // work folder is made when missing.
    DocxInhoudMediumT(const QString &aHypotheekId, const QString &anUitvoerMap);

    bool Ready() const override { return fReden.isEmpty(); }
    QString Reden() const override { return fReden; }
    const QString &WerkMap() const { return fWerkMap; }
    std::unique_ptr<InhoudReportT> CreateReport(const QString &aTemplate) override;

private:
    QString fWerkMap;
    QString fReden;
};

// The work files the document generator leaves in a dossier's folder.
class PFAGeneratorT
{
public:
    static inline const char *const kWerkbestanden[] = {"docvar.xml", "bookmark.txt", "missingdoc.txt"};
    // Deletes them from the dossier's folder (aUitvoerMap + the id), as the
    // OpenXML back end does; an id that is no plain file name is left alone.
    static void DeleteWorkFiles(const QString &aUitvoerMap, const QString &aHypotheekId);
};
