#include "insurers/aegon/AegonUvlWs.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/Rookgedrag.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/KPRAegon.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <cmath>

namespace {

constexpr AegonUvlRijT kUvlRijen[] = {
    {.aegon = {.module = {"AEGSPR", "AEGON SpaarHypotheek Verzekering", "Aegon Verzekeringen", 128, 2},
               .dekkingen = nummers({3}),
               .posities = nummers({7, 8, 9, 21})},
     .product = AegonUvlProductT::SPAAR,
     .bedragenGelijk = true},
    {.aegon = {.module = {"AEGVBWHYP", "AEGON Verzekeren en Beleggen Wonen", "Aegon Verzekeringen", 128, 1},
               .dekkingen = nummers({2}),
               .posities = nummers({7, 8, 9})},
     .product = AegonUvlProductT::VERZEKERENBELEGGENWONEN},
    {.aegon = {.module = {"AEGOVRWS", "AEGON risicoverzekering", "Aegon Verzekeringen", 128, 4},
               .dekkingen = nummers({3, 4, 5}),
               .posities = nummers({7, 8, 11, 21})},
     .product = AegonUvlProductT::ORV,
     .bedragenGelijk = true},
};

const QString kUvlKanNiet = QStringLiteral("Kan de berekening niet uitvoeren!");

QString isoDatumTekst(TDateTime aDatum)
{
    return QDateFromDate(aDatum).toString(QStringLiteral("yyyy-MM-dd"));
}

// "0.##" with a decimal point.
QString percentageTekst(double aWaarde)
{
    QString t = ProgramFormatT::puntVast(aWaarde, 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// The cover form of a cover method, for one or two insured persons.
struct VormT
{
    const char *methode;
    const char *codeEen;
    const char *codeTwee;
    const char *verloop;
};
constexpr VormT kVormen[] = {
    {"Fondswaarde bij overlijden", "024", "024", "G"},
    {"Gelijkblijvend", "040", "041", "G"},
    {"Lineair dalend", "042", "043", "LD"},
    {"Annuitair dalend", "044", "045", "AD"},
};

int termijnMaanden(int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return 3;
    case 4:
        return 6;
    case 5:
        return 12;
    default:
        return 1;
    }
}

} // namespace

const AegonUvlRijT *aegonUvlRij(const QString &aCode)
{
    for (const AegonUvlRijT &r : kUvlRijen)
        if (aCode.compare(QLatin1String(r.aegon.module.code), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

void registreerAegonUvlModules(BlackboxRegistryT &aRegistry)
{
    // "AEGSPR" and "AEGVBWHYP" stay with the library modules (see
    // registreerAegonFamilie); the term life of the service has a code of
    // its own.
    const AegonUvlRijT *r = aegonUvlRij(QStringLiteral("AEGOVRWS"));
    aRegistry.voegToe(moduleInfo(r->aegon.module),
                      [r](ProductDb &aDb) { return std::make_unique<AegonUvlBASEwsBBT>(aDb, *r); });
}

AegonUvlBASEwsBBT::AegonUvlBASEwsBBT(ProductDb &aDb, const AegonUvlRijT &aRij)
    : AegonBaseBBT(aDb, aRij.aegon), fUvlRij(aRij)
{
}

void AegonUvlBASEwsBBT::Create()
{
    AegonBaseBBT::Create();
    // The service answers no premium deposit of its own.
    info().infoPremieDepotMogelijk = false;
}

bool AegonUvlBASEwsBBT::VerzekerdeBedragenGelijk(const QString &aNaam) const
{
    return fUvlRij.bedragenGelijk || AegonBaseBBT::VerzekerdeBedragenGelijk(aNaam);
}

bool AegonUvlBASEwsBBT::BedragenGelijkHouden(const QString &aNaam) const
{
    return fUvlRij.bedragenGelijk || AegonBaseBBT::BedragenGelijkHouden(aNaam);
}

int AegonUvlBASEwsBBT::berekenKapitaal()
{
    return BerekenUVL();
}

int AegonUvlBASEwsBBT::berekenPremie()
{
    return BerekenUVL();
}

int AegonUvlBASEwsBBT::berekenPremieenpremieEenmalig()
{
    return BerekenUVL();
}

int AegonUvlBASEwsBBT::berekenPremieenpremieWissel()
{
    return BerekenUVL();
}

TDateTime AegonUvlBASEwsBBT::BepaalEinddatumPremie(int aMaanden, TDateTime aStart)
{
    set(&InvoerT::invoerMaandenLooptijdPremieBetalen, aMaanden);
    const InvoerT &in = invoer();
    const QString gelijk = QStringLiteral("Gelijkblijvend");
    const bool clientGelijk = in.invoerClientDekkingMethode == gelijk;
    const bool dalend = (in.invoerClientVerzekerd && !clientGelijk)
        || (in.invoerPartnerVerzekerd && in.invoerPartnerDekkingMethode != gelijk
            && (!in.invoerClientVerzekerd || clientGelijk));
    if (dalend) {
        int korter = 0;
        if (aMaanden >= 156)
            korter = 60;
        else if (aMaanden >= 120)
            korter = 48;
        else if (aMaanden >= 96)
            korter = 36;
        else if (aMaanden >= 60)
            korter = 24;
        set(&InvoerT::invoerMaandenLooptijdPremieBetalen, aMaanden - korter);
    }
    return AddMonths(invoer().invoerMaandenLooptijdPremieBetalen, aStart);
}

int AegonUvlBASEwsBBT::BerekenUVL()
{
    foutmelding.clear();
    uitvoerDirect().uitvoerAanvangsStorting = 0;
    uitvoerDirect().uitvoerPremieWissel = 0;
    uitvoerDirect().uitvoerPremie = 0;
    if (ControleerInvoer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));

    std::unique_ptr<TBaseKPRAEGON> verzoek = maakKPRAegonUvl(fUvlRij.product);
    verzoek->AILHeader().zetTekst("ClientID", QStringLiteral("Dravelin"));
    KPRObjectT &dossier = verzoek->Aanvraag().object("DOSSIER");
    dossier.zetTekst("FUNCTIE", QStringLiteral("13"));

    const InvoerT &in = invoer();
    const bool client = in.invoerClientVerzekerd;
    const bool partner = in.invoerPartnerVerzekerd;
    const int partnerNummer = client ? 2 : 1;
    const int aantal = int(client) + int(partner);
    const auto partij = [&](int aNummer, int aGeslacht, TDateTime aGeboorte, int aRookgedrag) {
        KPRObjectT &p = dossier.voegToe("PARTIJ");
        p.zetGeheel("VOLGNUM", aNummer);
        KPRObjectT &persoon = p.object("_AE_PERSOON");
        persoon.zetTekst("GESLACH", aGeslacht == 1 ? QStringLiteral("V") : QStringLiteral("M"));
        persoon.zetTekst("GEBDAT", isoDatumTekst(aGeboorte));
        persoon.object("GEZONDHEID").zetJaNee("ROKER", rookgedrag::rookt(aRookgedrag));
    };
    if (client)
        partij(1, in.invoerGeslachtClient, in.invoerGeboorteDatumClient, in.invoerRookgedragClient);
    if (partner)
        partij(partnerNummer, in.invoerGeslachtPartner, in.invoerGeboorteDatumPartner, in.invoerRookgedragPartner);
    KPRObjectT &tussenpersoon = dossier.voegToe("PARTIJ");
    tussenpersoon.zetGeheel("VOLGNUM", aantal + 1);
    tussenpersoon.zetTekst("RELNUM", QStringLiteral("118000"));

    KPRObjectT &contract = dossier.object("CONTRACT_LEVEN");
    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime eind = AddMonths(in.invoerMaandenLooptijd, start);
    contract.zetTekst("INGANGSDATUM", isoDatumTekst(start));
    contract.zetTekst("OFFERTEDATUM", isoDatumTekst(Today()));
    contract.zetTekst("FISCALE_INGANGSDATUM", isoDatumTekst(start));
    contract.zetTekst("EINDDATUM_DOELBEDRAG", isoDatumTekst(eind));
    contract.zetGeheel("INCASSO_VERLOOP", 1);
    contract.zetGeheel("INCASSO_VERVALMAAND", 0);
    contract.zetJaNee("KVEW", false);

    KPRObjectT &dekking = contract.voegToe("DEKKING_LEVEN");
    dekking.zetTekst("EINDDATUM", isoDatumTekst(eind));
    const double bedrag = client ? in.invoerClientBedrag : in.invoerPartnerBedrag;
    const QString methode = client ? in.invoerClientDekkingMethode : in.invoerPartnerDekkingMethode;
    dekking.zetGetal("VERZEKERD_BEDRAG", bedrag);
    dekking.zetTekst("PERCENTAGE_VERLOOP", percentageTekst(client ? in.invoerClientPercentage : in.invoerPartnerPercentage));
    dekking.zetGetal("EINDSALDO", client ? in.invoerClientBedragDaaltNaar : in.invoerPartnerBedragDaaltNaar);
    for (const VormT &v : kVormen)
        if (methode == QLatin1String(v.methode)) {
            KPRObjectT &vorm = dekking.object("DEKKING_LEVEN_VORM");
            vorm.zetTekst("CODE", QLatin1String(client && partner ? v.codeTwee : v.codeEen));
            vorm.zetTekst("VERLOOP", QLatin1String(v.verloop));
            if (methode == QLatin1String("Gelijkblijvend"))
                dekking.zetGetal("EINDSALDO", bedrag);
        }
    const auto verzekerde = [&](int aNummer) {
        KPRObjectT &v = dekking.voegToe("VERZEKERDE");
        v.zetGeheel("_AE_ROL_VOLGNUM", aNummer);
        v.zetGeheel("_AE_PARTIJ_VOLGNUM", aNummer);
    };
    if (client)
        verzekerde(1);
    if (partner)
        verzekerde(partnerNummer);

    switch (fUvlRij.product) {
    case AegonUvlProductT::ORV:
        contract.object("PRODUCT_LEVEN").zetTekst("CODE", QStringLiteral("194"));
        contract.zetGetal("DOELBEDRAG", bedrag);
        break;
    case AegonUvlProductT::SPAAR: {
        contract.object("PRODUCT_LEVEN").zetTekst("CODE", QStringLiteral("106"));
        KPRObjectT &hyp = contract.object("CONTRACT_HYPOTHEEK");
        hyp.zetGetal("HOOFDSOM", in.invoerLeningBedrag);
        hyp.zetGetal("RENTE", in.invoerHypotheekRente);
        hyp.zetGetal("DEELPERCENTAGE", 100);
        hyp.zetTekst("EXPIRATIEDATUM_RENTEVAST", isoDatumTekst(AddMonths(in.invoerRentevastMaanden, start)));
        contract.zetGetal("DOELBEDRAG", in.invoerKapitaal);
        contract.zetGetal("DOEL_PERCENTAGE", 3.0);
        break;
    }
    case AegonUvlProductT::VERZEKERENBELEGGENWONEN:
        contract.object("PRODUCT_LEVEN").zetTekst("CODE", QStringLiteral("172"));
        contract.zetGetal("DOELBEDRAG", in.invoerKapitaal);
        contract.zetGetal("DOEL_PERCENTAGE", in.invoerRendement);
        for (const BlackBoxFondsT &fonds : GetFondsController().fondsen())
            if (std::round(fonds.Deelname) != 0) {
                KPRObjectT &f = contract.voegToe("_FONDS_VERDELING");
                f.object("FONDS").zetTekst("CODE", fonds.Code);
                f.zetGetal("PERCENTAGE_PREMIE", fonds.Deelname);
                f.zetGetal("PERCENTAGE_KOOPSOM", 0);
            }
        break;
    }
    KPRObjectT &stuur = contract.object("STUUR_FACTOREN");
    stuur.zetTekst("REKENEN", QStringLiteral("P"));
    stuur.zetJaNee("PREMIE_GELIJKBLIJVEND", true);
    if (in.invoerIngebrachteAfkoopwaarde > 0) {
        KPRObjectT &conversie = contract.object("CONVERSIE");
        conversie.zetTekst("OORSPRONKELIJKE_INGDAT", isoDatumTekst(in.invoerIngangsdatumIngebracht));
        conversie.zetGetal("WAARDE", in.invoerIngebrachteAfkoopwaarde);
    }

    const TDateTime premieEind = fUvlRij.product == AegonUvlProductT::ORV
        ? BepaalEinddatumPremie(in.invoerMaandenLooptijd, start)
        : AddMonths(in.invoerMaandenLooptijdPremieBetalen, start);
    KPRObjectT &c = contract.voegToe("BETALINGSAFSPRAAK");
    c.zetTekst("AFSPRAAK_TYPE", QStringLiteral("C"));
    c.zetTekst("EINDDATUM", isoDatumTekst(premieEind));
    if (HuidigeUitgangssituatie == 8) {
        KPRObjectT &a = contract.voegToe("BETALINGSAFSPRAAK");
        a.zetTekst("AFSPRAAK_TYPE", QStringLiteral("A"));
        a.zetGetal("BEDRAG", in.invoerAanvangsStortingZonderInbreng);
        contract.zetGeheel("INCASSO_VERLOOP", 2);
        stuur.zetJaNee("PREMIE_GELIJKBLIJVEND", false);
    } else if (HuidigeUitgangssituatie == 9) {
        KPRObjectT &b = contract.voegToe("BETALINGSAFSPRAAK");
        b.zetTekst("AFSPRAAK_TYPE", QStringLiteral("B"));
        b.zetGetal("BEDRAG", in.invoerPremieWissel);
        b.zetTekst("EINDDATUM", isoDatumTekst(AddMonths(12 * in.invoerAantalWisselStortingen, start)));
        contract.zetGeheel("INCASSO_VERLOOP", 3);
        stuur.zetJaNee("PREMIE_GELIJKBLIJVEND", false);
    }
    contract.object("PREMIEREGELING").zetTekst("CODE", QString::number(termijnMaanden(in.invoerPremieTermijn)));

    const auto rol = [&](int aNummer, const char *anEntiteit) {
        KPRObjectT &r = contract.voegToe("_AE_PARTIJCONTRACTROL");
        r.zetGeheel("_AE_PARTIJ_VOLGNUM", aNummer);
        r.zetTekst("ENTITEI", QLatin1String(anEntiteit));
        r.zetGeheel("VOLGNUM", aNummer);
    };
    if (client)
        rol(1, "VP");
    if (partner)
        rol(partnerNummer, "VZ");
    rol(aantal + 1, "TP");

    fLaatsteVerzoek = verzoek->GetXML();
    TKPRResultaat resultaat = ExecuteKPRRequest(*verzoek);
    uitvoerDirect().uitvoerKapitaal = invoer().invoerKapitaal;
    return leesAntwoord(resultaat);
}

int AegonUvlBASEwsBBT::leesAntwoord(TKPRResultaat &aResultaat)
{
    if (!aResultaat.Success())
        return weiger(QStringLiteral("Fout: \r") + aResultaat.Message());
    if (aResultaat.ErrorCount() >= 1)
        return weiger(aResultaat.FirstError());
    const std::optional<QDomDocument> xml = aResultaat.AsXML();
    const QDomElement binnen = xml ? xml->documentElement().firstChildElement(QStringLiteral("calculateUVLResponse"))
                                   : QDomElement();
    if (!xml || xml->documentElement().tagName() != QLatin1String("calculateUVLResponse") || binnen.isNull())
        return weiger(kUvlKanNiet);
    const QDomElement contract =
        binnen.firstChildElement(QStringLiteral("DOSSIER")).firstChildElement(QStringLiteral("CONTRACT_LEVEN"));
    bool afspraak = false;
    bool wissel = false;
    QDomElement beleggingen;
    UitvoerT &uit = uitvoerDirect();
    for (QDomElement e = contract.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("BETALINGSAFSPRAAK")) {
            afspraak = true;
            const QString soort = e.firstChildElement(QStringLiteral("AFSPRAAK_TYPE")).text();
            const double bedrag =
                ProgramFormatT::leesGetalOf0(e.firstChildElement(QStringLiteral("BEDRAG")).text());
            if (soort == QLatin1String("A"))
                uit.uitvoerAanvangsStorting = bedrag;
            else if (soort == QLatin1String("B")) {
                uit.uitvoerPremieWissel = bedrag;
                wissel = true;
            } else if (soort == QLatin1String("C"))
                uit.uitvoerPremie = bedrag;
        } else if (e.tagName() == QLatin1String("POLISBELEGGINGEN"))
            beleggingen = e;
    }
    for (QDomElement w = beleggingen.firstChildElement(QStringLiteral("WAARDE")); !w.isNull();
         w = w.nextSiblingElement(QStringLiteral("WAARDE")))
        if (w.firstChildElement(QStringLiteral("BEDRAG_TYPE")).text() == QLatin1String("10")) {
            const double garantie = ProgramFormatT::leesGetalOf0(w.firstChildElement(QStringLiteral("BEDRAG")).text());
            uit.uitvoerGarantieKapitaal = garantie;
            invoerDirect().invoerGarantieKapitaal = garantie;
            break;
        }
    if (wissel)
        uit.uitvoerHoogLaagVerhouding = BerekenHoogLaagVerhouding();
    if (!afspraak) {
        const QString status =
            binnen.firstChildElement(QStringLiteral("PROCES")).firstChildElement(QStringLiteral("STATUST")).text();
        if (status != QLatin1String("Succes."))
            return weiger(QStringLiteral("De blackbox geeft de volgende melding: \r") + status);
        // A success without any premium is no result.
        return weiger(kUvlKanNiet);
    }
    return 0;
}
