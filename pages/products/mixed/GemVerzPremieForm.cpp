#include "pages/products/mixed/GemVerzPremie.h"

#include "core/catalogue/InsuranceEnums.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/FormRunner.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using PremieSplitsingControlAdapterT = EnumerationControlAdapterOfT<PremieSplitsingEnumerationT>;
using DepotTypeControlAdapterT = EnumerationControlAdapterOfT<DepotTypeEnumerationT>;

PageRowSpecT nv3Rij(const QString &aCaption, PageControlKindT aSoort, const char *aNaam, const QString &anEenheid = {})
{
    return {aCaption, {aSoort, QLatin1String(aNaam)}, {}, anEenheid, {}};
}

PageRowSpecT nv3Bedrag(const QString &aCaption, const char *aNaam, int aDecimalen = 0)
{
    PageControlSpecT c{PageControlKindT::Amount, QLatin1String(aNaam)};
    c.decimals = aDecimalen;
    c.startsAtZero = true;
    return {aCaption, c, {}, {}, {}};
}

PageRowSpecT nv3Tekst(const char *aNaam)
{
    return nv3Rij(QString(), PageControlKindT::Value, aNaam);
}

PageRowSpecT nv3Vink(const char *aNaam, const QString &aTekst)
{
    return {QString(), {.kind = PageControlKindT::Check, .name = QLatin1String(aNaam), .text = aTekst}, {}, {}, {}};
}

PageGroupSpecT nv3Groep(const char *aNaam, const QString &aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = aCaption;
    g.rows = std::move(someRijen);
    return g;
}

// A button in the information column of the row of aNaast, or under the
// group when there is no such row.
QPushButton *nv3Knop(const PageFormControlsT &c, const char *aGroep, const char *aNaast, const char *aNaam,
                     const QString &aTekst)
{
    QGroupBox *groep = c.group(QLatin1String(aGroep));
    auto *knop = new QPushButton(aTekst, groep);
    knop->setObjectName(QLatin1String(aNaam));
    auto *grid = qobject_cast<QGridLayout *>(groep->layout());
    QWidget *naast = aNaast ? c.find(QLatin1String(aNaast)) : nullptr;
    int rij = grid ? grid->rowCount() : 0;
    if (grid && naast) {
        int kolom = 0, rijen = 0, kolommen = 0;
        grid->getItemPosition(grid->indexOf(naast), &rij, &kolom, &rijen, &kolommen);
    }
    if (grid)
        grid->addWidget(knop, rij, naast ? 3 : 1);
    return knop;
}

} // namespace

const PageFormSpecT &TfrmGemVerzDoelkapitaalPremie::Spec()
{
    using K = PageControlKindT;
    static const PageFormSpecT spec{
        nv3Groep("grpbxDoelvermogen", QStringLiteral("Doelvermogen"),
                 {nv3Rij(QStringLiteral("Bruto rendement:"), K::Percentage, "edtRendement"),
                  nv3Rij(QString(), K::List, "cmbxRendement"), nv3Tekst("lblProcent"),
                  nv3Bedrag(QStringLiteral("Doelvermogen"), "edtKapitaalBijLeven"),
                  nv3Bedrag(QStringLiteral("Uw beoogde Doelkapitaal"), "edtDoelkapitaal"),
                  nv3Bedrag(QStringLiteral("Garantiekapitaal"), "edtGarantie"),
                  nv3Rij(QStringLiteral("Looptijd"), K::Number, "edtLooptijdInJaren", QStringLiteral("jaar en")),
                  nv3Rij(QString(), K::Number, "edtLooptijdInMnd", QStringLiteral("maanden")),
                  nv3Rij(QStringLiteral("Looptijd premie:"), K::Number, "edtLooptijdPremieInJaren",
                         QStringLiteral("jaar en")),
                  nv3Rij(QString(), K::Number, "edtLooptijdPremieInMnd", QStringLiteral("maanden"))}),
        nv3Groep("grpbxPremie", QStringLiteral("Premie"),
                 {nv3Bedrag(QStringLiteral("Aanvangsstorting:"), "edtAanvangsstorting"),
                  nv3Bedrag(QStringLiteral("Afkoopwaarde:"), "edtAfkoopwaarde"), nv3Tekst("lblAfkoopwaardePost"),
                  nv3Rij(QStringLiteral("Betaaltermijn:"), K::List, "cmbxPremieTermijn"),
                  nv3Bedrag(QStringLiteral("Premie:"), "edtPremie", 2),
                  nv3Bedrag(QStringLiteral("Hoge storting:"), "edtPremieHoog", 2),
                  nv3Rij(QStringLiteral("Termijn hoog:"), K::List, "cmbxPremieHoogTermijn"),
                  nv3Rij(QStringLiteral("Duur hoogstortingen:"), K::Number, "edtAantalHoog", QStringLiteral("jaar")),
                  nv3Rij(QStringLiteral("Verhouding:"), K::Percentage, "edtHoogLaagVerhouding", QStringLiteral(": 1")),
                  nv3Tekst("lblIngaandNaHoog"),
                  nv3Rij(QStringLiteral("Premiesplitsing:"), K::List, "cmbxPremieSplitsing"),
                  nv3Vink("chkbxGebruik1stervp", QStringLiteral("Rekeninghouden met renteverschil na eerste rentevastperiode")),
                  nv3Bedrag(QStringLiteral("Indicatieve premie "), "edtPremieNa1steRVP", 2),
                  nv3Tekst("lblPremieNa1steRVPpost"),
                  nv3Vink("chkbxNietVerpand", QStringLiteral("Niet Verpand"))}),
        nv3Groep("gbBereken", QStringLiteral("Bereken volgens uitgangssituatie"),
                 {nv3Tekst("lblDuurtLang"), nv3Tekst("lblFalconMelding"), nv3Tekst("lblProvisieloos"),
                  nv3Tekst("lblOGConnectWoonPlus"), nv3Tekst("lblOGConnectZekerPlus")}),
        nv3Groep("grpbxDepot", QStringLiteral("Premiedepot"),
                 {nv3Rij(QStringLiteral("Type"), K::List, "cmbxDepottype"),
                  nv3Bedrag(QStringLiteral("Bedrag:"), "edtDepotBedrag", 2),
                  nv3Bedrag(QStringLiteral("Premie laag:"), "edtDepotpremie", 2),
                  nv3Bedrag(QStringLiteral("Premie hoog:"), "edtdepotpremiehoog", 2),
                  nv3Rij(QStringLiteral("Rente:"), K::Percentage, "edtDepotrente", QStringLiteral("%")),
                  nv3Rij(QStringLiteral("Duur laag"), K::Number, "edtDepotduur", QStringLiteral("jaar")),
                  nv3Rij(QStringLiteral("Duur hoog"), K::Number, "edtDepotDuurhoog", QStringLiteral("jaar"))}),
        nv3Groep("grpbxHDNLevenaanvraag", QStringLiteral("Gegevens voor aanvragen Levensverzekering met HDN"),
                 {nv3Vink("chckbxHDNLevenaanvraag", QStringLiteral("Levensverzekering met HDN aanvragen:"))}),
        nv3Groep("GrpBxwaarschuwingAfkoopwaarde", QStringLiteral(" Waarschuwing "), {nv3Tekst("lblWaarschuwing")}),
        nv3Groep("grpbxAfkoopwaardeLetOp", QStringLiteral(" Ter verduidelijking   "), {nv3Tekst("lblLetOp")}),
    };
    return spec;
}

TfrmGemVerzDoelkapitaalPremie::TfrmGemVerzDoelkapitaalPremie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmGemVerzDoelkapitaalPremie"));
    btnSpecAanvangsStorting =
        nv3Knop(fControls, "grpbxPremie", "edtAanvangsstorting", "btnSpecAanvangsStorting", QStringLiteral("..."));
    btnSpecDepotBedrag = nv3Knop(fControls, "grpbxDepot", "edtDepotBedrag", "btnSpecDepotBedrag", QStringLiteral("..."));
    btnBereken = nv3Knop(fControls, "gbBereken", nullptr, "btnBereken", QStringLiteral("Bereken"));
    const struct
    {
        const char *naam;
        const char *tekst;
    } kTeksten[] = {
        {"lblProcent", "%"},
        {"lblAfkoopwaardePost", "(Overgeheveld uit lopend product)"},
        {"lblIngaandNaHoog", "ingaand NA hoge premie(s)"},
        {"lblPremieNa1steRVPpost", "vanaf ... "},
        {"lblDuurtLang", "De berekening van de verzekeringspremie duurt in sommige gevallen erg lang. U kunt weer "
                         "verder als de zandloper is verdwenen."},
        {"lblFalconMelding", "Bij deze berekening wordt automatisch een aanvraagformulier gegenereerd. Deze kan en "
                             "hoeft niet opnieuw gegenereerd te worden op de normale plek waar andere documenten "
                             "gegenereerd worden."},
        {"lblProvisieloos", "LET OP: de premie is berekend zonder provisie omdat in de hypotheek geen "
                            "afsluitpercentage is opgegeven."},
        {"lblOGConnectWoonPlus", "Ga direct naar OG connect"},
        {"lblOGConnectZekerPlus", "Ga direct naar OG connect"},
        {"lblWaarschuwing", "De premieberekening is altijd een benadering. De werkelijke premie zal pas bekend "
                            "worden nadat de bestaande verzekering daadwerkelijk is afgekocht en de waarde is "
                            "overgeheveld."},
        {"lblLetOp", "De overgehevelde afkoopwaarde wordt al meegenomen in de berekening. Deze hoeft u dus niet "
                     "(opnieuw) op te voeren bij \"Aanvangsstorting\". "},
    };
    for (const auto &t : kTeksten)
        if (auto *label = fControls.get<QLabel>(QLatin1String(t.naam))) {
            label->setText(QString::fromUtf8(t.tekst));
            label->setWordWrap(true);
        }
}

// --- view ---------------------------------------------------------------------------

GemVerzPremieDoelvermogenViewT::GemVerzPremieDoelvermogenViewT(const QString &anOGConnectHost)
    : ViewPlaneT(new TfrmGemVerzDoelkapitaalPremie, true, QStringLiteral("NV.3"))
{
    fForm = static_cast<TfrmGemVerzDoelkapitaalPremie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto veld = [&c](const char *aNaam) { return c.find(QLatin1String(aNaam)); };
    const auto label = [&c](const char *aNaam) { return c.label(QLatin1String(aNaam)); };
    const auto bedrag = [&](const char *aNaam) { return AddFloat(veld(aNaam), label(aNaam)); };
    const auto geheel = [&](const char *aNaam) { return AddInteger(veld(aNaam), label(aNaam)); };
    const auto tekst = [&](const char *aNaam) { return AddCaption(veld(aNaam)); };
    const auto groep = [&](const char *aNaam) { return AddContainer(c.group(QLatin1String(aNaam))); };
    const auto keuze = [&]<class A>(const char *aNaam) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(veld(aNaam), label(aNaam), nullptr));
    };
    const auto link = [&](const char *aNaam, const char *aProduct) {
        return AddControl(std::make_unique<WWWlinkControlAdapterT>(
            c.get<QLabel>(QLatin1String(aNaam)), CaptionControlAdapterT::make(nullptr, nullptr),
            anOGConnectHost + QStringLiteral("DynamicForm.aspx?fid=ps_ogos&product=") + QLatin1String(aProduct)));
    };

    edtRendement = bedrag("edtRendement");
    edtRendement->SetShowDecimals(true);
    cmbxRendement = AddString(veld("cmbxRendement"));
    lblProcent = tekst("lblProcent");
    edtKapitaalBijLeven = bedrag("edtKapitaalBijLeven");
    lblKapitaalBijLeven = AddCaption(label("edtKapitaalBijLeven"));
    edtDoelkapitaal = bedrag("edtDoelkapitaal");
    lblDoelkapitaal = AddCaption(label("edtDoelkapitaal"));
    edtGarantie = bedrag("edtGarantie");
    edtLooptijdInJaren = geheel("edtLooptijdInJaren");
    edtLooptijdInMnd = geheel("edtLooptijdInMnd");
    edtLooptijdPremieInJaren = geheel("edtLooptijdPremieInJaren");
    edtLooptijdPremieInMnd = geheel("edtLooptijdPremieInMnd");

    edtAanvangsstorting = bedrag("edtAanvangsstorting");
    btnSpecAanvangsStorting = AddAction(fForm->btnSpecAanvangsStorting);
    edtAfkoopwaarde = AddFloat(veld("edtAfkoopwaarde"), label("edtAfkoopwaarde"), veld("lblAfkoopwaardePost"));
    cmbxPremieTermijn = keuze.operator()<TermijnControlAdapterT>("cmbxPremieTermijn");
    edtPremie = bedrag("edtPremie");
    edtPremie->SetShowDecimals(true);
    lblPremie = AddCaption(label("edtPremie"));
    edtPremieHoog = bedrag("edtPremieHoog");
    edtPremieHoog->SetShowDecimals(true);
    lblPremieHoog = AddCaption(label("edtPremieHoog"));
    cmbxPremieHoogTermijn = keuze.operator()<TermijnControlAdapterT>("cmbxPremieHoogTermijn");
    edtAantalHoog = geheel("edtAantalHoog");
    edtHoogLaagVerhouding = bedrag("edtHoogLaagVerhouding");
    edtHoogLaagVerhouding->SetShowDecimals(true);
    lblIngaandNaHoog = tekst("lblIngaandNaHoog");
    cmbxPremieSplitsing = keuze.operator()<PremieSplitsingControlAdapterT>("cmbxPremieSplitsing");
    chkbxGebruik1stervp = AddBoolean(veld("chkbxGebruik1stervp"));
    edtPremieNa1steRVP = bedrag("edtPremieNa1steRVP");
    edtPremieNa1steRVP->SetShowDecimals(true);
    edtPremieNa1steRVP->SetResetButtonSpacing(1);
    lblPremieNa1steRVPpost = tekst("lblPremieNa1steRVPpost");
    chkbxNietVerpand = AddBoolean(veld("chkbxNietVerpand"));

    gbBereken = groep("gbBereken");
    btnBereken = AddAction(fForm->btnBereken);
    lblDuurtLang = tekst("lblDuurtLang");
    lblFalconMelding = tekst("lblFalconMelding");
    lblProvisieloos = tekst("lblProvisieloos");
    lblOGConnectWoonPlus = link("lblOGConnectWoonPlus", "WOON");
    lblOGConnectZekerPlus = link("lblOGConnectZekerPlus", "ZEKER");

    grpbxDepot = groep("grpbxDepot");
    cmbxDepottype = keuze.operator()<DepotTypeControlAdapterT>("cmbxDepottype");
    edtDepotBedrag = bedrag("edtDepotBedrag");
    btnSpecDepotBedrag = AddAction(fForm->btnSpecDepotBedrag);
    edtDepotpremie = bedrag("edtDepotpremie");
    edtDepotpremie->SetShowDecimals(true);
    edtdepotpremiehoog = bedrag("edtdepotpremiehoog");
    edtdepotpremiehoog->SetShowDecimals(true);
    edtDepotrente = bedrag("edtDepotrente");
    edtDepotduur = geheel("edtDepotduur");
    edtDepotDuurhoog = geheel("edtDepotDuurhoog");

    grpbxHDNLevenaanvraag = groep("grpbxHDNLevenaanvraag");
    chckbxHDNLevenaanvraag = AddBoolean(veld("chckbxHDNLevenaanvraag"));
    GrpBxwaarschuwingAfkoopwaarde = groep("GrpBxwaarschuwingAfkoopwaarde");
    grpbxAfkoopwaardeLetOp = groep("grpbxAfkoopwaardeLetOp");
}

void GemVerzPremieDoelvermogenViewT::setDepotVisible(bool aFlag)
{
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             grpbxDepot, cmbxDepottype, edtDepotBedrag, btnSpecDepotBedrag, edtDepotpremie, edtDepotrente,
             edtDepotduur, edtDepotDuurhoog, edtdepotpremiehoog})
        a->SetVisible(aFlag);
}

void GemVerzPremieDoelvermogenViewT::setBerekenVisible(bool aFlag)
{
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{gbBereken, btnBereken, lblDuurtLang, lblFalconMelding})
        a->SetVisible(aFlag);
}

void GemVerzPremieDoelvermogenViewT::setHDNVisible(bool aFlag)
{
    chckbxHDNLevenaanvraag->SetVisible(aFlag);
    grpbxHDNLevenaanvraag->SetVisible(aFlag);
}

void GemVerzPremieDoelvermogenViewT::setPartnerPolisLayout()
{
    lblDuurtLang->SetVisible(false);
    lblFalconMelding->SetVisible(false);
    edtKapitaalBijLeven->SetEnabled(false);
    edtKapitaalBijLeven->SetRequired(false);
    cmbxPremieTermijn->SetRequired(false);
}

// --- the premium-ratio question ----------------------------------------------------------

int GemVerzPremieverhoudingDialoog(const QString &aTekst, const QString &aNaam)
{
    QDialog venster;
    venster.setObjectName(QStringLiteral("frmPremieverhouding"));
    venster.setWindowTitle(QStringLiteral("Premieverhouding passend maken"));
    venster.setFixedSize(500, 200);
    auto *tekst = new QLabel(QString(aTekst).replace(QLatin1Char('\r'), QLatin1Char('\n')), &venster);
    tekst->setObjectName(QStringLiteral("lblTekst"));
    tekst->setWordWrap(true);
    tekst->setGeometry(10, 10, 480, 105);
    const QString namen[] = {aNaam, QStringLiteral("Premie"), QStringLiteral("Premieverhouding")};
    for (int i = 0; i < 3; ++i) {
        auto *knop = new QPushButton(namen[i], &venster);
        knop->setObjectName(QStringLiteral("btnKeuze%1").arg(i + 1));
        knop->setGeometry(10 + 135 * i, 120, 125, 25);
        QObject::connect(knop, &QPushButton::clicked, &venster, [&venster, i] { venster.done(i + 1); });
    }
    const int uitkomst = GetFormRunner().run(venster);
    return uitkomst >= 1 && uitkomst <= 3 ? uitkomst : 0;
}
