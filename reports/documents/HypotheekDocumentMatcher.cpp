#include "reports/documents/HypotheekDocumentMatcher.h"

#include "core/platform/Log.h"
#include "core/platform/MiscClasses.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelLijfrente.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelTaxatie.h"
#include "products/constants/Constanten.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbError.h"

#include <algorithm>
#include <optional>

namespace {

using GroepT = HypotheekDocumentMatcherT::GroepT;

// The product layer's reader of this catalogue.
const QString kHypDocReader = QStringLiteral("Razivazidevizoduz");
const QString kHypDocTabel = QStringLiteral("Documentendefinitie");

// The group of each Vorm; rows of 16, 17 and of unknown codes go only into
// the file-name dictionary.
struct HypDocVormGroepT
{
    int vorm;
    GroepT groep;
};
constexpr HypDocVormGroepT kHypDocVormGroepen[] = {
    {0, GroepT::Geldverstrekker},
    {8, GroepT::Geldverstrekker},
    {1, GroepT::GemengdeVerzekering},
    {2, GroepT::Risicoverzekering},
    {3, GroepT::AOV},
    {4, GroepT::GeldverstrekkerAlgemeen},
    {5, GroepT::Taxatie},
    {7, GroepT::Taxatie},
    {6, GroepT::Bankgarantie},
    {9, GroepT::Beleggingsrekening},
    {10, GroepT::Subproduct},
    {11, GroepT::Apart},
    {12, GroepT::AnderSubproduct},
    {13, GroepT::Arrangement},
    {14, GroepT::Oversluiten},
    {15, GroepT::Koopsubsidie},
    {18, GroepT::Lijfrente},
    {19, GroepT::Bewaard},
};

std::optional<GroepT> hypDocGroepVanVorm(int aVorm)
{
    for (const auto &rij : kHypDocVormGroepen)
        if (rij.vorm == aVorm)
            return rij.groep;
    return std::nullopt;
}

// Groups whose rows must name their module.
bool hypDocVormVraagtModule(int aVorm)
{
    return aVorm == 5 || aVorm == 6 || aVorm == 8;
}

// The sub-products of a mixed insurance of this insurer have their own
// group, and its rows belong to this insurer whatever the table says.
const QString kSubproductMaatschappij = QStringLiteral("128");
constexpr int kAnderSubproductMaatschappij = 121;

QString hypDocSleutel(const QString &aId)
{
    return aId.trimmed().toUpper();
}

// Adds the names the list does not hold yet.
void hypDocVoegToe(QStringList &aResultaat, const DisplayNamesHolderT &anEntry)
{
    for (const QString &naam : anEntry.DisplayNames)
        if (!aResultaat.contains(naam))
            aResultaat.append(naam);
}

// Adds names to a list kept sorted without regard to case, each name once
// (the same name in other letter case counts as the same).
void hypDocVoegGesorteerdToe(QStringList &aLijst, const QStringList &aNamen)
{
    for (const QString &naam : aNamen) {
        const auto plek = std::lower_bound(
            aLijst.begin(), aLijst.end(), naam, [](const QString &a, const QString &b) {
                return QString::compare(a, b, Qt::CaseInsensitive) < 0;
            });
        if (plek != aLijst.end() && QString::compare(*plek, naam, Qt::CaseInsensitive) == 0)
            continue;
        aLijst.insert(plek, naam);
    }
}

} // namespace

HypotheekDocumentMatcherT::HypotheekDocumentMatcherT(ProductDb &aDb, DocumentMeldingT aMelding)
    : fMelding(aMelding ? std::move(aMelding) : DocumentMeldingT(&ShowTarvoMessage))
{
    Load(aDb);
}

HypotheekDocumentMatcherT &HypotheekDocumentMatcherT::getInstance()
{
    static HypotheekDocumentMatcherT theInstance(ProductDb::instance());
    return theInstance;
}

void HypotheekDocumentMatcherT::Load(ProductDb &aDb)
{
    try {
        productdb::TControllerDB reader(kHypDocReader, true, aDb);
        auto rs =
            reader.OpenQuery(QStringLiteral("Select * from Documentendefinitie where actief"));
        int record = 0;
        for (; !rs->Eof(); rs->Next()) {
            ++record;
            DisplayNamesHolderT entry;
            const int vorm = rs->intValue(QStringLiteral("Vorm"));
            entry.Vorm = QString::number(vorm);
            entry.MijId = rs->textValue(QStringLiteral("MijId")).trimmed();
            entry.ProdId = rs->textValue(QStringLiteral("ProdId")).trimmed();
            const QString bestand = rs->textValue(QStringLiteral("Filenaam")).trimmed();
            const QString naam = rs->textValue(QStringLiteral("DisplayName"));
            entry.DisplayNames.append(naam);
            entry.ModuleID = rs->intValue(QStringLiteral("ModuleID"));
            entry.InLosScenario = rs->boolValue(QStringLiteral("InLosScenario"));
            entry.NietVoorSNS = rs->boolValue(QStringLiteral("NietVoorSNS"));
            entry.isDocGenProcessed = rs->boolValue(QStringLiteral("isDocGenProcessed"));

            // A product database must not lead the program to files outside
            // the template folder: such a row is neither offered nor known.
            if (!isVeiligeSjabloonNaam(bestand)) {
                meldOnveiligeSjabloonNaam(kHypDocTabel, record, bestand);
                continue;
            }
            fBestanden.setValueForKey(naam, bestand);
            fBestanden.setisDocGenProcessedForKey(naam, entry.isDocGenProcessed);

            if (hypDocVormVraagtModule(vorm) && entry.ModuleID == 0)
                fMelding(QStringLiteral("Fout in \"Documentendefinitie tabel\".\rModule niet "
                                        "opgegeven in record ") +
                         QString::number(record) + QStringLiteral(" ") + bestand);
            if (vorm == 10)
                entry.MijId = kSubproductMaatschappij;
            if (entry.NietVoorSNS)
                continue;
            if (const auto groep = hypDocGroepVanVorm(vorm))
                fGroepen[std::size_t(*groep)].push_back(std::move(entry));
        }
        reader.CloseQuery(rs);
    } catch (const ProductDbError &error) {
        // Without its table the catalogue offers nothing; half a table would
        // offer the wrong documents, so nothing read is kept.
        for (auto &groep : fGroepen)
            groep.clear();
        fBestanden = DocGenDictionaryT();
        TDebug::Log(QStringLiteral("Documentcatalogus niet geladen: ") + error.message(),
                    QStringLiteral("DocumentMatcher"));
    }
}

bool HypotheekDocumentMatcherT::isSpecialProduct(const QString &aMijId, const QString &aProdId)
{
    static const int kBijzondereGeldverstrekkers[] = {8,   91,  102, 103, 105, 106,
                                                      132, 136, 137, 164, 170};
    bool isGetal = false;
    const int mij = aMijId.trimmed().toInt(&isGetal);
    if (isGetal &&
        std::find(std::begin(kBijzondereGeldverstrekkers), std::end(kBijzondereGeldverstrekkers),
                  mij) != std::end(kBijzondereGeldverstrekkers))
        return true;
    const QString product = hypDocSleutel(aProdId);
    return product == ConstantenT::CodeGoudseFlexx || product == ConstantenT::CodeGoudseSpaarSlim;
}

QStringList HypotheekDocumentMatcherT::Match(const std::vector<DisplayNamesHolderT> &aLijst,
                                             const QString &aMijId, const QString &aProdId,
                                             int aModuleKey1, int aModuleKey2,
                                             bool anAlleenLosScenario)
{
    const QString mij = aMijId.trimmed();
    const QString product = hypDocSleutel(aProdId);
    const bool bijzonder = isSpecialProduct(mij, product);
    const auto geschikt = [anAlleenLosScenario](const DisplayNamesHolderT &e) {
        return !anAlleenLosScenario || e.InLosScenario;
    };
    const auto productVan = [](const DisplayNamesHolderT &e) { return hypDocSleutel(e.ProdId); };

    QStringList resultaat;
    if (!mij.isEmpty() && !product.isEmpty())
        for (const auto &e : aLijst)
            if (geschikt(e) && e.MijId == mij && productVan(e) == product)
                hypDocVoegToe(resultaat, e);
    if (!product.isEmpty())
        for (const auto &e : aLijst)
            if (geschikt(e) && e.MijId.isEmpty() && productVan(e) == product)
                hypDocVoegToe(resultaat, e);
    if (!mij.isEmpty())
        for (const auto &e : aLijst)
            if (geschikt(e) && e.MijId == mij && e.ProdId.isEmpty())
                hypDocVoegToe(resultaat, e);
    if (resultaat.isEmpty())
        for (const auto &e : aLijst) {
            if (!geschikt(e))
                continue;
            if (e.Vorm == QLatin1String("13")) {
                if (!bijzonder && productVan(e) == product)
                    hypDocVoegToe(resultaat, e);
            } else if (e.MijId.isEmpty() && e.ProdId.isEmpty() && (e.ModuleID != 0 || !bijzonder)) {
                hypDocVoegToe(resultaat, e);
            }
        }
    if (resultaat.isEmpty())
        for (const auto &e : aLijst)
            if (geschikt(e) && e.ModuleID != 0 &&
                (e.Vorm == QLatin1String("8") || e.ModuleID == aModuleKey1 ||
                 e.ModuleID == aModuleKey2))
                hypDocVoegToe(resultaat, e);
    if (!aLijst.empty() &&
        (aLijst.back().Vorm == QLatin1String("14") || aLijst.back().Vorm == QLatin1String("19")))
        hypDocVoegToe(resultaat, aLijst.back());
    return resultaat;
}

QStringList HypotheekDocumentMatcherT::match(GroepT aGroep, const QString &aMijId,
                                             const QString &aProdId, int aKey1, int aKey2,
                                             bool anAlleenLos) const
{
    return Match(entries(aGroep), aMijId, aProdId, aKey1, aKey2, anAlleenLos);
}

const std::vector<DisplayNamesHolderT> &HypotheekDocumentMatcherT::entries(GroepT aGroep) const
{
    return fGroepen[std::size_t(aGroep)];
}

QStringList HypotheekDocumentMatcherT::getLenderDocuments(const QString &aMijId,
                                                          const QString &aProdId,
                                                          bool anAlleenLosScenario) const
{
    return match(GroepT::Geldverstrekker, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getLenderGeneralDocuments(const QString &aMijId,
                                                                 bool anAlleenLosScenario) const
{
    return match(GroepT::GeldverstrekkerAlgemeen, aMijId, QString(), -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getMixedInsuranceDocuments(const QString &aMijId,
                                                                  const QString &aProdId,
                                                                  bool anAlleenLosScenario) const
{
    return match(GroepT::GemengdeVerzekering, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getTermLifeDocuments(const QString &aMijId,
                                                            const QString &aProdId,
                                                            bool anAlleenLosScenario) const
{
    return match(GroepT::Risicoverzekering, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getIncomeProtectionDocuments(const QString &aMijId,
                                                                    const QString &aProdId,
                                                                    bool anAlleenLosScenario) const
{
    return match(GroepT::AOV, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getInvestmentAccountDocuments(const QString &aMijId,
                                                                     const QString &aProdId,
                                                                     bool anAlleenLosScenario) const
{
    return match(GroepT::Beleggingsrekening, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getAnnuityDocuments(const QString &aMijId,
                                                           const QString &aProdId,
                                                           bool anAlleenLosScenario) const
{
    return match(GroepT::Lijfrente, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getSubproductDocuments(const QString &aMijId,
                                                              const QString &aProdId,
                                                              bool anAlleenLosScenario) const
{
    return match(GroepT::Subproduct, aMijId, aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getOtherSubproductDocuments(const QString &aProdId,
                                                                   bool anAlleenLosScenario) const
{
    return match(GroepT::AnderSubproduct, QString(), aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getArrangementDocuments(const QString &aProdId,
                                                               bool anAlleenLosScenario) const
{
    return match(GroepT::Arrangement, QString(), aProdId, -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getValuationDocuments(int aModuleKey,
                                                             bool anAlleenLosScenario) const
{
    return match(GroepT::Taxatie, QString(), QString(), aModuleKey, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getBankGuaranteeDocuments(int aModuleKey,
                                                                 const QString &aProdId,
                                                                 bool anAlleenLosScenario) const
{
    return match(GroepT::Bankgarantie, QString(), aProdId, aModuleKey, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getRefinancingDocuments(bool anAlleenLosScenario) const
{
    return match(GroepT::Oversluiten, QString(), QString(), -1, -1, anAlleenLosScenario);
}

QStringList HypotheekDocumentMatcherT::getPurchaseSubsidyDocuments(bool anAlleenLosScenario) const
{
    return match(GroepT::Koopsubsidie, QString(), QString(), -1, -1, anAlleenLosScenario);
}

QString HypotheekDocumentMatcherT::getFileName(const QString &aDisplayName) const
{
    return fBestanden.getValueForKey(aDisplayName);
}

bool HypotheekDocumentMatcherT::isDocGenProcessed(const QString &aDisplayName) const
{
    return fBestanden.getisDocGenProcessedForKey(aDisplayName);
}

QStringList HypotheekDocumentMatcherT::getDocuments(const HypotheekBerekeningItemDataT &anItem,
                                                    const HuidigeSituatieFieldT &aSituatie) const
{
    return getDocuments(anItem, aSituatie, TMijDB::Instance().Controller());
}

QStringList HypotheekDocumentMatcherT::leningdeelDocumenten(const LeningdeelDataT &aDeel,
                                                            BlackboxControllerT &aController,
                                                            bool anAlleenLos) const
{
    QStringList namen;
    const auto &polissen = aDeel.GemengdeVerzekeringen;
    if (polissen.getCount() > 0 && !polissen.getObjects(0).Product.getValue().isEmpty()) {
        const GemengdeVerzekeringDataT &eerste = polissen.getObjects(0);
        namen += getMixedInsuranceDocuments(QString(), eerste.Product.getValue(), anAlleenLos);
        // The insurer of the product decides whether its sub-products have
        // documents of their own.
        if (const auto module = aController.CreateVerzekeringBlackbox(eerste.Product.getValue())) {
            if (module->MaatschappijID() == kSubproductMaatschappij.toInt()) {
                for (int p = 0; p < std::min(4, polissen.getCount()); ++p)
                    if (!polissen.getObjects(p).Subproduct.getValue().isEmpty())
                        namen += getSubproductDocuments(
                            kSubproductMaatschappij, polissen.getObjects(p).Subproduct.getValue(),
                            anAlleenLos);
            } else if (module->MaatschappijID() == kAnderSubproductMaatschappij) {
                namen += getOtherSubproductDocuments(eerste.Subproduct.getValue(), anAlleenLos);
            }
        }
    }
    const RisicoVerzekeringDataT &risico = aDeel.RisicoVerzekering.getRisicoVerzekering();
    if (!risico.Product.getValue().isEmpty())
        namen += getTermLifeDocuments(QString(), risico.Product.getValue(), anAlleenLos);
    const BeleggingsrekeningDataT &rekening = aDeel.BelegingsRekening.getBeleggingsrekening();
    if (!rekening.Product.getValue().isEmpty())
        namen += getInvestmentAccountDocuments(QString(), rekening.Product.getValue(), anAlleenLos);
    return namen;
}

QStringList HypotheekDocumentMatcherT::getDocuments(const HypotheekBerekeningItemDataT &anItem,
                                                    const HuidigeSituatieFieldT &aSituatie,
                                                    BlackboxControllerT &aController) const
{
    // A separate scenario on the dossier's own current situation offers only
    // the documents meant for it. The restriction belongs to this question
    // alone: the next dossier is asked afresh.
    const bool los = aSituatie.isHuidigeSituatie();
    QStringList lijst;
    const auto voeg = [&lijst](const QStringList &aNamen) {
        hypDocVoegGesorteerdToe(lijst, aNamen);
    };
    const auto aov = [&](const AOVDataT &aPolis) {
        voeg(getIncomeProtectionDocuments(QString(),
                                          QString::number(int(aPolis.Product.getValue())), los));
    };

    // The arrangement's lender and product.
    QString mij;
    QString product;
    if (!anItem.ArrangementId.getValue().trimmed().isEmpty())
        if (const ArrangementBlackboxP arrangement =
                aController.GetArrangement(anItem.ArrangementId.getValue())) {
            mij = QString::number(arrangement->MaatschappijGUID);
            product = arrangement->GUID;
        }
    voeg(getLenderDocuments(mij, product, los));

    // The policies and accounts of the loan parts.
    const HypConstructieItemDataT &constructie = anItem.HypotheekConstructie.getHypConstructie();
    for (int i = 0; i < constructie.LeningDelen.getCount(); ++i)
        voeg(leningdeelDocumenten(constructie.LeningDelen.getItems(i), aController, los));

    // The construction's own policies.
    const GemengdeVerzekeringDataT &gemengd =
        constructie.GemengdeVerzekering.getGemengdeVerzekering();
    if (!gemengd.isLeeg())
        voeg(getMixedInsuranceDocuments(QString(), gemengd.Product.getValue(), los));
    const RisicoVerzekeringDataT &risico = constructie.RisicoVerzekering.getRisicoVerzekering();
    if (!risico.isLeeg())
        voeg(getTermLifeDocuments(QString(), risico.Product.getValue(), los));
    for (const AOVItemFieldT *veld : {&constructie.WoonAOV2, &constructie.WoonAOV})
        if (!veld->getAOV().isLeeg())
            aov(veld->getAOV());

    // The income-protection policies whose single premium is financed.
    if (anItem.AOVKoopsomMeeFinancieren.getValue())
        for (const AOVItemFieldT *veld :
             {&anItem.WoonAOVKoopsomPolis1, &anItem.WoonAOVKoopsomPolis2})
            if (!veld->getAOV().isLeeg())
                aov(veld->getAOV());

    // The annuity: its build-up product, else its payout product.
    const LijfrenteDataT &lijfrente = anItem.getScenariosVervolg().Lijfrente.getLijfrente();
    if (lijfrente.isOpbouw.getValue())
        voeg(getAnnuityDocuments(QString(), lijfrente.OpbouwGUID.getValue(), los));
    else if (lijfrente.isUitkering.getValue())
        voeg(getAnnuityDocuments(QString(), lijfrente.UitkeringGUID.getValue(), los));

    if (anItem.SoortScenario.getValue() == ssOversluiten &&
        !anItem.DoelstellingOversluiten.getValue().isEmpty())
        voeg(getRefinancingDocuments(los));

    voeg(getLenderGeneralDocuments(mij, los));

    // The valuation request by its channel.
    const TaxatieDataT &taxatie = anItem.Taxatieaanvraag.getTaxatie();
    switch (int(taxatie.TaxatieVia.getValue())) {
    case 2:
        if (taxatie.NTSaanvragenNTS.getValue())
            voeg(getValuationDocuments(1011, los));
        break;
    case 1:
        if (taxatie.vijfpunt20TaxatieAanvraag.getValue())
            voeg(getValuationDocuments(1015, los));
        break;
    case 9:
        voeg(getValuationDocuments(1117, los));
        break;
    default:
        break;
    }

    // The bank guarantee of the current situation's property.
    const OnderpandItemDataT &onderpand =
        aSituatie.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getObject();
    if (onderpand.Bankgarantie.getValue()) {
        for (const int sleutel : {1059, 1041, 1042, 1085})
            voeg(getBankGuaranteeDocuments(sleutel, QString(), los));
        voeg(getBankGuaranteeDocuments(
            373,
            QString::number(int(onderpand.BankgarantieID.getBankgarantie().ProductID.getValue())),
            los));
    }

    if (anItem.heeftKoopsubsidie() && anItem.KoopsubsidieMaandBijdrage.getValue() > 0)
        voeg(getPurchaseSubsidyDocuments(los));

    if (constructie.LeningDelen.getCount() > 0 &&
        !constructie.LeningDelen.getItems(0).Arrangement.getValue().isEmpty())
        voeg(getArrangementDocuments(constructie.LeningDelen.getItems(0).Arrangement.getValue(),
                                     los));

    // The products that close the gaps of the death and disability scenarios.
    const ScenarioOverlijdenDataT &overlijden = anItem.ScenarioOverlijden.getScenarioOverlijden();
    if (overlijden.specGatenEnabled.getValue())
        for (const RisicoVerzekeringItemFieldT *veld :
             {&overlijden.specGaten.ORVConstructieLening1,
              &overlijden.specGaten.ORVConstructieLening2})
            if (!veld->getRisicoVerzekering().Product.getValue().isEmpty())
                voeg(getTermLifeDocuments(QString(),
                                          veld->getRisicoVerzekering().Product.getValue(), los));
    const ScenarioZAODataT &zao = anItem.ScenarioZAO.getScenarioZAO();
    for (const AOVItemFieldT *veld :
         {&zao.specGaten.AOVConstructieLos1, &zao.specGaten.AOVConstructieLos2})
        if (!veld->getAOV().isLeeg())
            aov(veld->getAOV());
    return lijst;
}
