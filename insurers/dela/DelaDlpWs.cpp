#include "insurers/dela/DelaDlpWs.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ModuleRij.h"
#include "insurers/UwsModule.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/BlackboxRegistry.h"

#include <QDomDocument>
#include <cmath>

namespace {

constexpr ModuleRijT kRij = {"DELALDP", "Dela LeefDoorPlan", "Dela", 341, 4};

const QString kDelaGelijk = QStringLiteral("Gelijkblijvend");
const QString kEvenredig = QStringLiteral("Evenredig dalend");
const QString kDelaAnnuitair = QStringLiteral("Annuitair dalend");

constexpr DekkingRijT kDelaDekkingen[] = {
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Evenredig dalend", true, false, false, 2, 1, 2},
    {"Annuitair dalend", true, false, true, 4, 2, 3},
};

// The person whose cover, amount and percentage the policy carries.
struct DelaPersoonT
{
    TDateTime geboorte;
    int geslacht;
    int rookgedrag;
    QString dekking;
    double bedrag;
    double percentage;
    const char *wie;
};

DelaPersoonT delaClient(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumClient, in.invoerGeslachtClient, in.invoerRookgedragClient,
            in.invoerClientDekkingMethode, in.invoerClientBedrag, in.invoerClientPercentage, "cliënt"};
}

DelaPersoonT delaPartner(const VerzekeringBlackboxT::InvoerT &in)
{
    return {in.invoerGeboorteDatumPartner, in.invoerGeslachtPartner, in.invoerRookgedragPartner,
            in.invoerPartnerDekkingMethode, in.invoerPartnerBedrag, in.invoerPartnerPercentage, "partner"};
}

TDateTime verjaardag(TDateTime aGeboorte, int aJaren)
{
    return AddMonths(12 * aJaren, aGeboorte);
}

QString premieElement(int aTermijn)
{
    switch (aTermijn) {
    case 0:
        return QStringLiteral("KOOPSOMPREMIE_POL");
    case 3:
        return QStringLiteral("KWARTAALPREMIE_POL");
    case 4:
        return QStringLiteral("HALFJAARPREMIE_POL");
    case 5:
        return QStringLiteral("JAARPREMIE_POL");
    default:
        return QStringLiteral("MAANDPREMIE_POL");
    }
}

} // namespace

VerzekeringModuleInfoT DelaDLPwsBBT::klasseInfo()
{
    return ::moduleInfo(kRij);
}

VerzekeringModuleInfoT DelaDLPwsBBT::moduleInfo() const
{
    return klasseInfo();
}

void DelaDLPwsBBT::Create()
{
    VerzekeringBlackboxT::Create();
    info().infoTermijnen = {1, 3, 4, 5};
    info().infoHoogTermijnen = {4, 5};
    info().infoRisicoDekkingen = dekkingNamen(kDelaDekkingen);
    info().infoRookGedrag = {1, 2, 3, 4};
    info().toonDekkingsblok1 = true;
    info().infoPartnerAlleenMogelijk = true;
}

std::unique_ptr<BlackBoxRisicoDekkingT> DelaDLPwsBBT::GetRisicoDekking(const QString &aNaam) const
{
    return risicoDekking(kDelaDekkingen, aNaam);
}

bool DelaDLPwsBBT::DekkingsMethodenGelijk(const QString &) const
{
    return true;
}

bool DelaDLPwsBBT::VerzekerdeBedragenGelijk(const QString &) const
{
    return true;
}

TDateTime DelaDLPwsBBT::Polisingang() const
{
    const TDateTime start = invoer().invoerAanvangstDatum;
    return DayOfDate(start) == 1 ? start : NextMonthStart(start);
}

int DelaDLPwsBBT::controleer()
{
    const InvoerT &in = invoer();
    const TDateTime start = in.invoerAanvangstDatum;
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, start);
    if (in.invoerMaandenLooptijd <= 119)
        return weiger(QStringLiteral("De looptijd dient minimaal 10 jaar te zijn."));
    const auto percentage = [&](const DelaPersoonT &p) {
        return p.dekking == kDelaAnnuitair && (p.percentage < 1 || p.percentage > 12);
    };
    const auto verjaardagen = [&](const DelaPersoonT &p) -> int {
        const QString wie = QString::fromUtf8(p.wie);
        if (verjaardag(p.geboorte, 75) < einde)
            return weiger(QStringLiteral("De einddatum van de verzekering dient te liggen voor de 75e verjaardag van de %1.")
                              .arg(wie));
        if (verjaardag(p.geboorte, 16) > start)
            return weiger(
                QStringLiteral("De begindatum van de verzekering dient te liggen op of na de 16e verjaardag van de %1.")
                    .arg(wie));
        if (verjaardag(p.geboorte, 65) < start)
            return weiger(
                QStringLiteral("De begindatum van de verzekering dient te liggen op of voor de 65e verjaardag van de %1.")
                    .arg(wie));
        return 0;
    };
    const auto bedrag = [&](double aBedrag) {
        return aBedrag < 10000 || aBedrag > 500000
            ? weiger(QStringLiteral("Het te verzekeren bedrag moet tussen de 10.000 en 500.000 euro liggen."))
            : 0;
    };
    const QString percentageTekst = QStringLiteral("Annuitair percentage dient tussen de 1% en 12% te liggen.");
    if (in.invoerClientVerzekerd) {
        const DelaPersoonT c = delaClient(in);
        if (percentage(c))
            return weiger(percentageTekst);
        if (verjaardagen(c) || bedrag(c.bedrag))
            return 1;
        if (in.invoerPartnerVerzekerd) {
            const int verschil = std::abs(WholeYearsBetween(start, c.geboorte)
                                          - WholeYearsBetween(start, in.invoerGeboorteDatumPartner));
            if (verschil >= 21)
                return weiger(QStringLiteral("Het verschil in leeftijd tussen verzekerden moet kleiner of gelijk aan 20 "
                                             "jaar zijn."));
            if (verjaardagen(delaPartner(in)))
                return 1;
        }
        return 0;
    }
    if (in.invoerPartnerVerzekerd) {
        const DelaPersoonT p = delaPartner(in);
        if (percentage(p))
            return weiger(percentageTekst);
        if (verjaardagen(p) || bedrag(p.bedrag))
            return 1;
    }
    return 0;
}

QString DelaDLPwsBBT::bericht() const
{
    const InvoerT &in = invoer();
    const ProgramFormatT formaat;
    const TDateTime ingang = Polisingang();
    const TDateTime einde = AddMonths(in.invoerMaandenLooptijd, ingang);
    // The policy carries the first insured person: the delaClient, or the delaPartner
    // when only the delaPartner is insured.
    const bool alleenPartner = !in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    const DelaPersoonT hoofd = alleenPartner ? delaPartner(in) : delaClient(in);
    const bool tweede = in.invoerClientVerzekerd && in.invoerPartnerVerzekerd;
    QString b = QStringLiteral("<DELA><PL69_IN><INPUTBLOK><BERICHTTYPE>PL69</BERICHTTYPE><INITIATOR_ID>ATP</INITIATOR_ID>"
                               "<RESPONDENT_ID>DELA</RESPONDENT_ID><BEDRIJFSCODE>ATP</BEDRIJFSCODE></INPUTBLOK>"
                               "<POLISBLOK><INSCHRIJVERNUMMER>10005</INSCHRIJVERNUMMER><BEREKENING_ID>2</BEREKENING_ID>"
                               "<COMMERCIEEL_PRODUCT>L</COMMERCIEEL_PRODUCT><INGANGSDATUM_POLISMUTATIE>")
        + formaat.datum(ingang) + QStringLiteral("</INGANGSDATUM_POLISMUTATIE>");
    if (in.invoerClausule)
        b += QStringLiteral("<POLISCLAUSULEBLOK><CLAUSULE_ID>08</CLAUSULE_ID><INGANGS_DATUM>") + formaat.datum(ingang)
            + QStringLiteral("</INGANGS_DATUM><EIND_DATUM>") + formaat.datum(einde)
            + QStringLiteral("</EIND_DATUM></POLISCLAUSULEBLOK>");
    int product = tweede ? 413 : 411;
    if (hoofd.dekking == kEvenredig)
        product = tweede ? 414 : 412;
    else if (hoofd.dekking == kDelaAnnuitair)
        product = tweede ? 416 : 415;
    b += QStringLiteral("<DEKKINGBLOK><DEKKING_ID_DEK>1</DEKKING_ID_DEK><ELEMENTAIR_PRODUCT_ID>%1</ELEMENTAIR_PRODUCT_ID>")
             .arg(product)
        + QStringLiteral("<INGANGSDATUM_DEKKING>") + formaat.datum(ingang) + QStringLiteral("</INGANGSDATUM_DEKKING>")
        + QStringLiteral("<EXPIRATIEDATUM_DEKKING>") + formaat.datum(einde) + QStringLiteral("</EXPIRATIEDATUM_DEKKING>")
        + QStringLiteral("<EXPIRATIEDATUM_BETALING></EXPIRATIEDATUM_BETALING><KAPITAAL_VERZEKERD>")
        + QString::number(qint64(std::trunc(hoofd.bedrag))) + QStringLiteral("</KAPITAAL_VERZEKERD>");
    if (hoofd.dekking == kDelaAnnuitair)
        b += QStringLiteral("<DALING_PERC>") + formaat.algemeen(hoofd.percentage).replace(QLatin1Char(','), QLatin1Char('.'))
            + QStringLiteral("</DALING_PERC>");
    const auto blok = [&](const DelaPersoonT &p) {
        return QStringLiteral("<VERZEKERDEBLOK><GEB_DAT>") + formaat.datum(p.geboorte) + QStringLiteral("</GEB_DAT><ROKEN_JN>")
            + (uwsmodule::rookt(p.rookgedrag) ? QStringLiteral("J") : QStringLiteral("N"))
            + QStringLiteral("</ROKEN_JN><GESLACHT>") + (p.geslacht != 0 ? QStringLiteral("V") : QStringLiteral("M"))
            + QStringLiteral("</GESLACHT></VERZEKERDEBLOK>");
    };
    b += blok(hoofd);
    if (tweede)
        b += blok(delaPartner(in));
    return b + QStringLiteral("</DEKKINGBLOK></POLISBLOK></PL69_IN></DELA>");
}

int DelaDLPwsBBT::berekenPremie()
{
    foutmelding.clear();
    if (controleer() != 0)
        return 1;
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    fBericht = bericht();
    TKPRTekstRequest verzoek = kprDelaDlp();
    verzoek.XMLInvoer = fBericht;
    TKPRResultaat r = ExecuteKPRRequest(verzoek);
    if (!r.Success()) {
        toonMelding(r.Message(), QString(), MeldingSoortT::Fout);
        return weiger(r.Message());
    }
    if (r.ErrorCount() >= 1) {
        // The service's own refusal: shown, and the calculation fails with
        // it rather than answering done without a premium.
        toonMelding(r.FirstError(), QString(), MeldingSoortT::Fout);
        return weiger(r.FirstError());
    }
    const std::optional<QDomDocument> xml = r.AsXML();
    if (!r.Success())
        return weiger(r.Message());
    return leesAntwoord(xml ? *xml : QDomDocument());
}

int DelaDLPwsBBT::leesAntwoord(const QDomDocument &anAntwoord)
{
    const InvoerT &in = invoer();
    if (in.invoerClientDekkingMethode == kEvenredig || in.invoerClientDekkingMethode == kDelaAnnuitair)
        set(&InvoerT::invoerMaandenLooptijdPremieBetalen, in.invoerMaandenLooptijd - 60);
    const QDomElement root = anAntwoord.documentElement();
    const QDomElement uit = root.tagName() == QLatin1String("PL69_OUT") ? root : uwsmodule::kind(root, QStringLiteral("PL69_OUT"));
    if (uit.isNull())
        return weiger(uwsmodule::nietGevonden(QStringLiteral("PL69_OUT")));
    const QDomElement polis = uwsmodule::kind(uit, QStringLiteral("POLISBLOK"));
    if (polis.isNull())
        return weiger(uwsmodule::nietGevonden(QStringLiteral("POLISBLOK")));
    const QString naam = premieElement(in.invoerPremieTermijn);
    const QDomElement premie = uwsmodule::kind(polis, naam);
    if (premie.isNull())
        return weiger(uwsmodule::nietGevonden(naam));
    uitvoerDirect().uitvoerPremie = 0;
    uitvoerDirect().uitvoerPremie = ProgramFormatT::leesGetalOf0(premie.text());
    return uitvoer().uitvoerPremie > 0 ? 0 : weiger(QStringLiteral("Kan de berekening niet uitvoeren!"));
}

void registreerDelaFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.registreer<DelaDLPwsBBT>();
}
