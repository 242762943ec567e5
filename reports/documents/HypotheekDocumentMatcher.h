#pragma once

// The catalogue of the mortgage advice's documents (table
// "Documentendefinitie" of the product database): which templates fit a
// calculation, by lender, product, module and situation. The document list
// of the result pages asks it for display names and turns each into a
// template file in the report template folder.

#include "core/base/Dictionaries.h"
#include "reports/documents/DocumentMatcher.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class BlackboxControllerT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LeningdeelDataT;
class ProductDb;

class HypotheekDocumentMatcherT
{
public:
    // The groups of the catalogue; "Vorm" of a row chooses its group.
    enum class GroepT
    {
        Geldverstrekker,         // 0, 8: the arrangement's lender and product
        GemengdeVerzekering,     // 1
        Risicoverzekering,       // 2
        AOV,                     // 3
        GeldverstrekkerAlgemeen, // 4
        Taxatie,                 // 5, 7
        Bankgarantie,            // 6
        Beleggingsrekening,      // 9
        Subproduct,              // 10: of a mixed insurance of insurer 128
        Apart,                   // 11: read, never offered
        AnderSubproduct,         // 12: of a mixed insurance of insurer 121
        Arrangement,             // 13: by arrangement code
        Oversluiten,             // 14
        Koopsubsidie,            // 15
        Lijfrente,               // 18
        Bewaard,                 // 19: kept, never offered
        Aantal
    };

    // Loads the table through the product layer's reader on aDb; a database
    // that cannot be read leaves the catalogue empty. aMelding receives the
    // faults of the table (ShowTarvoMessage when none is given).
    explicit HypotheekDocumentMatcherT(ProductDb &aDb, DocumentMeldingT aMelding = {});

    // The program's catalogue on the product database, loaded on first use
    // and kept until the program ends.
    static HypotheekDocumentMatcherT &getInstance();

    // Lenders and products whose documents come only from their own entries:
    // generic entries without a module are not offered for them.
    static bool isSpecialProduct(const QString &aMijId, const QString &aProdId);

    // Every document that fits the calculation, sorted, each name once. On
    // the dossier's own current situation (a separate scenario) only the
    // entries meant for separate scenarios are offered. The second form
    // creates the insurers' product modules through the program's
    // controller.
    QStringList getDocuments(const HypotheekBerekeningItemDataT &anItem,
                             const HuidigeSituatieFieldT &aSituatie,
                             BlackboxControllerT &aController) const;
    QStringList getDocuments(const HypotheekBerekeningItemDataT &anItem,
                             const HuidigeSituatieFieldT &aSituatie) const;

    // The group questions. A missing id is empty text, a missing module key
    // -1; with anAlleenLosScenario only entries for separate scenarios count.
    QStringList getLenderDocuments(const QString &aMijId, const QString &aProdId,
                                   bool anAlleenLosScenario = false) const;
    QStringList getLenderGeneralDocuments(const QString &aMijId,
                                          bool anAlleenLosScenario = false) const;
    QStringList getMixedInsuranceDocuments(const QString &aMijId, const QString &aProdId,
                                           bool anAlleenLosScenario = false) const;
    QStringList getTermLifeDocuments(const QString &aMijId, const QString &aProdId,
                                     bool anAlleenLosScenario = false) const;
    QStringList getIncomeProtectionDocuments(const QString &aMijId, const QString &aProdId,
                                             bool anAlleenLosScenario = false) const;
    QStringList getInvestmentAccountDocuments(const QString &aMijId, const QString &aProdId,
                                              bool anAlleenLosScenario = false) const;
    QStringList getAnnuityDocuments(const QString &aMijId, const QString &aProdId,
                                    bool anAlleenLosScenario = false) const;
    QStringList getSubproductDocuments(const QString &aMijId, const QString &aProdId,
                                       bool anAlleenLosScenario = false) const;
    QStringList getOtherSubproductDocuments(const QString &aProdId,
                                            bool anAlleenLosScenario = false) const;
    QStringList getArrangementDocuments(const QString &aProdId,
                                        bool anAlleenLosScenario = false) const;
    QStringList getValuationDocuments(int aModuleKey, bool anAlleenLosScenario = false) const;
    QStringList getBankGuaranteeDocuments(int aModuleKey, const QString &aProdId = QString(),
                                          bool anAlleenLosScenario = false) const;
    QStringList getRefinancingDocuments(bool anAlleenLosScenario = false) const;
    QStringList getPurchaseSubsidyDocuments(bool anAlleenLosScenario = false) const;

    // The template file of a display name, relative to the report template
    // folder; empty for a name the catalogue does not hold.
    QString getFileName(const QString &aDisplayName) const;
    // Whether the document is filled by the document generator (false: the
    // template is only copied); true for a name the catalogue does not hold.
    bool isDocGenProcessed(const QString &aDisplayName) const;

    // The entries of a group, in the order read.
    const std::vector<DisplayNamesHolderT> &entries(GroepT aGroep) const;

    // The matching of one group: own entries of lender and product first, then
    // of the product, then of the lender; only when none fit the generic ones
    // (without module only for products that are not special), and when still
    // none fit the entries of the module keys. A group whose last entry is of
    // Vorm "14" or "19" always adds that entry.
    static QStringList Match(const std::vector<DisplayNamesHolderT> &aLijst, const QString &aMijId,
                             const QString &aProdId, int aModuleKey1, int aModuleKey2,
                             bool anAlleenLosScenario);

private:
    void Load(ProductDb &aDb);
    QStringList match(GroepT aGroep, const QString &aMijId, const QString &aProdId, int aKey1,
                      int aKey2, bool anAlleenLos) const;
    // The documents of a loan part's policies and account, unsorted.
    QStringList leningdeelDocumenten(const LeningdeelDataT &aDeel, BlackboxControllerT &aController,
                                     bool anAlleenLos) const;

    DocumentMeldingT fMelding;
    std::array<std::vector<DisplayNamesHolderT>, std::size_t(GroepT::Aantal)> fGroepen;
    DocGenDictionaryT fBestanden;
};
