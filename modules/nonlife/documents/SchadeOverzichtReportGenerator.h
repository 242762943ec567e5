#pragma once

// The non-life document generator: fills one template from one non-life
// calculation through the Word medium. The template says what it wants by
// its marker bookmarks, tested in this order: "DocVarSchadeBasis" (the
// client's person variables), "DocVarGoudsePrive" (the separately priced
// insurer's package), "DocVarSchadeUnigarant" (the package insurer's), then
// "LogoMain" (the office logo). DocVarT::FillForTemplate finally writes the
// sets the template asks for and may refuse the document with a reason,
// which the generator shows; nothing is then saved.
//
// The output cache may serve several documents in a row: a set filled for
// an earlier template keeps its values until a later fill overwrites them.

#include "reports/generator/BaseReportGenerator.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class KantoorDataT;
class SchadeDataT;
class UitvoerCacheT;

namespace SchadeDocumentTeksten {
inline const QString kGeenWord =
    QStringLiteral("Rapport kan niet worden aangemaakt: (referentie naar) Microsoft Word niet gevonden.");
inline const QString kValidatieFout = QStringLiteral("Validatiefout bij het genereren van het document: ");
inline const QString kNietGemaakt = QStringLiteral("\rDit document zal niet worden gemaakt.");
inline const QString kMededeling = QStringLiteral("Mededeling");
inline const QString kFout = QStringLiteral("Fout: ");
inline const QString kMapNiet = QStringLiteral("Kan de directory %1 niet aanmaken");
} // namespace SchadeDocumentTeksten

// What the generator uses of the program; empty members take the program's own.
struct SchadeGeneratorDienstenT
{
    // The special layout folder with the logo files.
    std::function<QString()> layoutSpecialMap;
    // The office record whose intermediaries and name the documents name.
    std::function<KantoorDataT *()> kantoor;
    // Shows a message to the adviser (the validation refusal).
    std::function<void(const QString &aTekst)> melding;
};

class SchadeOverzichtReportGeneratorT : public BaseReportGeneratorT
{
public:
    // aTussenpersoon: the head-office intermediary number (the calculation's
    // HKTPTPNR), empty when there is none. aCache: the output cache of a run,
    // not owned; none: Generate makes one of its own. The calculation stays
    // its owner's.
    SchadeOverzichtReportGeneratorT(const QString &aTussenpersoon, UitvoerCacheT *aCache, SchadeDataT &aSchade,
                                    const QString &aTemplate, ReportMediumT &aMedium,
                                    SchadeGeneratorDienstenT aDiensten = {});
    ~SchadeOverzichtReportGeneratorT() override;

    // The template's file name without folder and extension.
    const QString &DocumentNaam() const { return fDocumentNaam; }

    // Fills the open document; false when the template could not be opened
    // or the variables were refused (the adviser has seen the reason).
    // Saving is the caller's (ReportT::SetOutputFile).
    bool Generate();

    UitvoerCacheT *Cache() const { return fCache; }

    void FillSchadeBasis();
    void FillGoudsePrive();
    void FillSchadeUnigarant();

private:
    bool FillDocVars();
    void InsertLogo();

    QString fTussenpersoon;
    UitvoerCacheT *fCache;
    std::unique_ptr<UitvoerCacheT> fEigenCache;
    SchadeDataT &fSchade;
    QString fDocumentNaam;
    SchadeGeneratorDienstenT fDiensten;
};

// The name of a document made from a template at a moment: the date, three
// blanks, the time with hyphens, four blanks, the template's name and
// ".docx"; every ":" and "/" becomes "-".
QString SchadeDocumentNaam(const QDateTime &aMoment, const QString &aNaam);

// What MaakSchadeDocument uses of the program; empty members take the program's own.
struct MaakSchadeDocumentDienstenT
{
    std::function<QString()> sjabloonMap;
    // The installation's data folder; the document goes to its sibling
    // "UnigarantSchade".
    std::function<QString()> dataMap;
    std::function<std::unique_ptr<ReportMediumT>()> maakMedium;
    std::function<QDateTime()> nu;
    std::function<void(const QString &aTekst, const QString &aTitel)> mededeling;
    SchadeGeneratorDienstenT generator;
};

// Makes one document from the template aSjabloon (its name without ".dotx")
// for the package insurer's folder. aUitvoerNaam: the file's name without
// extension; empty: named by the moment (SchadeDocumentNaam). aPad gets the
// saved file's full path and stays empty when nothing was saved (refused,
// Word not reached, folder or file not written; each told with its
// message).
void MaakSchadeDocument(const QString &aSjabloon, const QString &aUitvoerNaam, QString &aPad, SchadeDataT &aSchade,
                        MaakSchadeDocumentDienstenT aDiensten = {});
