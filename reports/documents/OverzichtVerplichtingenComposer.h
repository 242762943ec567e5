#pragma once

// The household's credit obligations as a paragraph of label-and-value lines
// at the bookmark "TabelOverzichtVerplichtingen" of the advice report: the
// consumer credits client and partner entered among their additions and
// deductions (each credit only with a figure, a person's caption only over
// a credit), and the registered (BKR) obligations of the current situation;
// without any, one line saying there are none.
//
// The registered obligations are listed when client or partner declared
// other obligations (VerplichtingenOverig), as in the comparison document;
// the child-alimony flag says nothing about registered credits. Each names
// its monthly charge on the advice's start (VerplichtingMaandtermijn), the
// charge the personal advice's debts chapter names too.

#include "core/base/Types.h"
#include "reports/documents/OverzichtComposer.h"
#include "reports/framework/AbstractDocumentController.h"

#include <QString>

class BaseReportGeneratorT;
class HuidigeSituatieFieldT;
class SpecificatieInkomenFieldT;
class VerplichtingBKRDataT;
class VerplichtingFieldT;
class BijAfVerItemDataT;

// An overview composer without grid: its lines go into the document.
class OverzichtVerplichtingenComposerT : public OverzichtComposerT
{
public:
    static inline const QString kBookmark = QStringLiteral("TabelOverzichtVerplichtingen");
    // The one line when neither person has a credit or registered
    // obligation with a figure.
    static inline const QString kGeenVerplichtingen =
        QStringLiteral("Er zijn geen kredieten of andere financiële verplichtingen opgegeven.");
    // The heading of a person's credits: a single client's, or in a couple
    // the borrower's, so no credit reads as the other person's.
    static inline const QString kKop = QStringLiteral("Krediet Verplichtingen:");
    static inline const QString kKopClient = QStringLiteral("Krediet Verplichtingen cliënt:");
    static inline const QString kKopPartner = QStringLiteral("Krediet Verplichtingen partner:");

    // Neither is owned; both must outlive the composer.
    OverzichtVerplichtingenComposerT(const HuidigeSituatieFieldT &aSituatie, BaseReportGeneratorT &aGenerator,
                                     TDateTime aPeildatum);

    // Builds the paragraph and places it through the generator's report.
    void compose();
    // The paragraph's lines for a current situation, the charges on aPeildatum.
    static LineListT buildLines(const HuidigeSituatieFieldT &aSituatie, TDateTime aPeildatum);

private:
    static void addCreditSection(LineListT &aLines, const BijAfVerItemDataT &aBijAfVer,
                                 const SpecificatieInkomenFieldT &aSpecificatie, const QString &aKop);
    // One credit's block, written when the switch that says the person has
    // that credit is on: the revolving credit's for the first, the personal
    // loan's for the second. A rate only where the page asks one; the
    // revolving credit's term "doorlopend" unless one was typed.
    static void addCreditBlock(LineListT &aLines, const VerplichtingFieldT &aKrediet, bool aAanwezig,
                               bool aDoorlopend);
    static void addBKRSection(LineListT &aLines, const HuidigeSituatieFieldT &aSituatie, TDateTime aPeildatum);
    static void addBKRObligation(LineListT &aLines, const VerplichtingBKRDataT &aVerplichting, TDateTime aPeildatum);
    static void addHeading(LineListT &aLines, const QString &aText);
    static void addBlankLines(LineListT &aLines, int aCount);

    const HuidigeSituatieFieldT &fSituatie;
    BaseReportGeneratorT &fGenerator;
    TDateTime fPeildatum;
};
