#include "reports/pfa/PFAHerstelAdvies.h"

#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/pfa/PFAGenerator.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Amounts count as equal to the cent.
bool gelijkBedrag(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// A percentage as the document shows it: one decimal and " %".
QString percentage(double aWaarde)
{
    return QString::number(aWaarde, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

bool isOversluiten(HerstelAanpakT anAanpak)
{
    return anAanpak == HerstelAanpakT::Oversluiten || anAanpak == HerstelAanpakT::OversluitenAnders;
}

} // namespace

HerstelAdviesProductT HerstelAdviesProduct(const GemengdeVerzekeringDataT &aPolis)
{
    HerstelAdviesProductT p;
    if (aPolis.HerstelAdvies.getCount() == 0)
        return p;
    const HerstelAdviesItemDataT &voorstel = aPolis.HerstelAdvies.getItems(0);
    const HerstelAdviesGenericProductItemDataT &product = voorstel.GenericProduct.getHerstelAdviesGenericProductItem();
    p.naam = product.ProductKeuze.getDisplayName();
    p.maatschappij = product.ProductMaatschappij.getValue();
    p.premie = product.Premie.getValue();
    p.risicoPremie = product.RisicoPremie.getValue();
    p.looptijd = product.Looptijd.getValue();
    p.eindKapitaal = product.EindKapitaal.getValue();
    p.verzekeringnemers = product.Verzekeringnemers.isNull() ? 3 : int(product.Verzekeringnemers.getValue());
    p.risicoprofiel = voorstel.RisicoKlasse.getDisplayName();
    return p;
}

void VulHerstelAdvies(DocVarHerstelAdviesT &v, const GemengdeVerzekeringDataT &aPolis,
                      const HerstelAdviesProductT &aProduct, const HerstelAdviesUitkomstT &u)
{
    const double gewenst = aPolis.KapitaalBijLeven.getValue();
    const double geschat = aPolis.BestaandePolisGeschatDoelvermogen.getValue();
    const double garantie = aPolis.Garantiekapitaalgedeelte.getValue();
    const double polisPremie = aPolis.getPremiePerMaand();
    const HerstelAanpakT aanpak = u.aanpak;
    const bool oversluiten = isOversluiten(aanpak);

    v.b_orgverwachteindkapitaal = gewenst;
    v.orgverwachtrendement = percentage(u.verwachtRendement);
    v.b_huidigverwachteindkapitaal = geschat;
    v.b_orgtekorthuidigtovgewensteindkapitaal = gewenst - geschat;
    v.b_orggegarandeerdeindkapitaal = garantie;
    v.orggegarandeerdrendement = percentage(u.polisGegarandeerdRendement);
    v.b_orgtekortgarantietovgewensteindkapitaal = gewenst - garantie;
    // Without an insurer the product alone: never "... van " and a blank.
    v.nieuwePolisMijNaam = aProduct.maatschappij.trimmed().isEmpty()
                               ? aProduct.naam
                               : aProduct.naam + QStringLiteral("  van ") + aProduct.maatschappij;
    v.b_nieuwverwachteindkapitaal = u.adviesVerwachtEindkapitaal;
    v.b_tekortorgverwachttovnieuwindkapitaal = gewenst - u.adviesVerwachtEindkapitaal;
    v.c_extraInleg = u.adviesExtraInleg;
    v.b_NieuwverwachteindkapitaalNieuwePolis = u.adviesEindkapitaalNieuwePolis;
    v.c_totaalInleg = aProduct.premie + (aanpak == HerstelAanpakT::Aanvullen ? u.polisInleg : 0.0);
    v.c_inlegNieuwePolis = aProduct.premie - (aanpak == HerstelAanpakT::Aanpassen ? u.polisInleg : 0.0);
    v.isLijfrente = false;
    v.isOversluiten = oversluiten;
    v.isAanpassen = aanpak == HerstelAanpakT::Aanpassen;
    v.isAanvullen = aanpak == HerstelAanpakT::Aanvullen;
    v.isNietsDoen = aanpak == HerstelAanpakT::NietsDoen;
    v.IsTekortNaAdvies = v.b_tekortorgverwachttovnieuwindkapitaal > 0;
    const int maanden = aProduct.looptijd * 12;
    v.looptijd = maanden;

    // Cover of the new product only on a refinancing that insures the
    // client, the partner or both; otherwise the premium stays blank.
    const bool metDekking = oversluiten && aProduct.verzekeringnemers >= 0 && aProduct.verzekeringnemers < 3;
    v.c_risicoPremie = metDekking ? aProduct.risicoPremie : DocVarBasisT::kEmpty;
    v.isOversluitenMetDekking = metDekking && aProduct.risicoPremie > 0;
    v.risicoprofiel = aProduct.risicoprofiel;

    const double nieuweLast = aProduct.premie + aProduct.risicoPremie;
    v.isBesparing = oversluiten && gelijkBedrag(geschat, aProduct.eindKapitaal) && nieuweLast < polisPremie
                    && !gelijkBedrag(nieuweLast, polisPremie);
    v.b_besparingMaand = v.isBesparing ? polisPremie - nieuweLast : 0.0;
    v.b_besparingLooptijd = v.b_besparingMaand * maanden;
    v.isExtraBetalen = gelijkBedrag(gewenst, aProduct.eindKapitaal) && nieuweLast > polisPremie
                       && !gelijkBedrag(nieuweLast, polisPremie);
    v.c_ExtraBetalenMaand = v.isExtraBetalen ? nieuweLast - polisPremie : 0.0;
    v.b_ExtraBetalenLooptijd = v.c_ExtraBetalenMaand * maanden;
    v.isVerpand = !aPolis.BestaandePolisNietVerpand.getValue();
    v.isGarantie = garantie > 0;
    v.Filled = true;
}

bool PFAGeneratorT::FillRestorationAdvice(const GemengdeVerzekeringDataT &aPolis,
                                          const HerstelAdviesUitkomstT &anUitkomst,
                                          const HerstelAdviesTabellenT &someTabellen)
{
    PFAMode = true;
    if (!Report().HasDocument())
        return true;
    PrepareFill();
    FillAdviceVariables(true);

    DocVarHerstelAdviesT set;
    VulHerstelAdvies(set, aPolis, HerstelAdviesProduct(aPolis), anUitkomst);
    set.Attach(&Report(), Progress);
    set.FillAll();

    ReportT &report = Report();
    const auto tabel = [&](const QString &aBladwijzer, const std::function<ReportT::TablePtr()> &aBouwer) {
        if (aBouwer)
            report.InsertTableFromResults(true, aBladwijzer, aBouwer, [](const auto &b) { return b(); }, false, 1);
    };
    tabel(QStringLiteral("TabelHAHuidig"), someTabellen.huidig);
    tabel(QStringLiteral("TabelHAORVHuidig"), someTabellen.orvHuidig);
    for (const char *naam : {"Grafiek4Procent", "GrafiekReeel"}) {
        const QString bladwijzer = QString::fromLatin1(naam);
        const QString bestand = OutputFolder + QStringLiteral("pfa_temp/") + bladwijzer + QStringLiteral(".png");
        if (!OutputFolder.isEmpty() && Heeft(bladwijzer) && QFileInfo(bestand).isFile())
            report.InsertPictureFile(bestand, bladwijzer);
    }
    UpdateFields();
    return true;
}
