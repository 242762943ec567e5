#include "modules/savingscheck/BespaarRapportPagina.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/BespaarRapport.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// ---- the form --------------------------------------------------------------

TfrmBespaarRapport::TfrmBespaarRapport(QWidget *aParent) : TbaseForm(aParent)
{
    QWidget *paneel = referentiePanel();
    auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout());
    if (!stapel)
        stapel = new QVBoxLayout(paneel);
    // The groups stand at the top; what is left of the page stays below them.
    stapel->addStretch(1);
}

QGroupBox *TfrmBespaarRapport::groep(const QString &aNaam, const QString &aTitel)
{
    QWidget *paneel = referentiePanel();
    auto *box = new QGroupBox(aTitel, paneel);
    box->setObjectName(aNaam);
    auto *g = new QGridLayout(box);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout());
    stapel->insertWidget(stapel->count() - 1, box);
    naar(g);
    return box;
}

QLabel *TfrmBespaarRapport::label(const QString &aNaam, const QString &aTekst)
{
    auto *l = new QLabel(aTekst, fGrid->parentWidget());
    if (!aNaam.isEmpty())
        l->setObjectName(aNaam);
    return l;
}

QLabel *TfrmBespaarRapport::rij(const QString &aTekst, const QString &aLabel)
{
    fRij = fGrid->rowCount();
    QLabel *l = label(aLabel, aTekst);
    l->setWordWrap(true);
    fGrid->addWidget(l, fRij, 0);
    return l;
}

QComboBox *TfrmBespaarRapport::keuze(const QString &aTekst, const QString &aNaam, const QString &aLabel)
{
    QLabel *l = rij(aTekst, aLabel);
    auto *c = new QComboBox(fGrid->parentWidget());
    c->setObjectName(aNaam);
    c->setMinimumWidth(200);
    l->setBuddy(c);
    fGrid->addWidget(c, fRij, 1, 1, 2, Qt::AlignLeft);
    return c;
}

TEuroControlEx *TfrmBespaarRapport::bedrag(const QString &aTekst, const QString &aNaam, int aDecimalen,
                                           const QString &aLabel)
{
    QLabel *l = rij(aTekst, aLabel);
    auto *e = new TEuroControlEx(fGrid->parentWidget());
    e->setObjectName(aNaam);
    e->setShowCurrency(true);
    e->setThousandsSeparator(true);
    e->setDecimals(aDecimalen);
    // At most 12 digits; no text limit, which would cut the shown "€ " and
    // thousands points.
    e->setDigits(12);
    e->setShowCalculator(false);
    e->setFixedWidth(120);
    l->setBuddy(e);
    fGrid->addWidget(e, fRij, 1, 1, 2, Qt::AlignLeft);
    return e;
}

TNumericEditEx *TfrmBespaarRapport::geheel(const QString &aTekst, const QString &aNaam, int aCijfers,
                                           const QString &aLabel)
{
    QLabel *l = rij(aTekst, aLabel);
    auto *e = new TNumericEditEx(fGrid->parentWidget());
    e->setObjectName(aNaam);
    e->setDecimals(0);
    e->setDigits(aCijfers);
    e->setMaxLength(aCijfers);
    e->setFixedWidth(70);
    l->setBuddy(e);
    fGrid->addWidget(e, fRij, 1, 1, 2, Qt::AlignLeft);
    return e;
}

QLineEdit *TfrmBespaarRapport::tekst(const QString &aTekst, const QString &aNaam, int aMaxLengte,
                                     const QString &aLabel)
{
    QLabel *l = rij(aTekst, aLabel);
    auto *e = new QLineEdit(fGrid->parentWidget());
    e->setObjectName(aNaam);
    if (aMaxLengte > 0)
        e->setMaxLength(aMaxLengte);
    e->setMinimumWidth(220);
    l->setBuddy(e);
    fGrid->addWidget(e, fRij, 1, 1, 2);
    return e;
}

QPlainTextEdit *TfrmBespaarRapport::memo(const QString &aTekst, const QString &aNaam, const QString &aLabel)
{
    rij(aTekst, aLabel);
    auto *m = new QPlainTextEdit(fGrid->parentWidget());
    m->setObjectName(aNaam);
    m->setFixedHeight(std::max(46, m->minimumSizeHint().height()));
    m->setTabChangesFocus(true);
    fGrid->addWidget(m, fRij, 1, 1, 2);
    return m;
}

QCheckBox *TfrmBespaarRapport::vink(const QString &aTekst, const QString &aNaam)
{
    fRij = fGrid->rowCount();
    auto *c = new QCheckBox(aTekst, fGrid->parentWidget());
    c->setObjectName(aNaam);
    fGrid->addWidget(c, fRij, 0, 1, 2);
    return c;
}

TDateEdit *TfrmBespaarRapport::datum(const QString &aTekst, const QString &aNaam, const QString &aLabel)
{
    QLabel *l = rij(aTekst, aLabel);
    auto *d = new TDateEdit(fGrid->parentWidget());
    d->setObjectName(aNaam);
    d->setFixedWidth(120);
    l->setBuddy(d);
    fGrid->addWidget(d, fRij, 1, 1, 2, Qt::AlignLeft);
    return d;
}

TfrmBespaarRapport::PaarT TfrmBespaarRapport::paar(const QString &aTekst, const QString &aEerste,
                                                     const QString &aTweede, const QString &aLabel,
                                                     const QString &aPaneel, const QString &aEersteTekst,
                                                     const QString &aTweedeTekst)
{
    PaarT p;
    p.label = rij(aTekst, aLabel);
    p.paneel = new TPanel(fGrid->parentWidget());
    QString paneelNaam = aPaneel;
    if (paneelNaam.isEmpty()) {
        paneelNaam = aEerste;
        paneelNaam.remove(0, 2);
        if (paneelNaam.endsWith(QLatin1String("Ja"), Qt::CaseInsensitive))
            paneelNaam.chop(2);
        paneelNaam.prepend(QStringLiteral("pnl"));
    }
    p.paneel->setObjectName(paneelNaam);
    auto *h = new QHBoxLayout(p.paneel);
    h->setContentsMargins(4, 1, 4, 1);
    p.eerste = new QRadioButton(aEersteTekst, p.paneel);
    p.eerste->setObjectName(aEerste);
    p.tweede = new QRadioButton(aTweedeTekst, p.paneel);
    p.tweede->setObjectName(aTweede);
    h->addWidget(p.eerste);
    h->addWidget(p.tweede);
    h->addStretch(1);
    p.paneel->setFixedWidth(150);
    fGrid->addWidget(p.paneel, fRij, 1, Qt::AlignLeft);
    return p;
}

QPushButton *TfrmBespaarRapport::info(const QString &aNaam)
{
    // The program's information button, with its glyph.
    auto *b = static_cast<QPushButton *>(
        PageFormBuilderT::MakeControl(PageControlSpecT{PageControlKindT::InfoButton, aNaam}, fGrid->parentWidget()));
    fGrid->addWidget(b, fRij, 2, Qt::AlignLeft);
    return b;
}

QLabel *TfrmBespaarRapport::regel(const QString &aNaam, const QString &aTekst)
{
    fRij = fGrid->rowCount();
    QLabel *l = label(aNaam, aTekst);
    fGrid->addWidget(l, fRij, 0, 1, 3);
    return l;
}

// ---- the view ---------------------------------------------------------------

BespaarRapportViewPlaneT::BespaarRapportViewPlaneT(TfrmBespaarRapport *aForm, const QString &aPaginaCode)
    : ViewPlaneT(aForm, true, aPaginaCode)
{
    for (QWidget *w : aForm->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            fWidgets.emplace(w->objectName(), w);
}

QWidget *BespaarRapportViewPlaneT::widget(const QString &aNaam) const
{
    const auto it = fWidgets.find(aNaam);
    return it == fWidgets.end() ? nullptr : it->second.data();
}

void BespaarRapportViewPlaneT::Bind(std::span<const BespaarVeldT> aVelden)
{
    for (const BespaarVeldT &veld : aVelden)
        fBindingen.push_back(MaakBespaarBinding(veld, *Form(), *this));
}

StringControlAdapterT *BespaarRapportViewPlaneT::AddKenteken(QWidget *anEdit)
{
    StringControlAdapterT *a = AddString(anEdit);
    a->Name = anEdit->objectName();
    fKentekens.push_back(a);
    return a;
}

ControlAdapterT *BespaarRapportViewPlaneT::Adapter(const QString &aNaam) const
{
    for (int i = 0; i < getControlCount(); ++i)
        if (getControls(i)->Name == aNaam)
            return getControls(i);
    return nullptr;
}

FloatControlAdapterT *BespaarRapportViewPlaneT::Bedrag(const QString &aNaam) const
{
    return dynamic_cast<FloatControlAdapterT *>(Adapter(aNaam));
}

// ---- the page ---------------------------------------------------------------

const QString BespaarRapportPageControllerT::kTitel = QStringLiteral("Bespaar Rapport");

BespaarRapportPageControllerT::BespaarRapportPageControllerT(QString aSubtitel,
                                                             std::span<const BespaarStempelT> aStempels)
    : fSubtitel(std::move(aSubtitel)), fStempels(aStempels)
{
}

BespaarRapportPageControllerT::~BespaarRapportPageControllerT() = default;

void BespaarRapportPageControllerT::SetData(NewDossierDataT *aDossier, const QString &aRapport, bool aPartner)
{
    fDossier = aDossier;
    fTekst = aRapport;
    fRapport = std::make_unique<BespaarRapportXML>();
    fRapport->FromXML(aRapport);
    BespaarRapportViewPlaneT &p = RapportPlane();
    // The view is kept between visits: each visit starts from the designed
    // state, so what the page shows is what the text holds.
    for (auto it = p.Bindingen().rbegin(); it != p.Bindingen().rend(); ++it)
        (*it)->Ontwerp();
    ToonGroepen(*fRapport);
    fPartner = aPartner;
    for (const auto &binding : p.Bindingen())
        binding->Vul(*fRapport);
    SetModified(false);
}

BespaarRapportXML &BespaarRapportPageControllerT::rapport()
{
    // A page stays current after it was left when the wizard's question to
    // close the analysis is declined: it goes on from the text it wrote.
    if (!fRapport) {
        fRapport = std::make_unique<BespaarRapportXML>();
        fRapport->FromXML(fTekst);
    }
    return *fRapport;
}

QString BespaarRapportPageControllerT::GetData(bool aKeep)
{
    BespaarRapportXML &r = rapport();
    for (const auto &binding : RapportPlane().Bindingen())
        binding->Schrijf(r);
    fTekst = r.ToXML();
    if (!aKeep)
        fRapport.reset();
    return fTekst;
}

void BespaarRapportPageControllerT::Laad(const BesparenPaginaDataT &aData)
{
    SetData(aData.dossier, aData.rapport, aData.heeftPartner);
}

void BespaarRapportPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    ViewPlaneT &p = GetView().Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(fSubtitel);
}

void BespaarRapportPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    BespaarRapportViewPlaneT &p = RapportPlane();
    for (StringControlAdapterT *kenteken : p.Kentekens())
        if (kenteken == anAdapter) {
            const QString tekst = kenteken->GetText();
            if (tekst != tekst.toUpper())
                kenteken->SetText(tekst.toUpper());
        }
    auto *bedrag = dynamic_cast<FloatControlAdapterT *>(anAdapter);
    if (!bedrag || !bedrag->IsWellFormed())
        return;
    for (const BespaarStempelT &stempel : fStempels)
        if (bedrag->Name == QLatin1String(stempel.control))
            PasPremieStempelToe(rapport(), stempel,
                                bedrag->IsEmpty() ? QVariant(QString()) : QVariant(bedrag->GetValue()));
}

void BespaarRapportPageControllerT::Melding(const QString &aTekst, QWidget *aFocus)
{
    ShowErrorText(aTekst);
    if (aFocus && aFocus->isVisible())
        aFocus->setFocus();
}

QColor BespaarRapportPageControllerT::VerplichtKleur()
{
    const quint32 bgr = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void BespaarRapportPageControllerT::ZetVerplicht(QWidget *aControl, bool aVerplicht)
{
    if (!aControl)
        return;
    aControl->setEnabled(aVerplicht);
    if (aVerplicht) {
        aControl->setAutoFillBackground(true);
        PaintControlBackground(aControl, VerplichtKleur());
    } else {
        // Back to the colours it inherits from its surroundings.
        aControl->setAutoFillBackground(false);
        aControl->setPalette(QPalette());
    }
}

void BespaarRapportPageControllerT::VolgSchakelaar(const BespaarSchakelaarT &aSchakelaar)
{
    BespaarRapportViewPlaneT &p = RapportPlane();
    const bool aan = p.Control<QCheckBox>(QString::fromLatin1(aSchakelaar.vink))->isChecked();
    for (const char *naam : aSchakelaar.panelen) {
        auto *paneel = p.Control<QWidget>(QString::fromLatin1(naam));
        const auto knoppen = paneel->findChildren<QRadioButton *>();
        if (!aan)
            for (QRadioButton *knop : knoppen) {
                // Exclusive buttons keep one of a pair checked otherwise.
                const bool exclusief = knop->autoExclusive();
                knop->setAutoExclusive(false);
                knop->setChecked(false);
                knop->setAutoExclusive(exclusief);
            }
        ZetVerplicht(paneel, aan);
        if (aSchakelaar.kleurKnoppen)
            for (QRadioButton *knop : knoppen)
                ZetVerplicht(knop, aan);
    }
    for (const char *naam : aSchakelaar.edits) {
        const QString n = QString::fromLatin1(naam);
        auto *control = p.Control<QWidget>(n);
        ControlAdapterT *adapter = p.Adapter(n);
        if (!aan) {
            if (auto *eenvoudig = dynamic_cast<SimpleDataControlAdapterT *>(adapter))
                eenvoudig->Clear();
            else if (auto *getal = qobject_cast<TQDWCustomNumEdit *>(control)) {
                getal->setEditValue(std::nullopt);
                getal->clear();
            } else if (auto *regel = qobject_cast<QLineEdit *>(control))
                regel->clear();
            else if (auto *lijst = qobject_cast<QComboBox *>(control))
                lijst->setCurrentIndex(-1);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
                memo->clear();
        }
        if (adapter)
            adapter->SetEnabled(aan);
        ZetVerplicht(control, aan);
    }
    for (const char *naam : aSchakelaar.labels)
        p.Control<QWidget>(QString::fromLatin1(naam))->setEnabled(aan);
}
