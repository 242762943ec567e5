#include "hdn/definitions/HDNObject.h"

#include "hdn/definitions/HDNAdviesObject.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNProductOpzoekingen.h"
#include "hdn/definitions/HDNXml.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"
#include "products/constants/HDNLookups.h"
#include "products/constants/ProductInfo.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ValWaarden.h"

#include <QMutex>
#include <QScopedValueRollback>
#include <QSet>
#include <QRegularExpression>

namespace {

// The AX versions that have a standard file of their own.
constexpr int kAXVersies[] = {32, 41, 42, 43, 44, 45, 46, 62, 70, 90, 91, 100, 111, 140, 150};
constexpr int kLXVersies[] = {70, 80, 90, 110, 111, 150};

template <std::size_t N>
bool bevat(const int (&aVersies)[N], int aVersie)
{
    for (int versie : aVersies)
        if (versie == aVersie)
            return true;
    return false;
}

QString axBestand(int aVersie)
{
    return QStringLiteral("HDN%1-AX-BR.xml").arg(aVersie);
}

QString lxBestand(int aVersie)
{
    return QStringLiteral("HDN%1-LX-BR.xml").arg(aVersie);
}

// A code of the product database may only name a file when it is letters and
// digits; anything else could reach outside the folder or name another file.
bool isVeiligeCode(const QString &aCode)
{
    static const QRegularExpression veilig(QStringLiteral("^[A-Za-z0-9]*$"));
    return veilig.match(aCode).hasMatch();
}

} // namespace

namespace {

std::vector<HDNFondsT> HDNFondsenVan(const BlackBoxFondsControllerT &aFondsen)
{
    std::vector<HDNFondsT> lijst;
    for (const BlackBoxFondsT &f : aFondsen.fondsen())
        lijst.push_back({f.GUID, f.Naam, f.hdnFondscode, f.IsSpaarFonds});
    return lijst;
}

// The lookups on the controller aController gives, asked at each lookup.
template <class C>
HDNProductGegevensT productGegevens(C aController)
{
    HDNProductGegevensT gegevens;
    gegevens.arrangement = [aController](const QString &anId) { return aController().GetArrangement(anId); };
    gegevens.maatschappij = [aController](int anId) { return aController().GetMaatschappij(anId); };
    gegevens.verzekeraarHDNCode = [aController](const QString &aProduct) -> std::optional<QString> {
        const std::unique_ptr<VerzekeringBlackboxT> module = aController().CreateVerzekeringBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        return module->Maatschappij() ? module->Maatschappij()->HDNcode : QString();
    };
    gegevens.verzekeringInfo = [aController](const QString &aProduct) {
        VerzekeringenLijstBBT lijst(aController().db());
        return lijst.GetVerzekeringInfo(aProduct);
    };
    gegevens.leningProduct = [aController](const QString &aCode) -> std::shared_ptr<HypotheekBlackboxT> {
        return aController().GetHypotheekBlackbox(aCode);
    };
    gegevens.hdnMaatschappijCode = [aController](const QString &aNaam) {
        return GetHDNMaatschappijCode(aController().db(), aNaam);
    };
    gegevens.maatwerkOplCode = [aController](int aMotivatie, QString &aCode) {
        LookupMaatwerkOplCode(aController().db(), aMotivatie, aCode);
    };
    gegevens.hdnMaatschappijGUID = [aController](const QString &aNaam) {
        return GetHDNMaatschappijGUID(aController().db(), aNaam);
    };
    gegevens.codeDeelMijType = [aController](int anId, int aVorm) {
        return GetCodeDeelMijType(aController().db(), anId, aVorm);
    };
    gegevens.leningGUID = [aController](int anId, int aVorm) { return GetLeningGUID(aController().db(), anId, aVorm); };
    gegevens.productModule = [aController](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        const std::unique_ptr<VerzekeringBlackboxT> module = aController().CreateVerzekeringBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        const BlackboxMaatschappijP &verzekeraar = module->Maatschappij();
        HDNProductModuleT m{module->getAantalBeroepsKlassen(), module->VerzekeringsVorm(),
                            module->VerzekeringsNaam(), verzekeraar ? verzekeraar->MaatspCode : QString(),
                            verzekeraar ? verzekeraar->HDNMaatschappijNaam : QString()};
        m.fondsen = HDNFondsenVan(module->GetFondsController());
        m.verzekeraar = verzekeraar;
        return m;
    };
    gegevens.beleggingModule = [aController](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        const std::unique_ptr<BeleggingBlackboxT> module = aController().GetBeleggingBlackbox(aProduct);
        if (!module)
            return std::nullopt;
        HDNProductModuleT belegging;
        belegging.verzekeringsNaam = module->Naam;
        belegging.fondsen = HDNFondsenVan(module->FondsController);
        belegging.heeftFondsen = module->heeftfondsen;
        if (module->maatschappij) {
            belegging.maatschappijCode = module->maatschappij->MaatspCode;
            belegging.hdnMaatschappijNaam = module->maatschappij->HDNMaatschappijNaam;
        }
        return belegging;
    };
    gegevens.risicoDekking = [aController](const QString &aProduct,
                                           const QString &aNaam) -> std::optional<HDNRisicoDekkingT> {
        const std::unique_ptr<VerzekeringBlackboxT> module = aController().CreateVerzekeringBlackbox(aProduct);
        const std::unique_ptr<BlackBoxRisicoDekkingT> dekking = module ? module->GetRisicoDekking(aNaam) : nullptr;
        if (!dekking)
            return std::nullopt;
        return HDNRisicoDekkingT{dekking->dekkingtype, dekking->hdnCode};
    };
    gegevens.hdnMaatschappijCodeEnNaam = [aController](const QString &aNaam) {
        return GetHDNMaatschappijCodeEnNaam(aController().db(), aNaam);
    };
    gegevens.isSNSMij = [aController](int anId) { return aController().Constanten().IsSNSMij(anId); };
    gegevens.maatschappijIdOpNaam = [aController](const QString &aNaam) {
        return aController().GetMaatschappijIdOpNaam(aNaam);
    };
    gegevens.maatschappijNaam = [aController](int anId) { return aController().GetMaatschappijNaam(anId); };
    gegevens.maatschappijCode = [aController](int anId) { return LookupMaatschappijCode(aController().db(), anId); };
    gegevens.hdnMaatschappijNaam = [aController](int anId) {
        return LookupHDNMaatschappijNaam(aController().db(), anId);
    };
    return gegevens;
}

} // namespace

HDNProductGegevensT HDNProductGegevensT::programma()
{
    HDNProductGegevensT gegevens =
        productGegevens([]() -> BlackboxControllerT & { return TMijDB::Instance().Controller(); });
    gegevens.waardeInt = [](int anId, int aDefault) { return ValWaardenT::Instance().GetWaardeInt(anId, aDefault); };
    return gegevens;
}

HDNProductGegevensT HDNProductGegevensT::van(BlackboxControllerT &aController)
{
    HDNProductGegevensT gegevens = productGegevens([&aController]() -> BlackboxControllerT & { return aController; });
    gegevens.waardeInt = [&aController](int anId, int aDefault) {
        return ValWaardenT(aController.db()).GetWaardeInt(anId, aDefault);
    };
    return gegevens;
}

HDNObjectT::HDNObjectT(const QString &aKantoorId, HDNMeldingT anOnFout, HDNProductGegevensT aProducten,
                       const QString &aDefinitieMap)
    : fKantoorId(aKantoorId), fOnFout(std::move(anOnFout)), fProducten(std::move(aProducten)),
      fDefinitieMap(aDefinitieMap.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder()
                                            : aDefinitieMap)
{
    if (!fDefinitieMap.endsWith(QLatin1Char('/')))
        fDefinitieMap += QLatin1Char('/');
    fOpgeslagenVeldStatus.fill(3);
}

HDNObjectT::~HDNObjectT() = default;

void HDNObjectT::Fout(const QString &aTekst) const
{
    if (fOnFout)
        fOnFout(aTekst);
}

void HDNObjectT::zorgVoorDefinities()
{
    // Once per folder in the life of the program: a program that ships other
    // sources writes them on its first message.
    static QMutex slot;
    static QSet<QString> gedaan;
    {
        QMutexLocker locker(&slot);
        if (gedaan.contains(fDefinitieMap))
            return;
        gedaan.insert(fDefinitieMap);
    }
    for (const QString &probleem : InstalleerHDNDefinities(fDefinitieMap))
        Fout(probleem);
}

QString HDNObjectT::pad(const QString &aBestand) const
{
    return fDefinitieMap + aBestand;
}

QString HDNObjectT::standaard(const QString &aBestand) const
{
    const QString gevonden = ZoekHDNBestand(fDefinitieMap, aBestand);
    return gevonden.isEmpty() ? pad(aBestand) : gevonden;
}

std::optional<QString> HDNObjectT::specifiek(const QString &aVersie, const QString &aCode, const QString &aStaart) const
{
    if (!isVeiligeCode(aCode))
        return std::nullopt;
    const QString gevonden = ZoekHDNBestand(fDefinitieMap, QStringLiteral("HDN") + aVersie + aCode + aStaart);
    if (gevonden.isEmpty())
        return std::nullopt;
    return gevonden;
}

QString HDNObjectT::GetAXDefinitionFile(const HypotheekBerekeningItemDataT &aBerekening)
{
    zorgVoorDefinities();
    const QString hdn150 = standaard(axBestand(150));
    fHuidigeHDNVersie = 150;
    const QString arrangementId = aBerekening.ArrangementId.getValue();
    if (arrangementId.isEmpty() || !fProducten.arrangement)
        return hdn150;
    const std::shared_ptr<ArrangementBlackboxT> arrangement = fProducten.arrangement(arrangementId);
    if (!arrangement)
        return hdn150;
    const std::shared_ptr<BlackboxMaatschappijT> geldgever = fProducten.maatschappij(arrangement->LeningMaatschappijID);
    if (!geldgever)
        return hdn150;
    std::shared_ptr<BlackboxMaatschappijT> eigenaar = arrangement->maatschappij;
    if (!eigenaar)
        eigenaar = fProducten.maatschappij(arrangement->MaatschappijGUID);

    const int versie = geldgever->HDNversie;
    fHuidigeHDNVersie = versie;
    if (const auto eigen = specifiek(QString::number(versie), eigenaar ? eigenaar->HDNcode : QString(),
                                     QStringLiteral("-AX-BR.xml")))
        return *eigen;
    if (bevat(kAXVersies, versie))
        return standaard(axBestand(versie));
    if (versie == 40)
        return standaard(axBestand(70));
    return hdn150;
}

QString HDNObjectT::GetLXDefinitionFile(const HypotheekBerekeningItemDataT &, const GemengdeVerzekeringDataT *aGemengdeVerzekering,
                                        bool aRisicoAanvraag, const RisicoVerzekeringDataT *aRisicoVerzekering)
{
    zorgVoorDefinities();
    QString product;
    if (aRisicoAanvraag && aRisicoVerzekering)
        product = aRisicoVerzekering->Product.getValue();
    else if (!aRisicoAanvraag && aGemengdeVerzekering)
        product = aGemengdeVerzekering->Product.getValue();

    const std::optional<QString> verzekeraarCode =
        product.isEmpty() || !fProducten.verzekeraarHDNCode ? std::nullopt : fProducten.verzekeraarHDNCode(product);
    if (!verzekeraarCode) {
        // The general file is written from the newest version.
        fHuidigeHDNVersie = 150;
        return standaard(QStringLiteral("HDN-LX-BR.xml"));
    }

    // A product module without its record in table Verzekering has no HDN
    // version or number: the newest standard file serves it.
    const std::unique_ptr<VerzekeringInfoBBT> info =
        fProducten.verzekeringInfo ? fProducten.verzekeringInfo(product) : nullptr;
    if (!info) {
        fHuidigeHDNVersie = 150;
        return standaard(lxBestand(150));
    }
    const QString code = *verzekeraarCode == QLatin1String("0") ? info->HDNLXNummer : *verzekeraarCode;
    const int versie = info->HDNLXVersie == -1 ? 150 : info->HDNLXVersie;
    fHuidigeHDNVersie = versie;
    if (const auto eigen = specifiek(QString::number(versie), code, QStringLiteral("-LX-BR.xml")))
        return *eigen;
    return standaard(lxBestand(bevat(kLXVersies, versie) ? versie : 150));
}

std::optional<QString> HDNObjectT::GetTXDefinitionFile(const QString &aTaxateurNummer, int aTaxateurVersie)
{
    zorgVoorDefinities();
    // The number goes into the file name as a whole number, so leading zeros
    // drop; anything else is refused before it can name a file.
    static const QRegularExpression cijfers(QStringLiteral("^[0-9]{1,9}$"));
    const QString nummer = aTaxateurNummer.trimmed();
    if (!cijfers.match(nummer).hasMatch()) {
        Fout(QStringLiteral("Het taxateurnummer \"%1\" is geen geheel getal; de taxatieaanvraag kan niet worden gemaakt.")
                 .arg(aTaxateurNummer));
        return std::nullopt;
    }
    const QString eigen = ZoekHDNBestand(
        fDefinitieMap, QStringLiteral("HDN%1%2-TX-BR.xml").arg(aTaxateurVersie).arg(nummer.toInt()));
    if (!eigen.isEmpty())
        return eigen;
    return standaard(aTaxateurVersie == 70 ? QStringLiteral("HDN70-TX-BR.xml") : QStringLiteral("HDN80-TX-BR.xml"));
}

int HDNObjectT::GetHDNVersie(const HypotheekBerekeningItemDataT &aBerekening)
{
    const QString arrangementId = aBerekening.ArrangementId.getValue();
    if (arrangementId.isEmpty() || !fProducten.arrangement)
        return 1;
    const std::shared_ptr<ArrangementBlackboxT> arrangement = fProducten.arrangement(arrangementId);
    if (!arrangement)
        return 1;
    const std::shared_ptr<BlackboxMaatschappijT> geldgever = fProducten.maatschappij(arrangement->LeningMaatschappijID);
    return geldgever ? geldgever->HDNversie : 1;
}

// ---- preparing a message ---------------------------------------------------------


void HDNObjectT::leeg()
{
    fHeader.reset();
    fTussenPersoon.reset();
    fLening.reset();
    fTaxatie.reset();
    for (auto &lijst : fLijsten)
        lijst.clear();
    fDossier = nullptr;
    fBerekening = nullptr;
    fHuidigeSituatie = nullptr;
    fAanvraagVolgNrVeld = nullptr;
    fHDNHeader.reset();
    fArrangement.reset();
    fGeldverstrekker.reset();
    fBevindingen.clear();
    fDefinitieBestand.clear();
}

std::optional<QString> HDNObjectT::kiesDefinitie(const HDNBerichtOptiesT &anOpties,
                                                 HypotheekBerekeningItemDataT &aBerekening)
{
    switch (anOpties.Soort()) {
    case HDNBerichtSoortT::LX:
        return GetLXDefinitionFile(aBerekening, anOpties.aGemengdeVerzekering, anOpties.aRisicoAanvraag,
                                   anOpties.aRisicoVerzekering);
    case HDNBerichtSoortT::TX:
        return GetTXDefinitionFile(anOpties.aTaxateurNummer, anOpties.aTaxateurVersie);
    case HDNBerichtSoortT::AX:
        break;
    }
    return GetAXDefinitionFile(aBerekening);
}

bool HDNObjectT::PrepareMessage(const HDNBerichtOptiesT &anOpties)
{
    if (fBezig) {
        Fout(QStringLiteral("Er wordt al een HDN-bericht voorbereid; wacht tot dat klaar is."));
        return false;
    }
    // Free again however this preparation ends.
    const QScopedValueRollback<bool> bezig(fBezig, true);
    // A failed preparation must not leave the previous message, possibly of
    // another dossier, behind as if it were this one.
    leeg();

    const auto weiger = [this](const QString &aTekst) {
        fBevindingen.append({aTekst});
        Fout(aTekst);
        return false;
    };
    if (!anOpties.aDossier)
        return weiger(QStringLiteral("Er is geen dossier om een HDN-bericht van te maken."));
    HypotheekBerekeningItemDataT *berekening = anOpties.aDossier->getHypotheekBerekening();
    if (!berekening)
        return weiger(QStringLiteral("Het dossier heeft geen berekening om een HDN-bericht van te maken."));
    const bool heeftPolis = anOpties.aRisicoAanvraag ? anOpties.aRisicoVerzekering != nullptr
                                                     : anOpties.aGemengdeVerzekering != nullptr;
    if (anOpties.aLevenAanvraag && !heeftPolis)
        return weiger(QStringLiteral("Voor de levensverzekeringsaanvraag is geen verzekering gekozen."));

    const std::optional<QString> pad = kiesDefinitie(anOpties, *berekening);
    if (!pad) {
        fBevindingen.append({QStringLiteral("De HDN-definitie van het bericht kon niet worden gekozen.")});
        return false;
    }
    hdnxmlT xml(fKantoorId, fOnFout);
    const std::unique_ptr<BusinessruleObjectT> definitie = LaadBusinessrules(xml, *pad, anOpties.Soort());
    if (!definitie) {
        fBevindingen.append({QStringLiteral("De HDN-definitie \"%1\" kon niet worden geladen.").arg(*pad)});
        return false;
    }
    FillEntities(*definitie, anOpties);
    // Filling starts from empty lists: the file is kept after it.
    fDefinitieBestand = *pad;
    fBerichtSoort = anOpties.Soort();
    return true;
}

// ---- the lists -------------------------------------------------------------------

std::vector<std::unique_ptr<HDNEntiteitT>> &HDNObjectT::lijst(HDNBerichtLijstT aLijst)
{
    return fLijsten[std::size_t(aLijst)];
}

const std::vector<std::unique_ptr<HDNEntiteitT>> &HDNObjectT::lijst(HDNBerichtLijstT aLijst) const
{
    return fLijsten[std::size_t(aLijst)];
}

int HDNObjectT::getBRCount(HDNBerichtLijstT aLijst) const
{
    return int(lijst(aLijst).size());
}

HDNEntiteitT &HDNObjectT::getBR(HDNBerichtLijstT aLijst, int anInteger) const
{
    const auto &items = lijst(aLijst);
    if (anInteger < 0 || anInteger >= int(items.size()))
        throw EHDNIndexFout(QStringLiteral("Geen occurrence %1 in een lijst van %2.").arg(anInteger).arg(items.size()));
    return *items[std::size_t(anInteger)];
}

void HDNObjectT::setBR(HDNBerichtLijstT aLijst, int anInteger, std::unique_ptr<HDNEntiteitT> Value)
{
    auto &items = lijst(aLijst);
    if (anInteger < 0 || anInteger > int(items.size()))
        throw EHDNIndexFout(QStringLiteral("Geen plaats %1 in een lijst van %2.").arg(anInteger).arg(items.size()));
    if (anInteger == int(items.size()))
        items.push_back(std::move(Value));
    else
        items[std::size_t(anInteger)] = std::move(Value);
}

// ---- the wizard's object ---------------------------------------------------------

void InstalleerAdviceHDNObject()
{
    SetAdviceHDNObjectFabriek([](const AdviceHDNObjectOmgevingT &anOmgeving) -> std::unique_ptr<AdviceHDNObjectT> {
        auto object = std::make_unique<HDNObjectT>(QString(), anOmgeving.onFout);
        object->setDossierBron(anOmgeving.dossier);
        return object;
    });
}
