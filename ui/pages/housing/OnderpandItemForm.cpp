// The form and the view of the collateral item page (o.4): the groups of the
// address, the home and its values, the leasehold, the new build, the
// valuation and the bank guarantee. The view registers the controls in the
// order the page has always registered them.

#include "ui/pages/housing/OnderpandItemPage.h"

#include "core/catalogue/PropertyEnums.h"
#include "ui/framework/adapters/EnumerationControlDecorators.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

using K = PageControlKindT;
using TaxatieViaControlAdapterT = EnumerationControlAdapterOfT<TaxatieViaEnumerationT>;
using VerkoopOnderVoorwaardenControlAdapterT = EnumerationControlAdapterOfT<VerkoopOnderVoorwaardenEnumerationT>;
using EnergielabelControlAdapterT = EnumerationControlAdapterOfT<EnergielabelEnumerationT>;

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

} // namespace

const PageFormSpecT &TfrmOnderpand::Spec()
{
    static const PageFormSpecT spec{
        groep("grpAdres", " Adres ",
              {rij("Postcode/huisnr.", K::Text, "edtPostcode"), rij("Huisnummer", K::Text, "edtHuisnummer"),
               rij("Toevoeging", K::Text, "edtHuisnummerToevoeging"), rij("Straatnaam", K::Text, "edtStraatnaam"),
               rij("Plaats:", K::Text, "edtPlaats"), rij("Eigen huurwoning", K::Check, "chckbxUitponden")}),
        groep("grpWoning", " Woninggegevens ",
              {rij("Marktwaarde :", K::Amount, "edtVVW"), rij("Executiewaarde:", K::Amount, "edtExecutiewaarde"),
               rij("", K::Value, "lblEWbijnieuwbouw"), rij("WOZ-waarde:", K::Amount, "edtWOZwaarde"),
               rij("OZB:", K::Amount, "edtOZB"),
               {QStringLiteral("Soort woning:"), {K::List, QStringLiteral("cmbxSoortWoning"), 240}, {}, {}, {}},
               rij("Soort bewoning:", K::List, "cmbxBewoning"), {QStringLiteral("Bouwjaar:"), {K::Number, QStringLiteral("edtBouwjaar"), 0, 4}, {}, {}, {}},
               rij("Energielabel:", K::List, "cmbEnergieabel"),
               rij("Service kosten:", K::Amount, "edtServiceKosten", "per maand"),
               {QStringLiteral("Eigendomsverhouding :"), {K::Amount, QStringLiteral("edtEigendomspercentage"), 0, 3}, {},
                QStringLiteral("% wordt van cliënt"), {}}}),
        groep("grpErfpacht", " Erfpacht ",
              {rij("Erfpacht:", K::Check, "chckbxErfpacht"), rij("Canon per jaar:", K::Amount, "edtErfpachtcanon"),
               rij("Afgekocht tot:", K::Date, "clndrErfpachtAfgekochtTot"),
               rij("Einddatum contract:", K::Date, "clndrErfpachteinddatum", "", "btnEinddatumErfpacht")}),
        groep("grpNieuwbouw", " Nieuwbouw ",
              {rij("Nieuwbouw:", K::Check, "chckbxNieuwbouw"), rij("Opleverdatum:", K::Date, "clndrOpleverdatum"),
               rij("Bouwplan incl. bouwnummer:", K::Text, "edtBouwnummer"),
               rij("Situatienummer:", K::Text, "edtSituatienummer"), rij("GIW Garantie:", K::Check, "chkbxGIWGarantie")}),
        groep("grpTaxatie", " Taxatie en verkoop ",
              {rij("Taxatierapport aanwezig:", K::Check, "chckbxTaxatieRapportAanwezig"),
               rij("Taxatiedatum:", K::Date, "clndrTaxatiedatum"),
               rij("Getaxeerde executiewaarde:", K::Amount, "edtExecutiewaardeTaxatie"),
               {QStringLiteral("Taxatie aanvragen via:"), {K::List, QStringLiteral("cmbxTaxatieVia"), 200}, {}, {},
                QStringLiteral("btnHelpTaxatieVia")},
               rij("Verkoop is onder voorwaarde:", K::Check, "chckbxVerkoopVoorwaardenAanwezig"),
               {QStringLiteral("Soort verkoop voorwaarden:"), {K::List, QStringLiteral("cmbxVerkoopVoorwaarden"), 320},
                {}, {}, {}}}),
        groep("grpBankgarantie", " Bankgarantie ",
              {rij("Bankgarantie:", K::Check, "chckbxBankgarantie"),
               rij("Nationale Waarborg garantie", K::Check, "chkbxWaarborg"),
               rij("Hoofdsom bankgarantie:", K::Amount, "edtBankgarantiebedrag"),
               rij("Kosten bankgarantie:", K::Amount, "edtBankgarantieKosten")}),
    };
    return spec;
}

QStringList TfrmOnderpand::Groepen()
{
    QStringList namen;
    for (const PageGroupSpecT &g : Spec())
        namen << g.name;
    return namen;
}

TfrmOnderpand::TfrmOnderpand(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmOnderpand"));
    fControls.get<QLabel>(QStringLiteral("lblEWbijnieuwbouw"))->setText(QStringLiteral("wordt automatisch berekend."));
    fControls.get<QLineEdit>(QStringLiteral("edtPostcode"))->setMaxLength(6);
    auto *waarschuwing = fControls.get<QPushButton>(QStringLiteral("btnEinddatumErfpacht"));
    waarschuwing->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    waarschuwing->setToolTip(QStringLiteral("Erfpacht"));
}

OnderpandViewPlaneT::OnderpandViewPlaneT() : ViewPlaneT(new TfrmOnderpand, true, QStringLiteral("o.4"))
{
    fForm = static_cast<TfrmOnderpand *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    const auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    const auto tekst = [&](const char *aNaam) { return AddString(veld(aNaam), label(aNaam)); };
    const auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    const auto datum = [&](const char *aNaam) { return AddDate(veld(aNaam), label(aNaam)); };
    const auto vink = [&](const char *aNaam) { return AddBoolean(veld(aNaam), label(aNaam)); };
    const auto keuze = [&]<class A>(const char *aNaam, A *) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(veld(aNaam), label(aNaam), nullptr));
    };

    Straatnaam = tekst("edtStraatnaam");
    Huisnummer = tekst("edtHuisnummer");
    HuisnummerToevoeging = tekst("edtHuisnummerToevoeging");
    Bewoning = keuze("cmbxBewoning", static_cast<BewoningControlAdapterT *>(nullptr));
    Erfpacht = vink("chckbxErfpacht");
    ErfpachtAfgekochtTot = datum("clndrErfpachtAfgekochtTot");
    Erfpachtcanon = bedrag("edtErfpachtcanon");
    Erfpachteinddatum = datum("clndrErfpachteinddatum");
    Executiewaarde = bedrag("edtExecutiewaarde");
    OZB = bedrag("edtOZB");
    Plaats = tekst("edtPlaats");
    Postcode = tekst("edtPostcode");
    SoortWoning = keuze("cmbxSoortWoning", static_cast<SoortWoningControlAdapterT *>(nullptr));
    Taxatiedatum = datum("clndrTaxatiedatum");
    TaxatieRapport = vink("chckbxTaxatieRapportAanwezig");
    VVW = bedrag("edtVVW");
    WOZwaarde = bedrag("edtWOZwaarde");
    Bouwjaar = AddInteger(veld("edtBouwjaar"), label("edtBouwjaar"));
    Nieuwbouw = vink("chckbxNieuwbouw");
    EigenHuurwoning = vink("chckbxUitponden");
    Opleverdatum = datum("clndrOpleverdatum");
    Bouwnummer = tekst("edtBouwnummer");
    Situatienummer = tekst("edtSituatienummer");
    GIWGarantie = vink("chkbxGIWGarantie");
    ServiceKosten = bedrag("edtServiceKosten");
    TaxatieVia = AddControl(
        EnumerationControlAdapterDecoratorT::make<TaxatieViaControlAdapterT>(veld("cmbxTaxatieVia"), nullptr, nullptr));
    Bankgarantie = vink("chckbxBankgarantie");
    Bankgarantiebedrag = bedrag("edtBankgarantiebedrag");
    BankgarantieKosten = bedrag("edtBankgarantieKosten");
    EWbijNieuwbouw = AddCaption(veld("lblEWbijnieuwbouw"));
    HelpTaxatieVia = AddAction(veld("btnHelpTaxatieVia"));
    Eigendomspercentage = bedrag("edtEigendomspercentage");
    ExecutiewaardeTaxatie = bedrag("edtExecutiewaardeTaxatie");
    VerkoopVoorwaarden = vink("chckbxVerkoopVoorwaardenAanwezig");
    VerkoopVoorwaardeSoort = AddControl(EnumerationControlAdapterDecoratorT::make<VerkoopOnderVoorwaardenControlAdapterT>(
        veld("cmbxVerkoopVoorwaarden"), nullptr, nullptr));
    Energielabel = keuze("cmbEnergieabel", static_cast<EnergielabelControlAdapterT *>(nullptr));
    Waarborg = vink("chkbxWaarborg");

    VVWLabel = AddCaption(label("edtVVW"));
    TaxatieViaLabel = AddCaption(label("cmbxTaxatieVia"));
    VerkoopVoorwaardeLabel = AddCaption(label("cmbxVerkoopVoorwaarden"));
    ErfpachtWaarschuwing = AddAction(veld("btnEinddatumErfpacht"));
}
