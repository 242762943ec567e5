#include "pages/hdn/HDNHeaderView.h"

#include "core/catalogue/LoanEnums.h"
#include "core/catalogue/PersonEnums.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QLineEdit>

namespace {

using JaNeeKeuzeT = EnumerationControlAdapterOfT<JaNeeEnumerationT>;
using ComplexKeuzeT = EnumerationControlAdapterOfT<ComplexTypeEnumerationT>;
using BeloningKeuzeT = EnumerationControlAdapterOfT<BeloningVariantTypeEnumerationT>;
using OfferteRenteKeuzeT = EnumerationControlAdapterOfT<OfferteRenteTypeEnumerationT>;

PageControlSpecT tekst(const QString &aNaam)
{
    return {PageControlKindT::Text, aNaam, 300};
}

PageFormSpecT headerGroepen()
{
    using L = PageGroupSpecT::LayoutT;
    PageGroupSpecT regels{QStringLiteral("grpbxHeadertekst"),
                          QStringLiteral("Header tekst: HDN tekstregels voor bericht bij offerteaanvraag"), L::Rows};
    for (int i = 1; i <= 5; ++i)
        regels.rows << PageRowSpecT{QStringLiteral("%1:").arg(i), tekst(QStringLiteral("edtTekstregel%1").arg(i))};
    regels.rows << PageRowSpecT{QStringLiteral(
        "LET OP! Door het invullen van de header regels vervalt het automatische offerte traject. De aanvraag "
        "wordt dan handmatig verwerkt.")};
    PageControlSpecT alg{PageControlKindT::Check, QStringLiteral("chkbxAlgVoorwaarden")};
    alg.text = QStringLiteral("Wil de algemene voorwaarden ontvangen");
    PageControlSpecT overrule{PageControlKindT::Check, QStringLiteral("chkbxAdviesmatchOverule")};
    overrule.text = QStringLiteral("Lening complex uitbetalen");
    PageGroupSpecT leningdelen{QStringLiteral("grpbxLeningdelen"), QStringLiteral("Leningdelen"), L::Rows};
    for (int i = 1; i <= 5; ++i) {
        PageControlSpecT bedrag{PageControlKindT::Amount, QStringLiteral("edtProvisiebedragLD%1").arg(i)};
        bedrag.decimals = 2;
        leningdelen.rows << PageRowSpecT{QStringLiteral("Provisiebedrag %1:").arg(i), bedrag};
    }
    PageGroupSpecT huidig{QStringLiteral("grpbxHuidigeLeningdelen"), QStringLiteral("Huidige Leningdelen"), L::Rows};
    for (int i = 1; i <= 4; ++i)
        huidig.rows << PageRowSpecT{QStringLiteral("LeningdeelNr %1:").arg(i),
                                    tekst(QStringLiteral("edtHuidigLeningdeelNr%1").arg(i))};
    return {
        regels,
        {QStringLiteral("grpbxHeaderKopiePostbus"), QStringLiteral("Retour postbus geadresseerde"), L::Rows,
         {{QStringLiteral("HDN-nummer:"), tekst(QStringLiteral("edtHDNNrOntvangerKPG"))},
          {QStringLiteral("Naam geadresseerde:"), tekst(QStringLiteral("edtOntvangernaamKPG"))}}},
        {QStringLiteral("grpbxHeaderRetourKopiePostbus"), QStringLiteral("Retour Kopie postbus geadresseerde"), L::Rows,
         {{QStringLiteral("HDN-nummer:"), tekst(QStringLiteral("edtHDNNrOntvangerRKPG"))},
          {QStringLiteral("Naam geadresseerde:"), tekst(QStringLiteral("edtOntvangernaamRKPG"))}}},
        {QStringLiteral("grpbxAlgemeneOfferteGegevens"), QStringLiteral("Algemene offerteaanvraag gegevens"), L::Rows,
         {{QString(), alg},
          {QStringLiteral("Wijkt de aanvraag af van het klantadvies?"),
           {PageControlKindT::List, QStringLiteral("cmbAfwKlantProfiel")}},
          {QStringLiteral("ING Calculatiecode:"), tekst(QStringLiteral("edtINGCalculatiecode"))}}},
        {QStringLiteral("grpbxExtraVeldenWelkeFD"), QStringLiteral("Extra aanvraagvelden Welke FD "), L::Rows,
         {{QStringLiteral("Classificeer uw lening:"), {PageControlKindT::List, QStringLiteral("cmbxAdviesmatch")}},
          {QString(), overrule},
          {QStringLiteral("Lening uitbetalen volgens:"), {PageControlKindT::List, QStringLiteral("cmbxUitbetaling")}},
          {QStringLiteral("Gewenste beloning:"), {PageControlKindT::List, QStringLiteral("cmbxBeloningVariant")}}}},
        {QStringLiteral("grpbxOfferteRente"), QStringLiteral("Offerterente"), L::Rows,
         {{QStringLiteral("Type:"), {PageControlKindT::List, QStringLiteral("cmbxOfferteRenteTypeLD")}}}},
        leningdelen,
        {QStringLiteral("grpbxVoorlopigeOfferte"), QStringLiteral("Voorlopige \"voorbesproken\" offerte gegevens "),
         L::Rows,
         {{QStringLiteral("Is er een voorlopige offerte aangemaakt?"),
           {PageControlKindT::List, QStringLiteral("cmbVoorlopigeOfferte")}},
          {QStringLiteral("Voorlopige offerte nummer"), tekst(QStringLiteral("edtVoorlopigeOfferteNummer"))},
          {QStringLiteral("Aanmaakdatum voorlopige offerte"),
           {PageControlKindT::Date, QStringLiteral("clndrVoorlopigeOfferteDatum")}}}},
        huidig,
    };
}

// The HDN length of each edit.
const struct
{
    const char *naam;
    int lengte;
} kLengtes[] = {
    {"edtTekstregel1", 254},       {"edtTekstregel2", 254},
    {"edtTekstregel3", 254},       {"edtTekstregel4", 254},
    {"edtTekstregel5", 254},       {"edtHDNNrOntvangerKPG", 6},
    {"edtOntvangernaamKPG", 35},   {"edtOntvangernaamRKPG", 35},
    {"edtINGCalculatiecode", 35},  {"edtVoorlopigeOfferteNummer", 35},
    {"edtHuidigLeningdeelNr1", 35}, {"edtHuidigLeningdeelNr2", 35},
    {"edtHuidigLeningdeelNr3", 35}, {"edtHuidigLeningdeelNr4", 35},
};

} // namespace

TfrmHDNHeader::TfrmHDNHeader(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmHDNHeader"));
    fControls = PageFormBuilderT::Build(*this, headerGroepen());
    for (const auto &l : kLengtes)
        if (auto *edit = fControls.get<QLineEdit>(QString::fromLatin1(l.naam)))
            edit->setMaxLength(l.lengte);
    if (QWidget *type = fControls.find(QStringLiteral("cmbxOfferteRenteTypeLD")))
        type->setToolTip(QStringLiteral("Wijze van vaststellen rente tussen moment offreren en passeren."));
}

HDNHeaderViewPlaneT::HDNHeaderViewPlaneT() : ViewPlaneT(new TfrmHDNHeader, true, QStringLiteral("HDN.2"))
{
    fForm = static_cast<TfrmHDNHeader *>(ViewPlaneT::Form());
    const PageFormControlsT &f = fForm->Controls();
    auto c = [&f](const QString &aNaam) { return f.find(aNaam); };
    auto l = [&f](const QString &aNaam) { return static_cast<QWidget *>(f.label(aNaam)); };
    auto tekstVeld = [&](const QString &aNaam) { return AddString(c(aNaam), l(aNaam)); };
    for (int i = 0; i < 5; ++i)
        Tekstregels[size_t(i)] = tekstVeld(QStringLiteral("edtTekstregel%1").arg(i + 1));
    HDNNrOntvangerKPG = tekstVeld(QStringLiteral("edtHDNNrOntvangerKPG"));
    OntvangernaamKPG = tekstVeld(QStringLiteral("edtOntvangernaamKPG"));
    HDNNrOntvangerRKPG = tekstVeld(QStringLiteral("edtHDNNrOntvangerRKPG"));
    OntvangernaamRKPG = tekstVeld(QStringLiteral("edtOntvangernaamRKPG"));
    AlgVoorwaarden = AddBoolean(c(QStringLiteral("chkbxAlgVoorwaarden")));
    AfwKlantProfiel = AddControl(EnumerationControlAdapterDecoratorT::make<JaNeeKeuzeT>(
        c(QStringLiteral("cmbAfwKlantProfiel")), l(QStringLiteral("cmbAfwKlantProfiel")), nullptr));
    INGCalculatiecode = AddString(c(QStringLiteral("edtINGCalculatiecode")));
    INGCalculatiecodeLabel = AddCaption(l(QStringLiteral("edtINGCalculatiecode")));
    WelkeFDGroep = AddContainer(f.group(QStringLiteral("grpbxExtraVeldenWelkeFD")));
    Adviesmatch = AddControl(EnumerationControlAdapterDecoratorT::make<ComplexKeuzeT>(
        c(QStringLiteral("cmbxAdviesmatch")), l(QStringLiteral("cmbxAdviesmatch")), nullptr));
    AdviesmatchOverule = AddBoolean(c(QStringLiteral("chkbxAdviesmatchOverule")));
    Uitbetaling = AddControl(EnumerationControlAdapterDecoratorT::make<ComplexKeuzeT>(
        c(QStringLiteral("cmbxUitbetaling")), l(QStringLiteral("cmbxUitbetaling")), nullptr));
    BeloningVariant = AddControl(EnumerationControlAdapterDecoratorT::make<BeloningKeuzeT>(
        c(QStringLiteral("cmbxBeloningVariant")), l(QStringLiteral("cmbxBeloningVariant")), nullptr));
    OfferteRenteType = AddControl(EnumerationControlAdapterDecoratorT::make<OfferteRenteKeuzeT>(
        c(QStringLiteral("cmbxOfferteRenteTypeLD")), l(QStringLiteral("cmbxOfferteRenteTypeLD")), nullptr));
    for (int i = 0; i < 5; ++i) {
        const QString naam = QStringLiteral("edtProvisiebedragLD%1").arg(i + 1);
        fProvisiebedragLD[size_t(i)] = AddFloat(c(naam), l(naam));
    }
    VoorlopigeOfferte = AddControl(EnumerationControlAdapterDecoratorT::make<JaNeeKeuzeT>(
        c(QStringLiteral("cmbVoorlopigeOfferte")), l(QStringLiteral("cmbVoorlopigeOfferte")), nullptr));
    VoorlopigeOfferteNummer = AddString(c(QStringLiteral("edtVoorlopigeOfferteNummer")));
    VoorlopigeOfferteNummerLabel = AddCaption(l(QStringLiteral("edtVoorlopigeOfferteNummer")));
    VoorlopigeOfferteDatum = AddDate(c(QStringLiteral("clndrVoorlopigeOfferteDatum")),
                                     l(QStringLiteral("clndrVoorlopigeOfferteDatum")));
    HuidigeLeningdelenGroep = AddContainer(f.group(QStringLiteral("grpbxHuidigeLeningdelen")));
    for (int i = 0; i < 4; ++i) {
        const QString naam = QStringLiteral("edtHuidigLeningdeelNr%1").arg(i + 1);
        HuidigLeningdeelNr[size_t(i)] = AddString(c(naam));
        HuidigLeningdeelNrLabel[size_t(i)] = AddCaption(l(naam));
    }
}

FloatControlAdapterT *HDNHeaderViewPlaneT::GetProvisiebedragLD(int aIndex) const
{
    return aIndex >= 0 && aIndex < int(fProvisiebedragLD.size()) ? fProvisiebedragLD[size_t(aIndex)] : nullptr;
}

void HDNHeaderViewPlaneT::ShowWelkeFD(bool aZichtbaar)
{
    WelkeFDGroep->SetVisible(aZichtbaar);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{Adviesmatch, AdviesmatchOverule, Uitbetaling,
                                                                       BeloningVariant})
        a->SetVisible(aZichtbaar);
}
