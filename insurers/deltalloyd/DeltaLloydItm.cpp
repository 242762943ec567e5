#include "insurers/deltalloyd/DeltaLloydItm.h"

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/deltalloyd/ItmBibliotheek.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/KantoorBron.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kItmFamilie = QStringLiteral("Delta Lloyd ITM");
const QString kItmPartij = QStringLiteral("Delta Lloyd");

constexpr DeltaLloydItmRijT kDeltaLloydItmRijen[] = {
    {.module = {"DLCP", "Delta Lloyd CombiPlus", "Delta Lloyd Verzekeringen", 259, 1},
     .soort = DeltaLloydSoortT::CombiPlus},
    {.module = {"DLFVP", "Delta Lloyd FinancieelVrijheidsPlan", "Delta Lloyd Verzekeringen", 259, 1},
     .soort = DeltaLloydSoortT::FinancieelVrijheidsPlan},
    {.module = {"DLORV", "Delta Lloyd Overlijdensrisicoverzekering (Bruto)", "Delta Lloyd Verzekeringen", 259, 4},
     .soort = DeltaLloydSoortT::Risico},
};

constexpr DekkingRijT kItmDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

const char *itmAanmaakTekst(DeltaLloydSoortT aSoort)
{
    switch (aSoort) {
    case DeltaLloydSoortT::CombiPlus: return "Delta Lloyd CombiPlus created";
    case DeltaLloydSoortT::Risico: return "Delta Lloyd Overlijdensrisicoverzekering created";
    default: return "Delta Lloyd FinancieelVrijheidsPlan created";
    }
}

// A name that stays one folder inside the documents folder.
bool itmGewoneNaam(const QString &aNaam)
{
    return !aNaam.isEmpty() && aNaam != QLatin1String(".") && aNaam != QLatin1String("..")
        && !aNaam.contains(QLatin1Char('/')) && !aNaam.contains(QLatin1Char('\\'));
}

} // namespace

DeltaLloydBaseBBT::DeltaLloydBaseBBT(ProductDb &aDb, const DeltaLloydItmRijT &aRij)
    : VerzekeringBlackboxT(aDb), fRij(aRij)
{
}

VerzekeringModuleInfoT DeltaLloydBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

QString DeltaLloydBaseBBT::javaTekst()
{
    return QStringLiteral("JAVA is niet, of niet goed geinstalleerd.\rHierdoor kunnen berekeningen voor Delta Lloyd "
                          "niet worden gemaakt.\rGa naar https://www.java.com/nl/download/ om de JAVA Runtime "
                          "Environment (JRE) gratis te downloaden en installeren.");
}

QString &DeltaLloydBaseBBT::documentenMap()
{
    static QString theMap;
    return theMap;
}

void DeltaLloydBaseBBT::Create()
{
    VerzekeringBlackboxT::Create();
    InfoT &i = info();
    i.infoTermijnen = {1, 3, 4, 5};
    const std::span<const DekkingRijT> dekkingen(kItmDekkingen);
    i.infoRisicoDekkingen = dekkingNamen(fRij.soort == DeltaLloydSoortT::Risico ? dekkingen : dekkingen.first(1));
    if (fRij.soort == DeltaLloydSoortT::Risico)
        i.PremievrijstellingKeuze = 0;
    BlackboxLog(QLatin1String(itmAanmaakTekst(fRij.soort)));
}

void DeltaLloydBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

std::unique_ptr<BlackBoxRisicoDekkingT> DeltaLloydBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    const std::span<const DekkingRijT> dekkingen(kItmDekkingen);
    return risicoDekking(fRij.soort == DeltaLloydSoortT::Risico ? dekkingen : dekkingen.first(1), aNaam);
}

bool DeltaLloydBaseBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return fRij.soort == DeltaLloydSoortT::Risico;
}

bool DeltaLloydBaseBBT::BedragenGelijkHouden(const QString &) const
{
    return fRij.soort == DeltaLloydSoortT::Risico;
}

bool DeltaLloydBaseBBT::laad()
{
    if (fBibliotheek.geladen())
        return true;
    try {
        if (!JavaGevonden) {
            Java = ZoekJavaRuntime();
            JavaGevonden = Java.gevonden;
        }
        if (!JavaGevonden) {
            foutmelding = javaTekst();
            return false;
        }
        if (!InstallatieGevonden) {
            // An installed program's folder may be read-only: the box then
            // runs from a copy in the user's data folder.
            InstallatieMap = DeltaLloydInstallatieT::werkMap(
                GetModuleMap(), PlatformPathsT::userDataFolder() + QStringLiteral("componenten/"), Java);
            InstallatieGevonden = !InstallatieMap.isEmpty();
        }
        if (!InstallatieGevonden) {
            foutmelding = nietCompleetTekst();
            return false;
        }
        // The library finds its engine by its own location; the current
        // folder is left alone.
        const QString pad = DeltaLloydInstallatieT::bibliotheek(InstallatieMap);
        if (!fBibliotheek.laad(pad, {TARVO_ITM_EXECUTE})) {
            foutmelding = NietBenaderdTekst(pad, kItmPartij);
            MeldLaadFout(foutmelding, fBibliotheek.reden());
            return false;
        }
        try {
            ItmVersie = FileVersionInfoRetrieverT(pad).getFileVersionText();
        } catch (const EVersionInfoError &) {
            // A library without version information keeps an empty version.
            ItmVersie.clear();
        }
        return true;
    } catch (const std::exception &) {
        foutmelding = QStringLiteral("Onbekende fout");
        return false;
    }
}

ItmVerzoekT DeltaLloydBaseBBT::verzoek(bool aDocumenten)
{
    ItmVerzoekT v;
    v.soort = fRij.soort;
    v.documenten = aDocumenten;
    v.offerteId = OfferteId;
    if (const std::optional<KantoorGegevensT> kantoor = GetKantoorBron()->kantoor()) {
        v.kantoorNaam = kantoor->bedrijfsnaam;
        const QString gebruiker = EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam().toUpper();
        for (const KantoorGebruikerT &g : kantoor->gebruikers)
            if (g.inlognaam.toUpper() == gebruiker) {
                v.gebruikerNaam = g.naam;
                break;
            }
        if (v.gebruikerNaam.isEmpty() && !kantoor->gebruikers.empty())
            v.gebruikerNaam = kantoor->gebruikers.front().naam;
    }
    for (const BlackBoxFondsT &f : GetFondsController().fondsen())
        if (f.Deelname > 0)
            v.fondsen.push_back({f.GUID, f.Deelname});
    return v;
}

std::optional<QString> DeltaLloydBaseBBT::voerUit(const QStringList &aRegels, int &aResultaat)
{
    const auto execute = fBibliotheek.functie<TarvoItmExecute>(TARVO_ITM_EXECUTE);
    const QByteArray verzoek = NaarAnsi(aRegels.join(QStringLiteral("\r\n")));
    UitwisselLogT::schrijf(QStringLiteral("DeltaLloydITMin.xml"), verzoek);
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(TARVO_ITM_BUFFER, [&](char *aBuffer, int aCapaciteit, int *aLengte) {
            return execute(verzoek.constData(), aBuffer, aCapaciteit, aLengte);
        });
    aResultaat = antwoord.code;
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang) {
        foutmelding = AntwoordTeLangTekst(kItmPartij, TARVO_ITM_BUFFER);
        return std::nullopt;
    }
    if (!antwoord.gereed()) {
        foutmelding = GeenAntwoordTekst(kItmPartij);
        return std::nullopt;
    }
    UitwisselLogT::schrijfTekst(QStringLiteral("DeltaLloydITMuit.xml"), antwoord.tekst);
    return antwoord.tekst;
}

int DeltaLloydBaseBBT::berekenViaBox()
{
    int uitkomst = 1;
    VerzoekRegels = ItmVerzoekRegels(invoer(), verzoek(false));
    AntwoordRegels.clear();
    AntwoordPremie = 0;
    AntwoordStatus = -1;
    AntwoordFout.clear();
    int resultaat = 0;
    const std::optional<QString> tekst = voerUit(VerzoekRegels, resultaat);
    if (tekst) {
        const ItmAntwoordT antwoord = LeesItmAntwoord(*tekst);
        AntwoordRegels = antwoord.regels;
        AntwoordPremie = antwoord.premie.value_or(0);
        AntwoordStatus = antwoord.status;
        AntwoordFout = antwoord.fout;
        // The value overview, numbered as policy years in answer order.
        int jaar = 0;
        for (double w : antwoord.waarden) {
            BlackBoxJaarResultaatT r;
            r.Jaar = ++jaar;
            r.KapitaalKeuze = w;
            uitvoerJaarResultaten().push_back(r);
        }
        if (antwoord.status != 0) {
            foutmelding = antwoord.fout.isEmpty() ? QStringLiteral("BB geeft onbekende foutmelding.") : antwoord.fout;
        } else if (!antwoord.premie) {
            // A status 0 without a premium is no result.
            foutmelding = OntbrekendAntwoordTekst(kItmPartij, QStringLiteral("res.alg.premie"));
        } else {
            uitkomst = 0;
            uitvoerDirect().uitvoerPremie = AntwoordPremie;
        }
    }
    if (uitkomst == 0 && DocumentenGewenst) {
        uitkomst = 1;
        ItmVerzoekT v = verzoek(true);
        v.moment = ItmMoment(Now());
        QString basis = documentenMap();
        if (basis.isEmpty())
            basis = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (itmGewoneNaam(OfferteId) && !basis.isEmpty()) {
            v.printMap = PlatformPathsT::withDelimiter(QDir(basis).filePath(OfferteId));
            int docResultaat = 0;
            if (QDir().mkpath(v.printMap)) {
                const std::optional<QString> docs = voerUit(ItmVerzoekRegels(invoer(), v), docResultaat);
                if (docs && LeesItmAntwoord(*docs).status == 0)
                    uitkomst = 0;
            }
        }
        if (uitkomst != 0)
            foutmelding = QStringLiteral("Fout in aanmaken documenten.");
    }
    return uitkomst;
}

int DeltaLloydBaseBBT::berekenPremie()
{
    foutmelding.clear();
    const InvoerT &in = invoer();
    if (fRij.soort == DeltaLloydSoortT::Risico && (in.invoerPremieSoort == 1 || VanuitRisicoPagina))
        return weiger(brutoTekst());
    if (fRij.soort == DeltaLloydSoortT::CombiPlus && in.invoerClientVerzekerd && in.invoerPartnerVerzekerd
        && in.invoerClientBedrag == in.invoerPartnerBedrag && in.invoerPartnerBedrag > 0)
        set(&InvoerT::invoerPartnerBedrag, in.invoerPartnerBedrag - 1);

    uitvoerDirect().uitvoerPremie = 0;
    if (!laad()) {
        if (foutmelding.isEmpty())
            foutmelding = QStringLiteral("Kan de BB niet laden.");
        return 1;
    }
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(kItmFamilie);
    if (!slot)
        return weiger(BezigTekst(kItmFamilie));
    int uitkomst = 1;
    try {
        uitkomst = berekenViaBox();
    } catch (const std::exception &) {
        foutmelding = QStringLiteral("Fout in uitvoering berekening.");
        uitkomst = 1;
    }
    UitvoerT &uit = uitvoerDirect();
    uit.uitvoerKapitaal = in.invoerKapitaal;
    uit.uitvoerPremieWissel = in.invoerPremieWissel;
    uit.uitvoerHoogLaagVerhouding = in.invoerHoogLaagVerhouding;
    uit.uitvoerAanvangsStorting = in.invoerAanvangsStortingZonderInbreng;
    setVersie(ItmVersie);
    return uitkomst;
}

void registreerDeltaLloydItmFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<DeltaLloydBaseBBT>(aRegistry, kDeltaLloydItmRijen);
}
