// The explanation of the maximum-mortgage test of one lender: the header of
// Uitleg, the income tables of InkomenUitleg, the NHG explanation of the
// chosen maximum and the explanation of a loan above the forced-sale share.

#include "calculation/maximum/MaximaalRun.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NHGUitleg.h"
#include "calculation/maximum/NormWaarden.h"
#include "products/constants/Constanten.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace {

using namespace maximaal_opmaak;

const QStringList kTabelKop = {
    QStringLiteral("<table STYLE=\"font-family: sans-serif; font-size: 10pt;\"><thead align=\"center\" "
                   "BGCOLOR=\"AQUA\">"),
    QStringLiteral("<td align=\"left\">Inkomensoort </td>"),
    QStringLiteral("<td> Bedrag </td>"),
    QStringLiteral("<td> Rekenpercentage </td>"),
    QStringLiteral("<td> Mee te rekenen bedrag </td></thead>"),
};

const QString kGeenEigenaarSlot = QStringLiteral(
    "Inkomen van een persoon dat nodig is voor de hypotheek met NHG moet én een bewoner, én eigenaar én "
    "hoofdelijk aansprakelijk zijn.<br>");

// The residence permits that leave the income out under NHG.
bool tijdelijkeVergunning(int aSoort)
{
    return aSoort == 0 || aSoort == 2 || aSoort == 3;
}

} // namespace

namespace maximaal_uitleg {

bool NationaliteitTelt(int aCode)
{
    if (aCode < 0 || aCode > 127)
        return false;
    static const std::array<bool, 128> theSet = [] {
        std::array<bool, 128> set{};
        auto reeks = [&set](int aVan, int aTot) {
            for (int i = aVan; i <= aTot; ++i)
                set[std::size_t(i)] = true;
        };
        reeks(2, 2);
        reeks(4, 15);
        reeks(17, 22);
        reeks(25, 30);
        for (int c : {32, 33, 44, 45, 51, 54, 58, 68, 69, 71, 74, 81})
            reeks(c, c);
        reeks(96, 127);
        return set;
    }();
    return theSet[std::size_t(aCode)];
}

QStringList RedenenClient(MaximaalRunT &aRun)
{
    BlackboxMaximaalT &t = aRun.t;
    QStringList redenen;
    if (!t.NHG)
        return redenen;
    if (t.MetPartner && !NationaliteitTelt(t.NationaliteitClient) && tijdelijkeVergunning(t.VerblijfsvergunningClient))
        redenen << QStringLiteral("Het inkomen van de cliënt wordt niet meegeteld omdat de cliënt géén "
                                  "verblijfsvergunning onbepaalde tijd heeft.<br>");
    if (!t.ClientEigenaar)
        redenen << QStringLiteral("Inkomen van cliënt wordt niet meegerekend omdat de cliënt geen eigenaar is van de "
                                  "woning.<br>") +
                       kGeenEigenaarSlot;
    return redenen;
}

QStringList RedenenPartner(MaximaalRunT &aRun)
{
    BlackboxMaximaalT &t = aRun.t;
    QStringList redenen;
    if (!t.NHG || !t.MetPartner)
        return redenen;
    if (!NationaliteitTelt(t.NationaliteitPartner) && tijdelijkeVergunning(t.VerblijfsvergunningPartner))
        redenen << QStringLiteral("Het inkomen van de partner wordt niet meegeteld omdat de partner géén "
                                  "verblijfsvergunning onbepaalde tijd heeft.<br>");
    if (!t.PartnerEigenaar)
        redenen << QStringLiteral("Inkomen van partner wordt niet meegerekend omdat de partner geen eigenaar is van de "
                                  "woning.<br>") +
                       kGeenEigenaarSlot;
    return redenen;
}

void Kop(MaximaalRunT &aRun)
{
    BlackboxMaximaalT &t = aRun.t;
    if (aRun.id == ConstantenT::MijBOSBudget)
        t.Uitleg << QStringLiteral("<b>Wij attenderen u er op dat bij BOS Budget € 500,- extra in rekening wordt "
                                   "gebracht voor een bouwdepot.</b><p>");
    // Named as the adviser chose it: the product line, whose company may
    // carry another name (a bank's label); the company where no line is known.
    const ArrangementBlackboxP arrangement =
        aRun.arrangement.isEmpty() ? nullptr : t.productDb().arrangement(aRun.arrangement);
    const QString naam = arrangement && !arrangement->Naam.trimmed().isEmpty() ? arrangement->Naam.trimmed()
                                                                               : aRun.mij->Naam;
    t.Uitleg << QStringLiteral("<hr/><b>MAXIMAALTOETS VOOR ") + naam + QStringLiteral("</b>") + QStringLiteral("<p>");
}

void Inkomen(MaximaalRunT &aRun, const QStringList &aRijenClient, const QStringList &aRijenPartner)
{
    BlackboxMaximaalT &t = aRun.t;
    QStringList &u = t.InkomenUitleg;
    const QString kop = t.NHG ? b(QStringLiteral("Het toetsinkomen volgens de normen van NHG komt tot stand op deze "
                                                 "manier:"))
                              : b(QStringLiteral("Het toetsinkomen volgens de normen van ") + aRun.mij->Naam +
                                  QStringLiteral(" komt tot stand op deze manier:"));
    u << QStringLiteral("<H3>") + b(QStringLiteral("CLIËNT")) + QStringLiteral("</H3>") + QStringLiteral("<br/>");
    u << (t.NHG ? kop : QStringLiteral("<hr/>") + kop);
    u << kTabelKop;
    if (aRun.telClient)
        u << aRijenClient << QStringLiteral("</table>");
    else
        u << QStringLiteral("</table>") << RedenenClient(aRun);
    QString totaal = QStringLiteral("<hr/>Totaal toetsinkomen cliënt: ") + amt(aRun.toetsinkomenClient);
    if (t.AlimentatieClient > 0)
        totaal += QStringLiteral("<br/>(Na aftrek van de betaalde partneralimentatie van ") + amt(t.AlimentatieClient) +
                  QStringLiteral(" wordt ") + amt(aRun.inkomenWoonquoteClient) + QStringLiteral(" gebruikt)");
    u << totaal;
    if (t.MetPartner) {
        u << QStringLiteral("<hr/><p>")
          << QStringLiteral("<br/><p><H3>") + b(QStringLiteral("PARTNER")) + QStringLiteral("</H3>") +
                 QStringLiteral("<br/>")
          << kop << kTabelKop;
        if (aRun.telPartner)
            u << aRijenPartner << QStringLiteral("</table><hr/>");
        else
            u << QStringLiteral("</table><hr/>") << RedenenPartner(aRun);
        QString partner = QStringLiteral("Totaal toetsinkomen partner: ") + amt(aRun.toetsinkomenPartner);
        if (t.AlimentatiePartner > 0)
            partner += QStringLiteral("<br/>(Na aftrek van de betaalde partneralimentatie van ") +
                       amt(t.AlimentatiePartner) + QStringLiteral(" wordt ") +
                       amt(aRun.toetsinkomenPartner - t.AlimentatiePartner) + QStringLiteral(" gebruikt)");
        u << partner;
    }
    u << QStringLiteral("<hr/><p>");
}

void NHG(MaximaalRunT &aRun)
{
    BlackboxMaximaalT &t = aRun.t;
    QStringList &u = t.Uitleg;
    const TMaximaalResultaat &r = *aRun.r;
    const double f = aRun.norm(NormWaarde::MargeBovenMarktwaarde);
    const QString q = heel(f * 100 + 100);
    const QString grens = amt(aRun.nhgGrens) + QStringLiteral("<p>") + QStringLiteral("<p>");
    auto kostenposten = [&] {
        if (t.AfkoopExPartner)
            u << li(QStringLiteral("Bedrag afkoop ex-partner of erfgena(a)m(en)"));
        if (t.BedragAfkoopErfpacht > 0)
            u << li(QStringLiteral("Bedrag afkoop erfpachtcanon"));
        if (t.OverdrachtsbelastingAanvullend > 0)
            u << li(QStringLiteral("Bedrag overdrachtsbelasting"));
        u << QStringLiteral("</ul>") << QStringLiteral("met een maximum van ") + grens;
    };
    // The limit on the value the NHG step computed (the starter loan in it),
    // with the energy money it counts.
    const double waardegrens = aRun.nhgMarktwaardegrens > 0 ? aRun.nhgMarktwaardegrens + t.Starterslening
                                                            : (1 + f) * t.WoningwaardeGebruikt;
    auto slot = [&] {
        u << QStringLiteral("vermeerderd met ") + heel(aRun.norm(NormWaarde::KostenNHG) * 100) +
                 QStringLiteral("% met een maximum van ") + grens;
        const QString metEnergie = NHGWaardegrensTekst(t.WoningwaardeGebruikt, waardegrens, t.productDb());
        if (!metEnergie.isEmpty())
            u << QStringLiteral("Tevens geldt dat de maximale lening begrensd is door ") + metEnergie +
                     (t.Starterslening > 0 ? QStringLiteral(" (") + amt(waardegrens - t.Starterslening) +
                                                 QStringLiteral(" excl. starterslening)")
                                           : QString()) +
                     QStringLiteral(".<p>");
        else if (t.Starterslening > 0)
            u << QStringLiteral("Tevens geldt dat de maximale lening begrensd is door ") + q +
                     QStringLiteral("% van de marktwaarde (") +
                     amt((1 + f) * t.WoningwaardeGebruikt - t.Starterslening) +
                     QStringLiteral(" excl. starterslening).") + QStringLiteral("<p>");
        else
            u << QStringLiteral("Tevens geldt dat de maximale lening begrensd is door ") + q +
                     QStringLiteral("% van de marktwaarde (") + amt((1 + f) * t.WoningwaardeGebruikt) +
                     QStringLiteral(") .") + QStringLiteral("<p>");
        u << b(QStringLiteral("Dit bedrag kan niet worden verhoogd. Buiten NHG kan wellicht wel meer worden geleend.")) +
                 QStringLiteral("<p>")
          << QStringLiteral("Naast dit bedrag kan mogelijk nog wel een restschuld-financiering worden meegenomen, "
                            "indien van toepassing. <p>");
    };

    u << QStringLiteral("<hr/><b>Maximaalbedrag t.o.v. het onderpand</b><p>");
    switch (t.SoortTransactie) {
    case 2:
        u << QStringLiteral("De maximum lening volgens de NHG-normen is gelijk aan de som van<p>")
          << QStringLiteral("<ul>")
          << (t.KoopsomKostenKoper ? li(QStringLiteral("Minimum van de marktwaarde en de koopsom k.k."))
                                   : li(QStringLiteral("Minimum van de marktwaarde en de 97% van de koopsom v.o.n.")))
          << li(QStringLiteral("Verbouwings kosten")) << li(QStringLiteral("Afkoop canon verplichting"))
          << QStringLiteral("</ul>");
        slot();
        break;
    case 1:
        u << QStringLiteral("De maximum lening volgens de NHG-normen is gelijk aan de som van <p>")
          << QStringLiteral("<ul>") << li(QStringLiteral("De koop-/aanneemsom"))
          << li(QStringLiteral("Afkoop canon verplichting")) << li(QStringLiteral("Meerwerk"))
          << QStringLiteral("</ul>");
        slot();
        break;
    case 4:
    case 5:
    case 6:
        u << QStringLiteral("De maximum aanvullende lening volgens de NHG-normen is gelijk aan de som van <p>")
          << QStringLiteral("<ul>") << li(QStringLiteral("Kosten van de kwaliteitverbetering (verbouwkosten)"))
          << li(QStringLiteral("Kosten van taxatie- en/of bouwkundig rapport"))
          << li(QStringLiteral("Kosten van de verwerving en financiering"));
        kostenposten();
        break;
    case 3:
        u << QStringLiteral("Bij NHG mag oversluiten voor maximaal de som van <p>") << QStringLiteral("<ul>")
          << li(QStringLiteral("Restantschuld (Box 1) tot maximaal de marktwaarde vóór een eventuele "
                               "kwaliteitsverbetering."))
          << li(QStringLiteral("Kosten i.v.m het aflossen van de restschuld Box 1 (bv boeterente)"))
          << li(QStringLiteral("Kosten van de kwaliteitverbetering (verbouwkosten)"))
          << li(QStringLiteral("Kosten van taxatie- en/of bouwkundig rapport"))
          << li(QStringLiteral("Kosten van de financiering"));
        kostenposten();
        break;
    default:
        break;
    }
    if (r.MaxHypotheekNHG == r.MaxHypotheekMarktwaarde) {
        const double energie = NHGEnergieBovenWaarde(t.WoningwaardeGebruikt, r.MaxHypotheekMarktwaarde, t.productDb());
        const QString energieErbij =
            energie > 0 ? QStringLiteral(", plus ") + amt(energie) + QStringLiteral(" aan energiebesparende voorzieningen")
                        : QString();
        u << QStringLiteral("<p><p><hr/><font color=red><b>") << QStringLiteral("LET OP:<br/>")
          << QStringLiteral("Volgens de gedragscode hypothecaire financieringen is de maximale lening op onderpand "
                            "gelijk aan ") +
                 q + QStringLiteral("% marktwaarde.") + QStringLiteral("<br/>")
          << QStringLiteral("De maximale lening in deze aanvraag is daarom ") + amt(r.MaxHypotheekMarktwaarde) +
                 QStringLiteral(" (marktwaarde = ") + amt(t.WoningwaardeGebruikt) + energieErbij +
                 QStringLiteral(").") +
                 QStringLiteral("<p>") + QStringLiteral("</font>") + QStringLiteral("</b>");
        if (t.Restschuld > 0)
            u << QStringLiteral("Hierbij wordt rekeninggehouden dat de restschuld van ") + amt(t.Restschuld) +
                     QStringLiteral(" bovenop dit bedrag mag worden meegefinancierd door de geldverstrekker.");
    }
    if (t.Hypotheekbedrag - t.Restschuld > r.MaxHypotheekNHG) {
        if (r.MaxHypotheekNHG == r.MaxHypotheekMarktwaarde)
            aRun.status = 24;
        else if (r.MaxHypotheekNHG < r.MaxHypotheekMarktwaarde)
            aRun.status = 17;
    }
}

void Executiewaarde(MaximaalRunT &aRun)
{
    BlackboxMaximaalT &t = aRun.t;
    QStringList &u = t.Uitleg;
    const double ew = aRun.uitvoeringswaarde;
    if (ew > 0) {
        const double r = t.Hypotheekbedrag / ew * 100;
        const double drieCijfers = QString::number(r, 'g', 3).toDouble();
        u << b(QStringLiteral("De lening is ") +
               QLocale(QLocale::Dutch, QLocale::Netherlands).toString(drieCijfers, 'f', 1) +
               QStringLiteral("% van de executiewaarde.")) +
                 QStringLiteral("<p>");
    } else {
        u << b(QStringLiteral("Executiewaarde kan niet worden bepaald.")) + QStringLiteral("<p>");
    }
    const bool aov = t.AOVKoopsomMeegefinancierd && aRun.tabelBedrag(104) > 0;
    const double m = aRun.tabelBedrag(15) + (aov ? aRun.tabelBedrag(104) : 0.0);
    u << b(QStringLiteral("De maximaal mogelijke lening is ") + QString::number(m) + QStringLiteral("%EW. ")) +
             QStringLiteral("Dit is ") + amt(m * ew / 100) + QStringLiteral("<p>");
    u << (aov ? QStringLiteral("In dit geval wordt er meer verstrekt door de Woon-AOV, maar dan moet het meerdere "
                               "gebruikt worden voor een Woon-AOV of")
              : QStringLiteral("Soms wordt meer verstrekt, maar dan moet het meerdere gebruikt worden voor een Woon-AOV "
                               "of"))
      << QStringLiteral("gestort worden in een beleggingsrekening.<p>");
    u << QStringLiteral("<p>Advies:") << QStringLiteral("<ul>")
      << li(QStringLiteral("Verlaag de financieringsbehoefte met ") + amt(t.Hypotheekbedrag - t.MaxHypotheekOnderpand) +
            QStringLiteral("<br/>") +
            QStringLiteral("Dit kan bijvoorbeeld door eigen geld te gebruiken. Eventueel m.b.v. een persoonlijke lening "
                           "in box3"))
      << li(QStringLiteral("Gebruik de exacte executiewaarde van het taxatie-rapport indien deze hoger is dan ") +
            amt(ew));
    if (t.SoortTransactie != 1)
        u << li(QStringLiteral("Standaard wordt de executiewaarde gesteld op 90% van de verkoopwaarde van het "
                               "onderpand. Indien een onderpand bijvoorbeeld in uitzonderlijk goede staat is, kan "
                               "wellicht een hogere executiewaarde gebruikt worden."));
    u << li(QStringLiteral("Verklein de afsluitprovisie"))
      << li(QStringLiteral("Overweeg een deel van de koopsom van de woning als roerende goederen op te nemen.<br/>Dit "
                           "scheelt overdrachtbelasting waardoor de financieringsbehoefte daalt. <br/>Dit veroorzaakt "
                           "wel hogere maandlasten voor de cliënt."))
      << QStringLiteral("</ul>");
    u << QStringLiteral("<p><p>") +
             b(QStringLiteral("Als de executiewaarde buiten beschouwing gelaten wordt, kan op basis van het inkomen ") +
               amt(t.MaxHypotheekInkomen) + QStringLiteral(" verstrekt worden."));
}

} // namespace maximaal_uitleg
