// The form and the view of the own-home page (o.2): the groups of the home,
// the valuation and sale, the ownership, the mortgage and its four current
// loan parts, and the sale proceeds.

#include "ui/pages/housing/HSKoopPage.h"

#include "core/catalogue/PropertyEnums.h"
#include "ui/framework/adapters/EnumerationControlDecorators.h"
#include "ui/pages/inventory/PersoonAdapters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

using LayoutT = PageGroupSpecT::LayoutT;
using K = PageControlKindT;
using TaxatieViaControlAdapterT = EnumerationControlAdapterOfT<TaxatieViaEnumerationT>;
using VerkoopOnderVoorwaardenControlAdapterT = EnumerationControlAdapterOfT<VerkoopOnderVoorwaardenEnumerationT>;

PageRowSpecT rij(const char *aCaption, K aKind, const char *aNaam, const char *aEenheid = "",
                 const char *anInfo = "")
{
    return {QString::fromUtf8(aCaption), {aKind, QLatin1String(aNaam)}, {}, QString::fromUtf8(aEenheid),
            QLatin1String(anInfo)};
}

PageGroupSpecT groep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

PageColumnSpecT kolom(const char *aKop, K aKind, const char *aNaam, int aBreedte)
{
    return {QString::fromUtf8(aKop), {aKind, QLatin1String(aNaam), aBreedte}, {}};
}

PageGroupSpecT leningdelen()
{
    PageGroupSpecT g;
    g.name = QStringLiteral("grpLeningdelen");
    g.caption = QStringLiteral(" Gegevens huidige leningdelen ");
    g.layout = LayoutT::Numbered;
    g.count = TfrmHSKoop::kDelen;
    g.columns = {
        kolom("", K::Value, "lblDeel%1", 80),
        kolom("(Oorspronkelijk)\nLeningbedrag", K::Amount, "edtDeel%1OorsprBedrag", 90),
        kolom("(resterend)\nBedrag Box1", K::Amount, "edtDeel%1BedragBox1", 90),
        kolom("(resterend)\nBedrag Box3", K::Amount, "edtDeel%1BedragBox3", 90),
        kolom("Rente\n%", K::Percentage, "edtDeel%1Rente", 55),
        kolom("Hypotheekvorm", K::List, "cmbxDeel%1Hypotheekvorm", 190),
        kolom("Ingangsdatum", K::Date, "clndrDeel%1Ingangsdatum", 100),
        kolom("Resterende\nrentevastper.\nmnd", K::Number, "edtDeel%1RVP", 70),
        kolom("Oorspr.\nrentevastper.\nmnd", K::Number, "edtDeel%1OorsprRVP", 70),
        kolom("Rente\nBedenktijd\nmnd", K::Number, "edtDeel%1RBT", 60),
        kolom("Originele\nlooptijd\nmnd", K::Number, "edtDeel%1Looptijd", 60),
        kolom("Rente na\nrvp %", K::Percentage, "edtDeel%1RenteNarvp", 55),
        kolom("", K::InfoButton, "btnClearDeel%1", 0),
    };
    return g;
}

QString deelNaam(const char *aPatroon, int aDeel)
{
    return PageFormControlsT::rowName(QLatin1String(aPatroon), aDeel);
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmHSKoop::Spec()
{
    static const PageFormSpecT spec{
        groep("grpWoning", " Woninggegevens ",
              {rij("Marktwaarde:", K::Amount, "edtVVW"), rij("Executiewaarde:", K::Amount, "edtExecutiewaarde"),
               rij("WOZ-waarde:", K::Amount, "edtWOZwaarde"),
               rij("Ophoging WOZ:", K::Percentage, "edtOphogingWOZ", "%"), rij("OZB:", K::Amount, "edtOZB"),
               rij("Erfpacht:", K::Check, "chckbxErfpacht"), rij("Canon per jaar:", K::Amount, "edtErfpachtcanon"),
               rij("Afgekocht tot:", K::Date, "clndrErfpachtAfgekochtTot"),
               rij("Einddatum contract:", K::Date, "clndrErfpachteinddatum", "", "btnEinddatumErfpacht"),
               rij("Soort bewoning:", K::List, "cmbxBewoning"), rij("Bouwjaar:", K::Number, "edtBouwjaar"),
               {QStringLiteral("Soort woning:"), {K::List, QStringLiteral("cmbxSoortWoning"), 240}, {}, {}, {}},
               rij("Service kosten:", K::Amount, "edtServiceKosten", "per maand")}),
        groep("grpTaxatie", " Taxatie en verkoop ",
              {rij("Taxatierapport", K::Check, "chckbxTaxatieRapportAanwezig"),
               rij("Taxatiedatum:", K::Date, "clndrTaxatiedatum"),
               rij("Taxatie aanvragen via:", K::List, "cmbxTaxatieVia"),
               rij("Reeds verkocht:", K::Check, "chckbxReedsVerkocht"),
               rij("Einddt ontbindende vrwrdn:", K::Date, "clndrEinddatumOntbVwd"),
               rij("Verkoopakte aanwezig?", K::List, "cmbVerkoopakteAanwezig"),
               rij("Verkoop onder voorwaarde:", K::Check, "chckbxVerkoopVoorwaardenAanwezig"),
               rij("Soort", K::List, "cmbxVerkoopVoorwaarden")}),
        groep("grpEigendom", "Eigendomsverhouding",
              {rij("% van cliënt", K::Percentage, "edtVVSPercentageClient", "%"),
               rij("% van partner", K::Percentage, "edtVVSPercentagePartner", "%"),
               rij("Gezamelijke huishouding", K::List, "cmbbxDuurzaamGezamelijkeHuishouding"),
               rij("Hypothecair onbelast:", K::Check, "chkHypothecairOnbelast")}),
        groep("grpHypotheekgegevens", " Hypotheekgegevens ",
              {rij("Huidige financier: ", K::EditableList, "cmbxGeldverstrekker"),
               rij("Huidig hypotheeknummer:", K::Text, "edtHypotheekNummer"),
               rij("Hypotheek heeft NHG-garantie: ", K::Check, "chckbxNHGgarantie")}),
        leningdelen(),
        groep("grpInschrijving", " Hypothecaire inschrijving en vervreemdingssaldo ",
              {rij("Ruimte hypothecaire inschrijving:", K::Amount, "edtHypothecaireinschrijving"),
               rij("Kosten bij eventuele verkoop woning", K::Amount, "edtKostenverkoop"),
               {QStringLiteral("Vervreemdingssaldo"), {K::Value, QStringLiteral("lblEigenWoningReserve"), 120}, {}, {}, {}},
               {QStringLiteral("Totaal resterend hypotheekbedrag"), {K::Value, QStringLiteral("lblTotaalBedrag"), 120},
                {}, {}, {}}}),
    };
    return spec;
}

QStringList TfrmHSKoop::Groepen()
{
    QStringList namen;
    for (const PageGroupSpecT &g : Spec())
        namen << g.name;
    return namen;
}

TfrmHSKoop::TfrmHSKoop(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmHSKoop"));
    for (int n = 1; n <= kDelen; ++n) {
        fControls.get<QLabel>(deelNaam("lblDeel%1", n))->setText(QStringLiteral("Leningdeel %1").arg(n));
        auto *leeg = fControls.get<QPushButton>(deelNaam("btnClearDeel%1", n));
        leeg->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        leeg->setToolTip(QStringLiteral("Maak leningdeel %1 leeg").arg(n));
    }
    auto *waarschuwing = fControls.get<QPushButton>(QStringLiteral("btnEinddatumErfpacht"));
    waarschuwing->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    waarschuwing->setToolTip(QStringLiteral("Erfpacht"));
}

// --- view ---------------------------------------------------------------------------

HSKoopViewPlaneT::HSKoopViewPlaneT() : ViewPlaneT(new TfrmHSKoop, true, QStringLiteral("o.2"))
{
    fForm = static_cast<TfrmHSKoop *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    const auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    const auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    const auto datum = [&](const char *aNaam) { return AddDate(veld(aNaam), label(aNaam)); };
    const auto vink = [&](const char *aNaam) { return AddBoolean(veld(aNaam), label(aNaam)); };
    const auto keuze = [&]<class A>(const char *aNaam, A *) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(veld(aNaam), label(aNaam), nullptr));
    };

    VVW = bedrag("edtVVW");
    Executiewaarde = bedrag("edtExecutiewaarde");
    WOZwaarde = bedrag("edtWOZwaarde");
    OphogingWOZ = bedrag("edtOphogingWOZ");
    OZB = bedrag("edtOZB");
    Erfpacht = vink("chckbxErfpacht");
    Erfpachtcanon = bedrag("edtErfpachtcanon");
    ErfpachtAfgekochtTot = datum("clndrErfpachtAfgekochtTot");
    Erfpachteinddatum = datum("clndrErfpachteinddatum");
    ErfpachtWaarschuwing = AddAction(veld("btnEinddatumErfpacht"));
    Bewoning = keuze("cmbxBewoning", static_cast<BewoningControlAdapterT *>(nullptr));
    Bouwjaar = AddInteger(veld("edtBouwjaar"), label("edtBouwjaar"));
    SoortWoning = keuze("cmbxSoortWoning", static_cast<SoortWoningControlAdapterT *>(nullptr));
    TaxatieRapport = vink("chckbxTaxatieRapportAanwezig");
    Taxatiedatum = datum("clndrTaxatiedatum");
    TaxatieVia = AddControl(
        EnumerationControlAdapterDecoratorT::make<TaxatieViaControlAdapterT>(veld("cmbxTaxatieVia"), nullptr, nullptr));
    TaxatieViaLabel = AddCaption(label("cmbxTaxatieVia"));
    Verkocht = vink("chckbxReedsVerkocht");
    EinddatumOntbVwd = datum("clndrEinddatumOntbVwd");
    VerkoopakteAanwezig = keuze("cmbVerkoopakteAanwezig", static_cast<JaNeeControlAdapterT *>(nullptr));
    VerkoopVoorwaarden = vink("chckbxVerkoopVoorwaardenAanwezig");
    VerkoopVoorwaardeSoort = AddControl(EnumerationControlAdapterDecoratorT::make<VerkoopOnderVoorwaardenControlAdapterT>(
        veld("cmbxVerkoopVoorwaarden"), nullptr, nullptr));
    VerkoopVoorwaardeLabel = AddCaption(label("cmbxVerkoopVoorwaarden"));
    ServiceKosten = bedrag("edtServiceKosten");
    PercentageClient = bedrag("edtVVSPercentageClient");
    PercentagePartner = bedrag("edtVVSPercentagePartner");
    GezamenlijkeHuishouding =
        keuze("cmbbxDuurzaamGezamelijkeHuishouding", static_cast<JaNeeControlAdapterT *>(nullptr));
    HypothecairOnbelast = vink("chkHypothecairOnbelast");
    Geldverstrekker = AddString(veld("cmbxGeldverstrekker"), label("cmbxGeldverstrekker"));
    HypotheekNummer = AddString(veld("edtHypotheekNummer"), label("edtHypotheekNummer"));
    NHG = vink("chckbxNHGgarantie");
    for (int d = 0; d < TfrmHSKoop::kDelen; ++d) {
        const int n = d + 1;
        const auto deelVeld = [&](const char *aPatroon) { return c.find(deelNaam(aPatroon, n)); };
        DeelT &deel = fDelen[size_t(d)];
        deel.oorsprBedrag = AddFloat(deelVeld("edtDeel%1OorsprBedrag"));
        deel.box1 = AddFloat(deelVeld("edtDeel%1BedragBox1"));
        deel.box3 = AddFloat(deelVeld("edtDeel%1BedragBox3"));
        deel.rente = AddFloat(deelVeld("edtDeel%1Rente"));
        deel.vorm = AddControl(EnumerationControlAdapterDecoratorT::make<SoortHypotheekControlAdapterT>(
            deelVeld("cmbxDeel%1Hypotheekvorm"), nullptr, nullptr));
        deel.ingangsdatum = AddDate(deelVeld("clndrDeel%1Ingangsdatum"));
        deel.rvp = AddInteger(deelVeld("edtDeel%1RVP"));
        deel.oorsprRvp = AddInteger(deelVeld("edtDeel%1OorsprRVP"));
        deel.rbt = AddInteger(deelVeld("edtDeel%1RBT"));
        deel.looptijd = AddInteger(deelVeld("edtDeel%1Looptijd"));
        deel.renteNaRvp = AddFloat(deelVeld("edtDeel%1RenteNarvp"));
        deel.leeg = AddAction(deelVeld("btnClearDeel%1"));
        deel.rente->SetShowDecimals(true);
        deel.renteNaRvp->SetShowDecimals(true);
    }
    HypothecaireInschrijving = bedrag("edtHypothecaireinschrijving");
    VerkoopKosten = bedrag("edtKostenverkoop");
    Vervreemdingssaldo = AddCaption(veld("lblEigenWoningReserve"));
    TotaalBedrag = AddCaption(veld("lblTotaalBedrag"));
    HypotheekGroep = AddContainer(c.group(QStringLiteral("grpHypotheekgegevens")));
    LeningdelenGroep = AddContainer(c.group(QStringLiteral("grpLeningdelen")));
    InschrijvingGroep = AddContainer(c.group(QStringLiteral("grpInschrijving")));
}
