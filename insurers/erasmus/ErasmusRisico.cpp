#include "insurers/erasmus/ErasmusRisico.h"

#include "core/base/ProgramFormat.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"
#include "insurers/ModuleRij.h"
#include "insurers/SubmapBibliotheek.h"
#include "insurers/erasmus/EolAbi.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/ComponentTekst.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>

namespace {

constexpr ModuleRijT kErasmusRij = {"ERMORV", "Erasmus Leven Risico Plan (OUD)", "Algemeen", 371, 4};
constexpr ModuleRijT kErasmusWsRij = {"ERMORVWS", "Erasmus Leven Risico Plan", "Algemeen", 6, 4};

constexpr DekkingRijT kErasmusDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

// The party the load failure names.
const QString kErasmusVoor = QStringLiteral("Erasmus Leven");

} // namespace

void ErasmusRisicoBaseBBT::Create()
{
    ErasmusBaseBBT::Create();
    info().infoRisicoDekkingen = dekkingNamen(kErasmusDekkingen);
    info().infoTermijnen = {1, 3, 4, 5};
}

std::unique_ptr<BlackBoxRisicoDekkingT> ErasmusRisicoBaseBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kErasmusDekkingen, aNaam);
}

int ErasmusRisicoBaseBBT::leesAntwoord(const QString &anAntwoord, const QString &aComponent)
{
    const std::optional<QString> status = erasmus::element(anAntwoord, QStringLiteral("status"));
    if (!status)
        return weiger(OntbrekendAntwoordTekst(aComponent, QStringLiteral("status")));
    if (status->trimmed().toUpper() != QLatin1String("TRUE")) {
        uitvoerDirect().uitvoerPremie = 0;
        const QString melding = erasmus::element(anAntwoord, QStringLiteral("statusmelding")).value_or(QString());
        return weiger(melding.isEmpty() ? OntbrekendAntwoordTekst(aComponent, QStringLiteral("statusmelding")) : melding);
    }
    const std::optional<QString> einddatum = erasmus::element(anAntwoord, QStringLiteral("einddatum"));
    const std::optional<int> maanden =
        einddatum ? erasmus::premieMaanden(invoer().invoerAanvangstDatum, *einddatum) : std::nullopt;
    if (!maanden)
        return weiger(QStringLiteral("De einddatum van de premiebetaling in het antwoord van %1 is onleesbaar: \"%2\".")
                          .arg(aComponent, einddatum.value_or(QString())));
    const std::optional<QString> premie = erasmus::element(anAntwoord, QStringLiteral("premiebedrag"));
    if (!premie)
        return weiger(OntbrekendAntwoordTekst(aComponent, QStringLiteral("premiebedrag")));
    set(&InvoerT::invoerMaandenLooptijdPremieBetalen, *maanden);
    uitvoerDirect().uitvoerPremie = ProgramFormatT::leesGetalOf0(*premie);
    return 0;
}

VerzekeringModuleInfoT ErasmusRisicoBBT::klasseInfo()
{
    return ::moduleInfo(kErasmusRij);
}

VerzekeringModuleInfoT ErasmusRisicoBBT::moduleInfo() const
{
    return klasseInfo();
}

int ErasmusRisicoBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    if (!laadUitSubmap(fBibliotheek, {TUtility::GetApplicationFolder(), PlatformPathsT::programFolder()},
                       QStringLiteral("Erasmus"), QLatin1String(kBestand), {EOL_BEREKEN_XML}, kErasmusVoor,
                       foutmelding))
        return 1;
    const QString fout = erasmus::controleer(invoer());
    if (!fout.isEmpty())
        return weiger(fout);
    const std::vector<TarvoUtf16> document = NaarUtf16(erasmus::risicoInvoer(invoer()));
    const auto bereken = fBibliotheek.functie<EolBerekenXmlT>(EOL_BEREKEN_XML);
    const ComponentAntwoordT antwoord =
        LeesUtf16Antwoord(kAntwoordCapaciteit, [&](TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte) {
            int32_t lengte = 0;
            const int32_t r = bereken(aBuffer, aCapaciteit, &lengte, document.data());
            *aLengte = lengte;
            return int(r);
        });
    const QString component = QLatin1String(kBestand);
    if (antwoord.status == ComponentAntwoordT::StatusT::TeLang)
        return weiger(AntwoordTeLangTekst(component, kAntwoordCapaciteit));
    if (!antwoord.gereed() || antwoord.tekst.trimmed().isEmpty())
        return weiger(GeenAntwoordTekst(component));
    return leesAntwoord(antwoord.tekst, component);
}

VerzekeringModuleInfoT ErasmusRisicoWSBBT::klasseInfo()
{
    return ::moduleInfo(kErasmusWsRij);
}

VerzekeringModuleInfoT ErasmusRisicoWSBBT::moduleInfo() const
{
    return klasseInfo();
}

int ErasmusRisicoWSBBT::berekenPremie()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerPremie = 0;
    const QString fout = erasmus::controleer(invoer());
    if (!fout.isEmpty())
        return weiger(fout);
    TKPRTekstRequest verzoek = kprErasmusORV();
    verzoek.XMLInvoer = erasmus::risicoInvoer(invoer());
    TKPRResultaat resultaat = ExecuteKPRRequest(verzoek);
    if (!resultaat.Success())
        return weiger(resultaat.Message());
    if (resultaat.ErrorCount() >= 1)
        return weiger(resultaat.FirstError());
    const std::optional<QDomDocument> doc = resultaat.AsXML();
    if (!resultaat.Success())
        return weiger(resultaat.Message());
    const QString component = QStringLiteral("de webservice");
    if (!doc)
        return weiger(GeenAntwoordTekst(component));
    if (leesAntwoord(doc->toString(-1), component) != 0)
        return 1;
    if (!(uitvoer().uitvoerKapitaal > 0) && !(uitvoer().uitvoerPremie > 0))
        return weiger(QStringLiteral("De berekende premie of koopsom is niet positief"));
    return 0;
}

void registreerErasmusFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<ErasmusRisicoBBT>();
    aRegistry.registreer<ErasmusRisicoWSBBT>();
}
