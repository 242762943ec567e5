// The form and the view of the own-home page (o.2): the groups of the home,
// the valuation and sale, the ownership, the mortgage and its four current
// loan parts, and the sale proceeds.

#include "pages/housing/HSKoopPage.h"

#include "core/catalogue/PropertyEnums.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "pages/persons/PersoonAdapters.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

using namespace woning_pagina;
using LayoutT = PageGroupSpecT::LayoutT;
using K = PageControlKindT;
using TaxatieViaControlAdapterT = EnumerationControlAdapterOfT<TaxatieViaEnumerationT>;
using VerkoopOnderVoorwaardenControlAdapterT = EnumerationControlAdapterOfT<VerkoopOnderVoorwaardenEnumerationT>;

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
        Groep("grpWoning", " Woninggegevens ",
              {Rij("Marktwaarde:", K::Amount, "edtVVW"), Rij("Executiewaarde:", K::Amount, "edtExecutiewaarde"),
               Rij("WOZ-waarde:", K::Amount, "edtWOZwaarde"),
               Rij("Ophoging WOZ:", K::Percentage, "edtOphogingWOZ", "%"), Rij("OZB:", K::Amount, "edtOZB", "per jaar"),
               Rij("Erfpacht:", K::Check, "chckbxErfpacht"), Rij("Canon per jaar:", K::Amount, "edtErfpachtcanon"),
               Rij("Afgekocht tot:", K::Date, "clndrErfpachtAfgekochtTot"),
               Rij("Einddatum contract:", K::Date, "clndrErfpachteinddatum", "", "btnEinddatumErfpacht"),
               Rij("Soort bewoning:", K::List, "cmbxBewoning"), Rij("Bouwjaar:", K::Number, "edtBouwjaar"),
               {QStringLiteral("Soort woning:"), {K::List, QStringLiteral("cmbxSoortWoning"), 240}, {}, {}, {}},
               Rij("Energielabel:", K::List, "cmbEnergielabel"),
               Rij("Servicekosten:", K::Amount, "edtServiceKosten", "per maand")}),
        Groep("grpTaxatie", " Taxatie en verkoop ",
              {Rij("Taxatierapport", K::Check, "chckbxTaxatieRapportAanwezig"),
               Rij("Taxatiedatum:", K::Date, "clndrTaxatiedatum"),
               Rij("Taxatie aanvragen via:", K::List, "cmbxTaxatieVia"),
               Rij("Reeds verkocht:", K::Check, "chckbxReedsVerkocht"),
               Rij("Einddatum ontbindende voorwaarden:", K::Date, "clndrEinddatumOntbVwd"),
               Rij("Verkoopakte aanwezig?", K::List, "cmbVerkoopakteAanwezig"),
               Rij("Verkoop onder voorwaarde:", K::Check, "chckbxVerkoopVoorwaardenAanwezig"),
               Rij("Soort", K::List, "cmbxVerkoopVoorwaarden")}),
        Groep("grpEigendom", "Eigendomsverhouding",
              {Rij("% van cliënt", K::Percentage, "edtVVSPercentageClient", "%"),
               Rij("% van partner", K::Percentage, "edtVVSPercentagePartner", "%"),
               Rij("Gezamenlijke huishouding", K::List, "cmbbxDuurzaamGezamelijkeHuishouding"),
               Rij("Hypothecair onbelast:", K::Check, "chkHypothecairOnbelast")}),
        Groep("grpHypotheekgegevens", " Hypotheekgegevens ",
              {Rij("Huidige financier: ", K::EditableList, "cmbxGeldverstrekker"),
               Rij("Huidig hypotheeknummer:", K::Text, "edtHypotheekNummer"),
               Rij("Hypotheek heeft NHG-garantie: ", K::Check, "chckbxNHGgarantie")}),
        leningdelen(),
        Groep("grpInschrijving", " Hypothecaire inschrijving en vervreemdingssaldo ",
              {Rij("Ruimte hypothecaire inschrijving:", K::Amount, "edtHypothecaireinschrijving"),
               Rij("Kosten bij eventuele verkoop woning", K::Amount, "edtKostenverkoop"),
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
    MaakErfpachtKnop(*fControls.get<QPushButton>(QStringLiteral("btnEinddatumErfpacht")));
}

// --- view ---------------------------------------------------------------------------

HSKoopViewPlaneT::HSKoopViewPlaneT() : ViewPlaneT(new TfrmHSKoop, true, QStringLiteral("o.2"))
{
    fForm = static_cast<TfrmHSKoop *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const VeldenT v(*this, c);

    VVW = v.Bedrag("edtVVW");
    Executiewaarde = v.Bedrag("edtExecutiewaarde");
    WOZwaarde = v.Bedrag("edtWOZwaarde");
    OphogingWOZ = v.Bedrag("edtOphogingWOZ");
    OZB = v.Bedrag("edtOZB");
    Erfpacht = v.Vink("chckbxErfpacht");
    Erfpachtcanon = v.Bedrag("edtErfpachtcanon");
    ErfpachtAfgekochtTot = v.Datum("clndrErfpachtAfgekochtTot");
    Erfpachteinddatum = v.Datum("clndrErfpachteinddatum");
    ErfpachtWaarschuwing = AddAction(v.Veld("btnEinddatumErfpacht"));
    Bewoning = v.Keuze<BewoningControlAdapterT>("cmbxBewoning");
    Bouwjaar = v.Getal("edtBouwjaar");
    SoortWoning = v.Keuze<SoortWoningControlAdapterT>("cmbxSoortWoning");
    Energielabel = v.Keuze<EnumerationControlAdapterOfT<EnergielabelEnumerationT>>("cmbEnergielabel");
    TaxatieRapport = v.Vink("chckbxTaxatieRapportAanwezig");
    Taxatiedatum = v.Datum("clndrTaxatiedatum");
    TaxatieVia = v.Keuze<TaxatieViaControlAdapterT>("cmbxTaxatieVia", false);
    TaxatieViaLabel = AddCaption(v.Label("cmbxTaxatieVia"));
    Verkocht = v.Vink("chckbxReedsVerkocht");
    EinddatumOntbVwd = v.Datum("clndrEinddatumOntbVwd");
    VerkoopakteAanwezig = v.Keuze<JaNeeControlAdapterT>("cmbVerkoopakteAanwezig");
    VerkoopVoorwaarden = v.Vink("chckbxVerkoopVoorwaardenAanwezig");
    VerkoopVoorwaardeSoort = v.Keuze<VerkoopOnderVoorwaardenControlAdapterT>("cmbxVerkoopVoorwaarden", false);
    VerkoopVoorwaardeLabel = AddCaption(v.Label("cmbxVerkoopVoorwaarden"));
    ServiceKosten = v.Bedrag("edtServiceKosten");
    PercentageClient = v.Bedrag("edtVVSPercentageClient");
    PercentagePartner = v.Bedrag("edtVVSPercentagePartner");
    GezamenlijkeHuishouding = v.Keuze<JaNeeControlAdapterT>("cmbbxDuurzaamGezamelijkeHuishouding");
    HypothecairOnbelast = v.Vink("chkHypothecairOnbelast");
    Geldverstrekker = v.Tekst("cmbxGeldverstrekker");
    HypotheekNummer = v.Tekst("edtHypotheekNummer");
    NHG = v.Vink("chckbxNHGgarantie");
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
    HypothecaireInschrijving = v.Bedrag("edtHypothecaireinschrijving");
    VerkoopKosten = v.Bedrag("edtKostenverkoop");
    Vervreemdingssaldo = AddCaption(v.Veld("lblEigenWoningReserve"));
    TotaalBedrag = AddCaption(v.Veld("lblTotaalBedrag"));
    HypotheekGroep = AddContainer(c.group(QStringLiteral("grpHypotheekgegevens")));
    LeningdelenGroep = AddContainer(c.group(QStringLiteral("grpLeningdelen")));
    InschrijvingGroep = AddContainer(c.group(QStringLiteral("grpInschrijving")));
}
