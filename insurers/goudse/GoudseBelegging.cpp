#include "insurers/goudse/GoudseBelegging.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "insurers/goudse/GoudseBelKarakterAbi.h"
#include "insurers/goudse/GoudseTypen.h"
#include "insurers/goudse/Risicoprofiel.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/calculationservice/SoapKlant.h"
#include "products/controller/BlackboxController.h"

#include <QFileInfo>

namespace {

// The profile library, shared by every instance and kept until exit.
RekenBibliotheekT &belKarakterBibliotheek()
{
    static RekenBibliotheekT theBibliotheek;
    return theBibliotheek;
}

QString belKarakterAanroep(GoudseBeleggingsKarakterT anIngang, const QString &aVerzoek)
{
    std::vector<TarvoUtf16> buffer(65536);
    for (int poging = 0; poging < 2; ++poging) {
        int32_t lengte = 0;
        const int32_t r = anIngang(reinterpret_cast<const TarvoUtf16 *>(aVerzoek.utf16()), buffer.data(),
                                   int32_t(buffer.size()), &lengte);
        if (r == TARVO_ANTWOORD_GEREED && lengte >= 0 && std::size_t(lengte) < buffer.size())
            return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer.data()), lengte);
        if (r != TARVO_ANTWOORD_TE_LANG || lengte <= 0)
            break;
        // Asked again once at the size it needs, never cut off.
        buffer.assign(std::size_t(lengte) + 1, 0);
    }
    return QString();
}

} // namespace

TGoudseBelegging::TGoudseBelegging(ProductDb &aDb) : BeleggingBlackboxT(aDb)
{
    RekenBibliotheekT &bib = belKarakterBibliotheek();
    if (bib.geladen())
        return;
    const QString map = PlatformPathsT::withDelimiter(PlatformPathsT::programFolder());
    const QString pad = map + QLatin1String(kBestand);
    if (!QFileInfo::exists(pad))
        throw ETarvoError(QStringLiteral("Het bestand \"GoudseBelKarakter.dll\" kan niet worden gevonden.\rGezocht wordt in: ")
                          + map);
    if (!bib.laad(pad, {"BeleggingsKarakter"})) {
        if (!bib.ontbrekendeIngang().isEmpty())
            throw ETarvoError(QStringLiteral("De procedure BeleggingsKarakter kan niet worden geladen.\rHet bestand "
                                             "\"GoudseBelKarakter.dll\" in ")
                              + map + QStringLiteral(" is mogelijk corrupt of beschadigd."));
        throw ETarvoError(QStringLiteral("Het bestand \"GoudseBelKarakter.dll\" kan niet worden geladen."));
    }
}

int TGoudseBelegging::bepaalBeleggingsKarakter(const QString &anAntwoordenIn, QString &anAntwoordenUit)
{
    namespace p = goudse::profiel;
    const p::RisicoprofielT verzoek = p::RisicoprofielT::nieuw();
    const p::VragenT vragen = verzoek.Vragen();
    for (int i = 0; i < kAantalVragen; ++i)
        vragen.Add().Antwoord().setId(0);
    QString antwoorden = anAntwoordenIn.isEmpty() ? QStringLiteral("1;").repeated(kAantalVragen) : anAntwoordenIn;
    // One digit and its separator per question.
    for (int i = 0; !antwoorden.isEmpty() && i < vragen.Count(); ++i) {
        bool ok = false;
        const int id = antwoorden.left(1).toInt(&ok);
        if (ok)
            vragen.Item(i).Antwoord().setId(id);
        antwoorden.remove(0, 2);
    }
    const auto ingang = belKarakterBibliotheek().functie<GoudseBeleggingsKarakterT>("BeleggingsKarakter");
    const QString tekst = ingang ? belKarakterAanroep(ingang, verzoek.markup()) : QString();
    const std::optional<p::RisicoprofielT> antwoord = p::RisicoprofielT::lees(tekst);
    if (!antwoord || antwoord->Resultaat() != QLatin1String("OK")) {
        ProfielFonds.clear();
        return 0;
    }
    anAntwoordenUit.clear();
    const p::VragenT uitVragen = antwoord->Vragen();
    for (int i = 0; i < uitVragen.Count(); ++i)
        anAntwoordenUit += QString::number(uitVragen.Item(i).Antwoord().Id()) + QLatin1Char(';');
    const p::FondsenT fondsen = antwoord->FondsVerdeling().Fondsen();
    for (int i = 0; i < fondsen.Count(); ++i) {
        const p::FondsT f = fondsen.Item(i);
        if (BlackBoxFondsT *fonds = FondsController.ZoekOpNaam(f.Naam())) {
            fonds->Deelname = f.Participatie();
            ProfielFonds = f.Naam();
        }
    }
    return 1;
}

int TGoudseBelegging::BepaalBeleggingsKarakter(const QStringList &anAntwoordenIn, QStringList &anAntwoordenUit)
{
    QString in = anAntwoordenIn.size() == 1 ? anAntwoordenIn.front() : anAntwoordenIn.join(QLatin1Char(';'));
    if (anAntwoordenIn.size() > 1)
        in += QLatin1Char(';');
    QString uit = anAntwoordenUit.join(QLatin1Char(';'));
    const int r = bepaalBeleggingsKarakter(in, uit);
    if (r == 1)
        anAntwoordenUit = uit.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return r;
}

int TGoudseBelegging::Bereken()
{
    namespace br = goudse::beleggingsrekening;
    foutmelding.clear();
    goudse::codec::RecordT in(br::kProjectieInvoer);
    const QDate eind = QDateFromDate(AddMonths(LooptijdMaanden, DatumAanvang));
    in.zet("einddatum", eind);
    in.zet("ingangsdatum", QDateFromDate(DatumAanvang));
    in.zet("einddatumPeriodiekeInleg", eind);
    in.zet("eersteInleg", EersteInleg);
    in.zet("zelfgekozenRendementspercentage", ZelfgekozenRendement);
    const double deler = InlegTermijn == 3 ? 3 : InlegTermijn == 4 ? 6 : InlegTermijn == 5 ? 12 : 1;
    in.zet("periodiekeInleg", InlegPerTermijn / deler);
    // Only the first fund with a share is sent.
    QString fondsNaam;
    double deelname = 0;
    for (const BlackBoxFondsT &f : FondsController.fondsen())
        if (f.Deelname > 0) {
            fondsNaam = f.Naam;
            deelname = f.Deelname;
            break;
        }
    in.voegToe("fondsen").zet("percentageDeelname", deelname).zet("fondsnaam", fondsNaam);
    for (const TStortEnOnttrek &s : Stortingen) {
        if (s.GeenOnttrekking)
            in.voegToe("aanvullendeStortingen").zet("stortingDatum", QDateFromDate(s.Begindatum)).zet("storting", s.Bedrag);
        else
            in.voegToe("tussentijdseOpnames").zet("opnameDatum", QDateFromDate(s.Begindatum)).zet("opname", std::abs(s.Bedrag));
    }
    std::optional<goudse::codec::RecordT> uit;
    try {
        uit = goudse::roepAan(goudse::kBeleggingsRekeningDienst, in);
    } catch (const soap::SoapFoutT &e) {
        foutmelding = QStringLiteral("De projectie van De Goudse kon niet worden gemaakt.\r") + e.tekst();
        return 1;
    }
    BlackBoxFondsT *fonds = FondsController.ZoekOpNaam(fondsNaam);
    const std::vector<goudse::codec::RecordT> &prognoses = uit->lijst("prognoses");
    // The four prognoses by position: historical, pessimistic, standard,
    // chosen; the per-fund results only when the fund is known.
    for (std::size_t i = 0; i < prognoses.size() && i < 4; ++i) {
        const double waarde = prognoses[i].getal("waarde");
        const double netto = prognoses[i].getal("nettoRendement");
        if (i == 3)
            EindkapitaalKeuze = waarde;
        if (!fonds)
            continue;
        switch (i) {
        case 0:
            fonds->FondsRendement[BlackBoxFondsT::Historisch].SetNettoRendement(netto);
            fonds->FondsRendement[BlackBoxFondsT::Historisch].SetBrutoRendement(fonds->GetHistorischRendement());
            fonds->KapitaalGemiddeld = fonds->KapitaalGemiddeld2 = waarde;
            break;
        case 1:
            fonds->FondsRendement[BlackBoxFondsT::Pessimistisch].SetNettoRendement(netto);
            fonds->KapitaalPessimistisch = waarde;
            break;
        case 2:
            fonds->FondsRendement[BlackBoxFondsT::Standaard4].SetNettoRendement(netto);
            fonds->FondsRendement[BlackBoxFondsT::Standaard4].SetBrutoRendement(4);
            fonds->KapitaalStandaard = fonds->KapitaalStandaard2 = waarde;
            break;
        default:
            fonds->FondsRendement[BlackBoxFondsT::Keuze].SetNettoRendement(netto);
            fonds->FondsRendement[BlackBoxFondsT::Keuze].SetBrutoRendement(ZelfgekozenRendement);
            fonds->KapitaalKeuze = waarde;
            break;
        }
    }
    JaarResultaten.clear();
    const std::vector<goudse::codec::RecordT> &verloop = uit->lijst("verloopOverzicht");
    for (int i = 0; i <= LooptijdMaanden / 12; ++i) {
        BlackBoxJaarResultaatBeleggingT j;
        j.Jaar = i;
        if (i > 0 && std::size_t(i - 1) < verloop.size())
            j.Waarde = verloop[std::size_t(i - 1)].getal("waarde");
        JaarResultaten.push_back(j);
    }
    return 0;
}

void TGoudseBelegging::ontlaadBibliotheek()
{
    belKarakterBibliotheek().ontlaad();
}

void registreerGoudseBelegging(BlackboxControllerT &aController)
{
    aController.registreerBelegging(TGoudseBelegging::Code(),
                                    [](ProductDb &aDb) { return std::make_unique<TGoudseBelegging>(aDb); });
}
