// The term-life road of the Reaal members whose engine product is "RISIC":
// the "OVL_IN" request through the universal calculation service and the
// premium of its "OVL_UIT" answer.

#include "insurers/reaal/ReaalBase.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "insurers/UwsModule.h"
#include "insurers/reaal/ReaalSleutelTekst.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <QDomDocument>
#include <cmath>

namespace {

QString element(const QString &aNaam, const QString &aWaarde)
{
    return QLatin1Char('<') + aNaam + QLatin1Char('>') + aWaarde.toHtmlEscaped() + QStringLiteral("</") + aNaam
        + QLatin1Char('>');
}

QString jjjjmmdd(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyymmdd"));
}

// 1 smoker, 2 the three stopped values, 0 every other behaviour.
int roker(int aRookgedrag)
{
    if (aRookgedrag == 4)
        return 1;
    return aRookgedrag == 2 || aRookgedrag == 3 || aRookgedrag == 6 ? 2 : 0;
}

QString betaalTermijn(int aTermijn)
{
    switch (aTermijn) {
    case 1: return QStringLiteral("3");
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("1");
    case 5: return QStringLiteral("0");
    default: return QString();
    }
}

QString risicoVorm(const QString &aDekking)
{
    if (aDekking == QLatin1String("Gelijkblijvend"))
        return QStringLiteral("1");
    if (aDekking == QLatin1String("Lineair dalend tot nul"))
        return QStringLiteral("2");
    if (aDekking == QLatin1String("Annuitair dalend"))
        return QStringLiteral("5");
    return QString();
}

// The service's own error text without its "sError=" prefix (without one:
// from its seventh character on).
QString serviceFout(const QString &aFout)
{
    const QString kSleutel = QStringLiteral("sError=");
    const qsizetype i = aFout.indexOf(kSleutel);
    return i >= 0 ? aFout.mid(i + kSleutel.size()) : aFout.mid(6);
}

} // namespace

QString ReaalBaseBBT::MaakOvlInDocument()
{
    const InvoerT &in = invoer();
    const TDateTime start = reaal::ingangsdatum(in.invoerAanvangstDatum);
    QString d = QStringLiteral("<OVL_IN><ALGEMEEN>") + element(QStringLiteral("PRODUCTCODE"), QStringLiteral("REAR1"))
        + element(QStringLiteral("INGANGSDATUM_VERZ"), jjjjmmdd(start))
        + element(QStringLiteral("EINDDATUM_VERZ"), jjjjmmdd(AddMonths(in.invoerMaandenLooptijd, start)));
    const QString termijn = betaalTermijn(in.invoerPremieTermijn);
    if (!termijn.isEmpty())
        d += element(QStringLiteral("BETAALTERMIJN"), termijn);
    const QString vorm = risicoVorm(in.invoerClientDekkingMethode);
    if (!vorm.isEmpty()) {
        d += element(QStringLiteral("RISICOVORM"), vorm);
        if (vorm == QLatin1String("5"))
            d += element(QStringLiteral("ANNUITEITPERC"),
                         reaal::bedrag(in.invoerPartnerVerzekerd ? in.invoerPartnerPercentage : in.invoerClientPercentage));
    }
    d += QStringLiteral("</ALGEMEEN><VERZEKERDEN>");

    const ProgramFormatT formaat;
    const auto verzekerde = [&](bool aPartner, int aVolgnummer) {
        const int rook = roker(aPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient);
        QString v = QStringLiteral("<VERZEKERDE VOLGNR=\"%1\">").arg(aVolgnummer)
            + element(QStringLiteral("GEBOORTEDATUM"),
                      jjjjmmdd(aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient))
            + element(QStringLiteral("GESLACHT"),
                      (aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient) != 0 ? QStringLiteral("1")
                                                                                          : QStringLiteral("0"))
            + element(QStringLiteral("ROKER"), QString::number(rook));
        if (rook == 1) {
            // A smoker of no cigarettes is sent as one a day.
            const auto veld = aPartner ? &InvoerT::invoerAantalSigarettenPartner : &InvoerT::invoerAantalSigarettenClient;
            if (in.*veld == 0)
                set(veld, 1);
            v += element(QStringLiteral("AANTALSIGARETTEN"), QString::number(in.*veld));
        } else if (rook == 2) {
            v += element(QStringLiteral("STOPDATUM_ROKEN"),
                         jjjjmmdd(aPartner ? in.invoerRookStopDatumPartner : in.invoerRookStopDatumClient));
        }
        const QString dekking = aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode;
        v += QStringLiteral("<RISICODEKKING>")
            + element(QStringLiteral("RISKAP_BEGIN"), formaat.algemeen(aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag));
        if (dekking != QLatin1String("Gelijkblijvend"))
            v += element(QStringLiteral("RISKAP_EIND"),
                         formaat.algemeen(aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar));
        v += QStringLiteral("</RISICODEKKING>");
        if (aPartner ? in.invoerPremievrijstellingAOPartner : in.invoerPremievrijstellingAOClient)
            v += QStringLiteral("<PVA>") + element(QStringLiteral("UITGANGSPUNT_AO"), QStringLiteral("0"))
                + QStringLiteral("</PVA>");
        return v + QStringLiteral("</VERZEKERDE>");
    };
    if (in.invoerClientVerzekerd) {
        d += verzekerde(false, 1);
        if (in.invoerPartnerVerzekerd)
            d += verzekerde(true, 2);
    } else if (in.invoerPartnerVerzekerd) {
        d += verzekerde(true, 1);
    }
    return d + QStringLiteral("</VERZEKERDEN><PROVISIES>") + element(QStringLiteral("PROVISIEVRIJ"), QStringLiteral("1"))
        + QStringLiteral("</PROVISIES></OVL_IN>");
}

int ReaalBaseBBT::BerekenViaWebservice()
{
    foutmelding.clear();
    const std::optional<BezigSlotT> slot = BezigSlotT::neem(familieNaam());
    if (!slot)
        return weiger(BezigTekst(familieNaam()));
    fInvoerTekst = MaakOvlInDocument();
    TKPRTekstRequest verzoek = kprReaalCombi();
    verzoek.XMLInvoer = fInvoerTekst;
    TKPRResultaat r = ExecuteKPRRequest(verzoek);
    const std::optional<QDomDocument> xml = r.Success() ? r.AsXML() : std::nullopt;
    if (r.Success() && xml) {
        if (r.ErrorCount() < 1)
            return leesWebserviceAntwoord(*xml);
        const QString eerste = r.FirstError();
        if (eerste.contains(QLatin1String("De maximale afsluitprovisie voor Overlijdensrisicoverzekering bedraagt")))
            return weiger(QStringLiteral(
                "Afsluitprovisie te hoog. Alleen netto mogelijk. De bruto premie kan niet worden berekend omdat de "
                "afsluitprovisie dan het maximum van 1500 euro overschijdt. Deze verzekering kan in dit geval alleen netto "
                "(provisieloos) worden berekend. REAAL geeft TARVO namelijk niet de mogelijkheid om minder provisie in te "
                "stellen."));
        return weiger(serviceFout(eerste));
    }
    if (r.ErrorCount() > 0)
        return weiger(serviceFout(r.FirstError()));
    // A service that answered without a result document says so in its
    // message; a message that is empty still is a failure.
    return weiger(r.Message().isEmpty() || r.Success() ? OntbrekendAntwoordTekst(QStringLiteral("de webservice"),
                                                                                 QStringLiteral("OVL_UIT"))
                                                       : r.Message());
}

int ReaalBaseBBT::leesWebserviceAntwoord(const QDomDocument &anAntwoord)
{
    UitvoerT &u = uitvoerDirect();
    u.uitvoerPremie = 0;
    u.uitvoerKapitaal = 0;
    QDomElement e = anAntwoord.documentElement();
    if (e.tagName() != QLatin1String("OVL_UIT"))
        e = uwsmodule::kind(e, QStringLiteral("OVL_UIT"));
    for (const char *naam : {"RESULTAAT", "PREMIES", "ALGEMEEN"})
        e = e.isNull() ? e : uwsmodule::kind(e, QLatin1String(naam));
    const QDomElement laag = e.isNull() ? QDomElement() : uwsmodule::kind(e, QStringLiteral("PREMIE_LAAG"));
    // Without a premium the calculation fails with a message (not silently).
    if (laag.isNull())
        return weiger(uwsmodule::nietGevonden(QStringLiteral("PREMIE_LAAG")));
    const double premie = ProgramFormatT::leesGetalOf0(laag.text());
    if (HuidigeUitgangssituatie == 14)
        u.uitvoerKapitaal = premie;
    else
        u.uitvoerPremie = premie;

    // The premium-paying term: whole average months of 30.4375 days to the
    // premium's end date, as whole years rounded half to even.
    const QString eind = uwsmodule::kind(e, QStringLiteral("EINDDATUM_PREMIE")).text().trimmed();
    const std::optional<TDateTime> einddatum = ProgramFormatT::leesDatum(eind, QStringLiteral("yyyymmdd"));
    if (einddatum) {
        const TDateTime start = reaal::ingangsdatum(invoer().invoerAanvangstDatum);
        const double maanden = std::trunc((*einddatum - start) / 30.4375);
        invoerDirect().invoerMaandenLooptijdPremieBetalen = int(RoundHalfEven(maanden / 12.0)) * 12;
    }
    if (u.uitvoerPremie > 0 || u.uitvoerKapitaal > 0)
        return 0;
    return weiger(QStringLiteral("Kan de berekening niet uitvoeren!"));
}
