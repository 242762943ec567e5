#include "pages/justification/KlantProfielDisclaimerPages.h"

#include "core/catalogue/OlderClientProfileEnums.h"
#include "model/ModelKlantProfiel.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct AandachtsPuntT
{
    const char *kop;
    const char *uitleg;
};
constexpr AandachtsPuntT kAandachtsPuntTekst[kAandachtsPunten] = {
    {"Belasting over vermogen",
     "Vermogen dat u in box 3 aanhoudt, bijvoorbeeld spaargeld of beleggingen die u niet in de woning inbrengt, "
     "wordt belast met inkomstenbelasting over een forfaitair rendement. Houd hier rekening mee bij de keuze "
     "tussen aflossen en aanhouden van vermogen."},
    {"Neveninkomen",
     "Inkomen naast de hoofdbaan telt voor de geldverstrekker alleen mee als het duurzaam is aangetoond. "
     "Valt het neveninkomen weg, dan kunnen de woonlasten zwaarder drukken dan in dit advies is aangenomen."},
    {"Hogere inschrijving van de hypotheek",
     "Bij een hogere inschrijving kunt u later bij dezelfde geldverstrekker bijlenen zonder nieuwe notariskosten. "
     "Een hogere inschrijving betekent niet dat u recht heeft op een hogere lening."},
    {"Overbruggingskrediet",
     "Een overbruggingskrediet loopt zolang de huidige woning niet verkocht is. Blijft de verkoop uit, dan betaalt "
     "u de lasten van beide woningen en kan de overwaarde lager uitvallen dan verwacht."},
    {"Rente van lopende hypotheek aanpassen",
     "Het tussentijds aanpassen van de rente van de lopende hypotheek kan een vergoeding voor de "
     "geldverstrekker kosten. Vergelijk die vergoeding met het voordeel van de lagere rente over de resterende "
     "rentevaste periode."},
    {"Inlossing overige verplichtingen",
     "Leningen en kredieten die u met de hypotheek aflost, verlagen uw maandlasten maar verhogen de hypotheek. "
     "De rente over dat deel is in de regel niet aftrekbaar."},
    {"Woonlasten",
     "De woonlasten in dit advies gaan uit van de huidige rente en fiscale regels. Na afloop van de rentevaste "
     "periode, of bij gewijzigde regels, kunnen de netto maandlasten stijgen."},
    {"Inkomen partner",
     "Het inkomen van uw partner is meegeteld bij de berekening van de hypotheek. Valt dat inkomen weg, "
     "bijvoorbeeld door scheiding, werkloosheid of overlijden, dan kunnen de woonlasten te zwaar worden."},
};

const char *const kDisclaimerAlgemeen =
    "Dit advies is gebaseerd op de gegevens die u ons heeft verstrekt en op de wet- en regelgeving zoals die op "
    "de datum van dit advies gelden. Wijzigingen daarin kunnen gevolgen hebben voor de uitkomsten.";
const char *const kDisclaimerArbeidsOng =
    "U heeft ervoor gekozen het risico van arbeidsongeschiktheid en/of werkloosheid niet (volledig) te "
    "verzekeren. De gevolgen daarvan voor uw woonlasten komen voor uw eigen rekening.";
const char *const kDisclaimerVrijeTekst = "Eigen tekst van de adviseur:";

constexpr int kMetAanvulling = 2;

QLabel *disclaimerTekst(const char *aTekst, QWidget *aParent)
{
    auto *label = new QLabel(QString::fromUtf8(aTekst), aParent);
    label->setWordWrap(true);
    return label;
}

QPlainTextEdit *disclaimerMemo(const char *aNaam, QWidget *aParent)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(QLatin1String(aNaam));
    memo->setFixedHeight(60);
    return memo;
}

TRadioGroup *disclaimerKeuze(const char *aNaam, QWidget *aParent)
{
    auto *groep = new TRadioGroup(aParent);
    groep->setObjectName(QLatin1String(aNaam));
    return groep;
}

bool isAfbreekteken(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

QString KlantProfielTekstOmbreken(const QString &aTekst, int aBreedte)
{
    QStringList regels;
    QString rest = aTekst;
    while (rest.size() > aBreedte) {
        // The last break within the line; none: the first after it.
        int breuk = -1;
        for (int i = std::min<int>(aBreedte, int(rest.size())) - 1; i > 0 && breuk < 0; --i)
            if (isAfbreekteken(rest.at(i)))
                breuk = i;
        for (int i = aBreedte; breuk < 0 && i < rest.size(); ++i)
            if (isAfbreekteken(rest.at(i)))
                breuk = i;
        if (breuk < 0)
            break;
        const bool spatie = rest.at(breuk) == QLatin1Char(' ');
        regels << rest.left(spatie ? breuk : breuk + 1);
        rest = rest.mid(breuk + 1);
        while (rest.startsWith(QLatin1Char(' ')))
            rest.remove(0, 1);
    }
    regels << rest;
    return regels.join(QLatin1Char('\n'));
}

// --- Ka.1 ---------------------------------------------------------------------------

TfrmKlantProfielAandachtsPunten::TfrmKlantProfielAandachtsPunten(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmKlantProfielAandachtsPunten"));
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);
    auto *groep = new QGroupBox(QStringLiteral("Aandachtspunten"), panel);
    groep->setObjectName(QStringLiteral("grpAandachtsPunten"));
    auto *grid = new QGridLayout(groep);
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < kAandachtsPunten; ++i) {
        const QString n = QString::number(i + 1);
        auto *vak = new QCheckBox(QString::fromUtf8(kAandachtsPuntTekst[i].kop), groep);
        vak->setObjectName(QStringLiteral("chkDisclaimerAandacht") + n);
        auto *info = new QPushButton(QStringLiteral("?"), groep);
        info->setObjectName(QStringLiteral("btnInfoAandacht") + n);
        info->setFixedWidth(24);
        grid->addWidget(vak, i, 0);
        grid->addWidget(info, i, 1);
        chkDisclaimerAandacht[size_t(i)] = vak;
        btnInfo[size_t(i)] = info;
    }
    stapel->addWidget(groep);
    stapel->addStretch(1);
}

KlantProfielAandachtsPuntenViewPlaneT::KlantProfielAandachtsPuntenViewPlaneT()
    : ViewPlaneT(new TfrmKlantProfielAandachtsPunten, true, QStringLiteral("Ka.1"))
{
    fForm = static_cast<TfrmKlantProfielAandachtsPunten *>(ViewPlaneT::Form());
    for (int i = 0; i < kAandachtsPunten; ++i) {
        chkDisclaimerAandacht[size_t(i)] = AddBoolean(fForm->chkDisclaimerAandacht[size_t(i)]);
        btnInfo[size_t(i)] = AddAction(fForm->btnInfo[size_t(i)]);
    }
}

KlantProfielAandachtsPuntenPageControllerT::KlantProfielAandachtsPuntenPageControllerT()
    : PlanePageControllerT(QStringLiteral("Aandachtspunten klantprofiel"), QString())
{
}

QString KlantProfielAandachtsPuntenPageControllerT::Kop(int aPunt)
{
    return QString::fromUtf8(kAandachtsPuntTekst[aPunt - 1].kop);
}

QString KlantProfielAandachtsPuntenPageControllerT::Uitleg(int aPunt)
{
    return QString::fromUtf8(kAandachtsPuntTekst[aPunt - 1].uitleg);
}

std::unique_ptr<WizardPageViewT> KlantProfielAandachtsPuntenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<KlantProfielAandachtsPuntenViewPlaneT>());
}

void KlantProfielAandachtsPuntenPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    for (int i = 0; i < kAandachtsPunten; ++i)
        Plane().btnInfo[size_t(i)]->OnClick = [this, i](ControlAdapterT *) { ToonUitleg(i + 1); };
}

void KlantProfielAandachtsPuntenPageControllerT::ToonUitleg(int aPunt)
{
    ShowErrorText(KlantProfielTekstOmbreken(Uitleg(aPunt)));
}

void KlantProfielAandachtsPuntenPageControllerT::transfer(bool aNaarVeld)
{
    if (!fProfiel)
        return;
    const std::array<DataBooleanFieldT *, kAandachtsPunten> velden = {
        &fProfiel->DisclaimerAandacht1, &fProfiel->DisclaimerAandacht2, &fProfiel->DisclaimerAandacht3,
        &fProfiel->DisclaimerAandacht4, &fProfiel->DisclaimerAandacht5, &fProfiel->DisclaimerAandacht6,
        &fProfiel->DisclaimerAandacht7, &fProfiel->DisclaimerAandacht8};
    for (int i = 0; i < kAandachtsPunten; ++i)
        TransferAdapterValue(*Plane().chkDisclaimerAandacht[size_t(i)], *velden[size_t(i)],
                             aNaarVeld ? TransferDirectionT::ControlToField : TransferDirectionT::FieldToControl);
}

void KlantProfielAandachtsPuntenPageControllerT::LoadData(KlantProfielDataT *aProfiel)
{
    fProfiel = aProfiel;
    transfer(false);
    SetModified(false);
}

void KlantProfielAandachtsPuntenPageControllerT::StoreData()
{
    transfer(true);
}

// --- Ka.2 ---------------------------------------------------------------------------

TfrmKlantProfielDisclaimer::TfrmKlantProfielDisclaimer(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmKlantProfielDisclaimer"));
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);

    auto *algemeen = new QGroupBox(QStringLiteral("Algemeen"), panel);
    auto *a = new QVBoxLayout(algemeen);
    a->addWidget(disclaimerTekst(kDisclaimerAlgemeen, algemeen));
    rgpAlgemeen = disclaimerKeuze("rgpAlgemeen", algemeen);
    MemoAlgemeen = disclaimerMemo("MemoAlgemeen", algemeen);
    a->addWidget(rgpAlgemeen);
    a->addWidget(MemoAlgemeen);
    stapel->addWidget(algemeen);

    auto *ao = new QGroupBox(QStringLiteral("Arbeidsongeschiktheid en werkloosheid"), panel);
    auto *b = new QVBoxLayout(ao);
    b->addWidget(disclaimerTekst(kDisclaimerArbeidsOng, ao));
    rgpArbeidsOng = disclaimerKeuze("rgpArbeidsOng", ao);
    memoArbeidsOng = disclaimerMemo("memoArbeidsOng", ao);
    b->addWidget(rgpArbeidsOng);
    b->addWidget(memoArbeidsOng);
    stapel->addWidget(ao);

    auto *vrij = new QGroupBox(QStringLiteral("Vrije tekst"), panel);
    auto *c = new QVBoxLayout(vrij);
    c->addWidget(disclaimerTekst(kDisclaimerVrijeTekst, vrij));
    chkAfdrukkenVrijeTxt = new QCheckBox(QStringLiteral("Afdrukken"), vrij);
    chkAfdrukkenVrijeTxt->setObjectName(QStringLiteral("chkAfdrukkenVrijeTxt"));
    memoVrijeTxt = disclaimerMemo("memoVrijeTxt", vrij);
    c->addWidget(chkAfdrukkenVrijeTxt);
    c->addWidget(memoVrijeTxt);
    stapel->addWidget(vrij);
    stapel->addStretch(1);
}

KlantProfielDisclaimerViewPlaneT::KlantProfielDisclaimerViewPlaneT()
    : ViewPlaneT(new TfrmKlantProfielDisclaimer, true, QStringLiteral("Ka.2"))
{
    using KeuzeT = EnumerationControlAdapterOfT<TypeKlantProfielDisclaimerVraagSoortEnumerationT>;
    fForm = static_cast<TfrmKlantProfielDisclaimer *>(ViewPlaneT::Form());
    rgpAlgemeen = AddControl(EnumerationControlAdapterDecoratorT::make<KeuzeT>(fForm->rgpAlgemeen, nullptr, nullptr));
    MemoAlgemeen = AddString(fForm->MemoAlgemeen);
    rgpArbeidsOng =
        AddControl(EnumerationControlAdapterDecoratorT::make<KeuzeT>(fForm->rgpArbeidsOng, nullptr, nullptr));
    memoArbeidsOng = AddString(fForm->memoArbeidsOng);
    chkAfdrukkenVrijeTxt = AddBoolean(fForm->chkAfdrukkenVrijeTxt);
    memoVrijeTxt = AddString(fForm->memoVrijeTxt);
}

KlantProfielDisclaimerPageControllerT::KlantProfielDisclaimerPageControllerT()
    : PlanePageControllerT(QStringLiteral("Disclaimer klantprofiel"), QString())
{
}

std::unique_ptr<WizardPageViewT> KlantProfielDisclaimerPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<KlantProfielDisclaimerViewPlaneT>());
}

void KlantProfielDisclaimerPageControllerT::transfer(bool aNaarVeld)
{
    if (!fProfiel)
        return;
    const auto richting = aNaarVeld ? TransferDirectionT::ControlToField : TransferDirectionT::FieldToControl;
    KlantProfielDisclaimerViewPlaneT &p = Plane();
    TransferAdapterValue(*p.rgpAlgemeen, fProfiel->DisclaimerAfdrukkenAlgemeen, richting);
    TransferAdapterValue(*p.MemoAlgemeen, fProfiel->DisclaimerAlgemeenTxt, richting);
    TransferAdapterValue(*p.rgpArbeidsOng, fProfiel->DisclaimerAfdrukkenArbeidsOng, richting);
    TransferAdapterValue(*p.memoArbeidsOng, fProfiel->DisclaimerArbeidsOngTxt, richting);
    TransferAdapterValue(*p.chkAfdrukkenVrijeTxt, fProfiel->DisclaimerAfdrukkenVrijeTxt, richting);
    TransferAdapterValue(*p.memoVrijeTxt, fProfiel->DisclaimerVrijeTekstTxt, richting);
}

void KlantProfielDisclaimerPageControllerT::LoadData(KlantProfielDataT *aProfiel)
{
    fProfiel = aProfiel;
    transfer(false);
    SetModified(false);
}

void KlantProfielDisclaimerPageControllerT::StoreData()
{
    transfer(true);
}

void KlantProfielDisclaimerPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    KlantProfielDisclaimerViewPlaneT &p = Plane();
    for (EnumerationControlAdapterT *keuze : {p.rgpAlgemeen, p.rgpArbeidsOng})
        if (keuze->IsEmpty())
            keuze->SetValue(0);
    pasMemosAan();
}

void KlantProfielDisclaimerPageControllerT::AfterChange()
{
    pasMemosAan();
}

void KlantProfielDisclaimerPageControllerT::pasMemosAan()
{
    KlantProfielDisclaimerViewPlaneT &p = Plane();
    p.MemoAlgemeen->SetEnabled(!p.rgpAlgemeen->IsEmpty() && p.rgpAlgemeen->GetValue() == kMetAanvulling);
    p.memoArbeidsOng->SetEnabled(!p.rgpArbeidsOng->IsEmpty() && p.rgpArbeidsOng->GetValue() == kMetAanvulling);
    p.memoVrijeTxt->SetEnabled(p.chkAfdrukkenVrijeTxt->GetValue());
}
