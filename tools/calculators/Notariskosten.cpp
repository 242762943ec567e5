#include "tools/calculators/Notariskosten.h"

#include "calculation/engine/HypInstellingen.h"
#include "pages/mortgage/NiaNotarisService.h"
#include "tools/calculators/MarkeerEuroControls.h"
#include "ui/controls/DravelinControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kHonorariumBand = QStringLiteral("Honorarium (mini-, maximaal):");
const QString kBTWBand = QStringLiteral("BTW (mini-, maximaal):");
const QString kTotaalBand = QStringLiteral("Totaal (mini-, maximaal):");

EuroControlT *bedragEdit(QWidget *aOuder, const QString &aNaam)
{
    auto *edit = new EuroControlT(aOuder);
    edit->setObjectName(aNaam);
    edit->setDecimals(2);
    edit->setReadOnly(true);
    edit->setShowCalculator(false);
    return edit;
}

// One deed's group; the edit names differ per deed only in these parts.
struct AkteNamenT
{
    const char *titel;
    const char *akte; // "Transportakte" / "Hypotheekakte"
    const char *btw;  // "transport" / "hypotheek"
};

TfrmNotariskosten::AkteT maakAkte(QWidget *aOuder, const AkteNamenT &aNamen)
{
    TfrmNotariskosten::AkteT a;
    a.groep = new QGroupBox(QString::fromLatin1(aNamen.titel), aOuder);
    auto *grid = new QGridLayout(a.groep);
    const QString akte = QStringLiteral("edt") + QLatin1String(aNamen.akte);
    const QString btw = QStringLiteral("edtBTW") + QLatin1String(aNamen.btw);
    a.honorariumMin = bedragEdit(a.groep, akte + QStringLiteral("HonorariumMin"));
    a.honorariumMax = bedragEdit(a.groep, akte + QStringLiteral("HonorariumMax"));
    a.kadastraleKosten = bedragEdit(a.groep, akte + QStringLiteral("KadastraleKosten"));
    a.btwMin = bedragEdit(a.groep, btw + QStringLiteral("Min"));
    a.btwMax = bedragEdit(a.groep, btw + QStringLiteral("max"));
    a.kadastraalRecht = bedragEdit(a.groep, akte + QStringLiteral("KadastraalRecht"));
    a.totaalMin = bedragEdit(a.groep, akte + QStringLiteral("TotaalMin"));
    a.totaalMax = bedragEdit(a.groep, akte + QStringLiteral("TotaalMax"));
    auto paar = [grid](int aRij, QLabel *aLabel, QWidget *aMin, QWidget *aMax) {
        grid->addWidget(aLabel, aRij, 0);
        grid->addWidget(aMin, aRij, 1);
        if (aMax)
            grid->addWidget(aMax, aRij, 2);
    };
    a.lblHonorarium = new QLabel(kHonorariumBand, a.groep);
    a.lblBTW = new QLabel(kBTWBand, a.groep);
    a.lblTotaal = new QLabel(kTotaalBand, a.groep);
    paar(0, a.lblHonorarium, a.honorariumMin, a.honorariumMax);
    paar(1, new QLabel(QStringLiteral("Kadastrale recherche:"), a.groep), a.kadastraleKosten, nullptr);
    paar(2, a.lblBTW, a.btwMin, a.btwMax);
    paar(3, new QLabel(QStringLiteral("Kadastraal recht:"), a.groep), a.kadastraalRecht, nullptr);
    paar(4, a.lblTotaal, a.totaalMin, a.totaalMax);
    return a;
}

void zetMaxZichtbaar(TfrmNotariskosten::AkteT &a, bool aZichtbaar)
{
    for (EuroControlT *edit : {a.honorariumMax, a.btwMax, a.totaalMax})
        edit->setVisible(aZichtbaar);
}

} // namespace

TfrmNotariskosten::TfrmNotariskosten(QWidget *aParent)
    : KostenToolVensterT(QStringLiteral("frmNotariskosten"), QStringLiteral("Notariskosten"), QStringLiteral("S.5"),
                         aParent)
{
    auto *service = new QGroupBox(QStringLiteral("VUD Notarisservice"), this);
    service->setObjectName(QStringLiteral("pnlNiaNotaris"));
    auto *serviceLayout = new QHBoxLayout(service);
    chckbxNiaNotaris = new QCheckBox(QStringLiteral("VUD Notarisservice"), service);
    chckbxNiaNotaris->setObjectName(QStringLiteral("chckbxNiaNotaris"));
    rgNiaNotarisTarief = new QGroupBox(QStringLiteral("Tarief"), service);
    rgNiaNotarisTarief->setObjectName(QStringLiteral("rgNiaNotarisTarief"));
    auto *tariefLayout = new QVBoxLayout(rgNiaNotarisTarief);
    rbAlleenHypotheek = new QRadioButton(QStringLiteral("Alleen hypotheek"), rgNiaNotarisTarief);
    rbHypotheekEnTransport = new QRadioButton(QStringLiteral("Hypotheek- en transport"), rgNiaNotarisTarief);
    tariefLayout->addWidget(rbAlleenHypotheek);
    tariefLayout->addWidget(rbHypotheekEnTransport);
    fTarieven = new QButtonGroup(this);
    fTarieven->addButton(rbAlleenHypotheek, AlleenHypotheek);
    fTarieven->addButton(rbHypotheekEnTransport, HypotheekEnTransport);
    rbHypotheekEnTransport->setChecked(true);
    serviceLayout->addWidget(chckbxNiaNotaris);
    serviceLayout->addWidget(rgNiaNotarisTarief);
    inhoud()->addWidget(service);

    auto *invoer = new QGridLayout;
    edtKoopsom = new EuroControlT(this);
    edtKoopsom->setObjectName(QStringLiteral("edtKoopsom"));
    chckbxGedeeldPerceel = new QCheckBox(this);
    chckbxGedeeldPerceel->setObjectName(QStringLiteral("chckbxGedeeldPerceel"));
    edtHypotheekbedrag = new EuroControlT(this);
    edtHypotheekbedrag->setObjectName(QStringLiteral("edtHypotheekbedrag"));
    chckbxAktesOpEenDag = new QCheckBox(this);
    chckbxAktesOpEenDag->setObjectName(QStringLiteral("chckbxAktesOpEenDag"));
    rij(invoer, 0, QStringLiteral("Koopsom:"), edtKoopsom);
    rij(invoer, 1, QStringLiteral("Gedeeld perceel:"), chckbxGedeeldPerceel);
    rij(invoer, 2, QStringLiteral("Hypotheekbedrag:"), edtHypotheekbedrag);
    rij(invoer, 3, QStringLiteral("Aktes op een dag:"), chckbxAktesOpEenDag);
    inhoud()->addLayout(invoer);

    transport = maakAkte(this, {"Kosten transportakte", "Transportakte", "transport"});
    hypotheek = maakAkte(this, {"Kosten hypotheekakte", "Hypotheekakte", "hypotheek"});
    inhoud()->addWidget(transport.groep);
    inhoud()->addWidget(hypotheek.groep);

    for (EuroControlT *edit : {edtKoopsom, edtHypotheekbedrag})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Change(edit); });
    for (QCheckBox *box : {chckbxGedeeldPerceel, chckbxAktesOpEenDag, chckbxNiaNotaris})
        connect(box, &QCheckBox::clicked, this, [this, box] { Change(box); });
    connect(fTarieven, &QButtonGroup::idClicked, this, [this] { Change(fTarieven); });
    Change(nullptr);
}

bool TfrmNotariskosten::NotarisService() const
{
    return chckbxNiaNotaris->isChecked();
}

void TfrmNotariskosten::ZetNotarisService(bool aAan)
{
    chckbxNiaNotaris->setChecked(aAan);
    Change(chckbxNiaNotaris);
}

int TfrmNotariskosten::Tarief() const
{
    return fTarieven->checkedId();
}

void TfrmNotariskosten::ZetTarief(int aTarief)
{
    (aTarief == AlleenHypotheek ? rbAlleenHypotheek : rbHypotheekEnTransport)->setChecked(true);
    Change(fTarieven);
}

void TfrmNotariskosten::Activeer()
{
    MarkeerEuroControls(*this);
    Change(nullptr);
    edtKoopsom->setFocus();
}

void TfrmNotariskosten::Change(QObject *aSender)
{
    if (aSender == edtKoopsom)
        fTransportakte.setBedrag(edtKoopsom->Value());
    else if (aSender == chckbxGedeeldPerceel)
        fTransportakte.setGedeeldPerceel(chckbxGedeeldPerceel->isChecked());
    else if (aSender == edtHypotheekbedrag)
        fHypotheekakte.setBedrag(edtHypotheekbedrag->Value());
    else if (aSender == chckbxAktesOpEenDag)
        fHypotheekakte.setVerlaagd(chckbxAktesOpEenDag->isChecked());

    chckbxAktesOpEenDag->setEnabled(!NotarisService());
    if (NotarisService())
        toonService();
    else
        toonBanden();
}

void TfrmNotariskosten::toonService()
{
    rgNiaNotarisTarief->setVisible(true);
    rgNiaNotarisTarief->setEnabled(false);
    if (chckbxAktesOpEenDag->isChecked()) {
        chckbxAktesOpEenDag->setChecked(false);
        fHypotheekakte.setVerlaagd(false);
    }
    transport.lblHonorarium->setText(QStringLiteral("Honorarium:"));
    hypotheek.lblHonorarium->setText(QStringLiteral("Honorarium:"));
    transport.lblTotaal->setText(QStringLiteral("Totaal:"));
    hypotheek.lblTotaal->setText(QStringLiteral("Totaal:"));
    transport.lblBTW->setText(QStringLiteral("BTW:"));
    hypotheek.lblBTW->setText(QStringLiteral("BTW"));
    zetMaxZichtbaar(transport, false);
    zetMaxZichtbaar(hypotheek, false);

    edtKoopsom->SetFloatValue(fTransportakte.getBedrag());
    edtHypotheekbedrag->SetFloatValue(fHypotheekakte.getBedrag());
    const NiaNotarisServiceControllerT service(Tarief() == HypotheekEnTransport, fHypotheekakte.getBedrag(),
                                               fTransportakte.getBedrag(), chckbxGedeeldPerceel->isChecked());
    const double btw = HypInstellingenT::getInstance().getBTW();
    auto toon = [btw](AkteT &a, double aHonorarium, double aBijkomend, double aKadaster, int aTotaal) {
        a.honorariumMin->SetFloatValue(aHonorarium);
        a.kadastraleKosten->SetFloatValue(aBijkomend);
        a.btwMin->SetFloatValue((aHonorarium + aBijkomend) * btw);
        a.kadastraalRecht->SetFloatValue(aKadaster);
        a.totaalMin->SetFloatValue(aTotaal);
    };
    toon(hypotheek, service.getHonorariumHypotheek(), service.getBijkomendHypotheek(), service.getKadasterHypotheek(),
         service.getKostenHypotheekakte());
    toon(transport, service.getHonorariumLevering(), service.getBijkomendLevering(), service.getKadasterLevering(),
         service.getKostenLeveringsakte());
}

void TfrmNotariskosten::toonBanden()
{
    rgNiaNotarisTarief->setVisible(false);
    for (AkteT *a : {&transport, &hypotheek}) {
        a->lblHonorarium->setText(kHonorariumBand);
        a->lblTotaal->setText(kTotaalBand);
        a->lblBTW->setText(kBTWBand);
        zetMaxZichtbaar(*a, true);
    }
    chckbxAktesOpEenDag->setChecked(fHypotheekakte.getVerlaagd());
    chckbxGedeeldPerceel->setChecked(fTransportakte.getGedeeldPerceel());
    edtHypotheekbedrag->SetFloatValue(fHypotheekakte.getBedrag());
    edtKoopsom->SetFloatValue(fTransportakte.getBedrag());
    toonBand(hypotheek, fHypotheekakte);
    toonBand(transport, fTransportakte);
}

void TfrmNotariskosten::toonBand(AkteT &a, const NotariskostenT &k)
{
    a.honorariumMax->SetFloatValue(k.getHonorariumHoog());
    a.honorariumMin->SetFloatValue(k.getHonorariumLaag());
    // The VAT of the settings, as the totals of NotariskostenT count it, so
    // the shown VAT adds up to them.
    const double btw = HypInstellingenT::getInstance().getBTW();
    a.btwMin->SetFloatValue((k.getHonorariumLaag() + k.getKadastraleKosten()) * btw);
    a.btwMax->SetFloatValue((k.getHonorariumHoog() + k.getKadastraleKosten()) * btw);
    a.kadastraalRecht->SetFloatValue(k.getKadastraalRecht());
    a.kadastraleKosten->SetFloatValue(k.getKadastraleKosten());
    a.totaalMax->SetFloatValue(k.getTotaalHoog());
    a.totaalMin->SetFloatValue(k.getTotaalLaag());
}
