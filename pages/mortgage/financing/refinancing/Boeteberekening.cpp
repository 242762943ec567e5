#include "pages/mortgage/financing/refinancing/Boeteberekening.h"

#include "calculation/engine/BelastingRegels.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Numbers as the program writes them: Dutch decimal comma, no trailing zeros.
QString boeteGetal(double aWaarde)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(aWaarde, 'g', 15);
}

TQDWCustomNumEdit *boeteEdit(QWidget *aOuder, const QString &aNaam, bool aBedrag, int aDecimalen)
{
    TQDWCustomNumEdit *edit = aBedrag ? static_cast<TQDWCustomNumEdit *>(new TEuroControlEx(aOuder))
                                      : new TNumericEditEx(aOuder);
    edit->setObjectName(aNaam);
    edit->setDecimals(aDecimalen);
    edit->setShowDecimals(aDecimalen > 0);
    edit->setEditValue(std::nullopt);
    return edit;
}

double boeteInvoer(const TQDWCustomNumEdit *anEdit)
{
    return anEdit->EditValue().value_or(0.0);
}

} // namespace

QStringList BoeteBelastingSchalen(const InstellingenObjectT &aCijfers)
{
    QStringList schalen;
    for (double tarief : BelastingRegels::aftrekTarieven(aCijfers.getBelastingCijfers()))
        schalen << boeteGetal(tarief);
    return schalen;
}

QString BoeteBelastingSchaalBijInkomen(const InstellingenObjectT &aCijfers, double anInkomen)
{
    // What one euro more income would pay: the rate of the bracket the
    // income's top lies in, below the state-pension age.
    const BelastingCijfersT &c = aCijfers.getBelastingCijfers();
    const double inkomen = std::max(anInkomen, 0.0);
    const double marginaal = 100 * (BelastingRegels::box1Heffing(c, inkomen + 1, 0, false)
                                    - BelastingRegels::box1Heffing(c, inkomen, 0, false));
    // The deduction saves no more than its highest rate; the list's rate
    // nearest to that is the choice.
    const double aftrek = std::min(marginaal, c.maxAftrekPercentage);
    const std::vector<double> tarieven = BelastingRegels::aftrekTarieven(c);
    const auto dichtst = std::min_element(tarieven.begin(), tarieven.end(), [aftrek](double a, double b) {
        return std::abs(a - aftrek) < std::abs(b - aftrek);
    });
    return boeteGetal(dichtst == tarieven.end() ? 0.0 : *dichtst);
}

double BoeteSchaalPercentage(const QString &aTekst)
{
    bool ok = false;
    const double waarde = QLocale(QLocale::Dutch, QLocale::Netherlands).toDouble(aTekst.trimmed(), &ok);
    return ok ? waarde : 0.0;
}

TfrmBoeteberekening::TfrmBoeteberekening(const InstellingenObjectT &aCijfers, QWidget *aParent)
    : QDialog(aParent), fCijfers(aCijfers)
{
    setObjectName(QStringLiteral("frmBoeteberekening"));
    setWindowTitle(QStringLiteral("Boeteberekening"));
    bouwForm();
    cboSchaal->addItems(BoeteBelastingSchalen(fCijfers));
    // Without a household the first bracket's rate: the top rate would
    // promise a saving no deduction of a home's loan gets.
    KiesSchaalBijInkomen(0);

    for (TQDWCustomNumEdit *edit :
         {edtRestschuld, edtResterendeRVP, edtBoetevrijeBedrag, edtContractRente, edtMarktrente})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { Change(edit); });
    connect(cboSchaal, &QComboBox::currentIndexChanged, this, [this] { Change(cboSchaal); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmBoeteberekening::btnPrintClick);
}

TfrmBoeteberekening::~TfrmBoeteberekening() = default;

void TfrmBoeteberekening::bouwForm()
{
    auto *paginaNummer = new QLabel(QStringLiteral("S.12"), this);
    paginaNummer->setObjectName(QStringLiteral("lblPaginaNummer"));

    auto *invoer = new QGroupBox(QStringLiteral("Invoer"), this);
    auto *invoerGrid = new QGridLayout(invoer);
    auto rij = [](QGridLayout *aGrid, int aRij, const QString &aTekst, QWidget *aControl,
                  const QString &anEenheid = {}) {
        aGrid->addWidget(new QLabel(aTekst), aRij, 0);
        aGrid->addWidget(aControl, aRij, 1);
        if (!anEenheid.isEmpty())
            aGrid->addWidget(new QLabel(anEenheid), aRij, 2);
    };
    edtRestschuld = boeteEdit(invoer, QStringLiteral("edtRestschuld"), true, 0);
    edtResterendeRVP = boeteEdit(invoer, QStringLiteral("edtResterendeRVP"), false, 0);
    edtBoetevrijeBedrag = boeteEdit(invoer, QStringLiteral("edtBoetevrijeBedrag"), true, 0);
    edtContractRente = boeteEdit(invoer, QStringLiteral("edtContractRente"), false, 2);
    edtMarktrente = boeteEdit(invoer, QStringLiteral("edtMarktrente"), false, 2);
    cboSchaal = new QComboBox(invoer);
    cboSchaal->setObjectName(QStringLiteral("cboSchaal"));
    rij(invoerGrid, 0, QStringLiteral("Restschuld lopende hypotheek:"), edtRestschuld);
    rij(invoerGrid, 1, QStringLiteral("Resterende rentevaste periode:"), edtResterendeRVP, QStringLiteral("maanden"));
    rij(invoerGrid, 2, QStringLiteral("Boetevrije bedrag:"), edtBoetevrijeBedrag);
    rij(invoerGrid, 3, QStringLiteral("Huidige rente:"), edtContractRente, QStringLiteral("%"));
    rij(invoerGrid, 4, QStringLiteral("Nieuwe rente vergelijkbare hypotheek:"), edtMarktrente, QStringLiteral("%"));
    rij(invoerGrid, 5, QStringLiteral("Percentage inkomstenbelasting:"), cboSchaal, QStringLiteral("%"));

    auto *resultaat = new QGroupBox(QStringLiteral("Resultaat"), this);
    auto *resultaatGrid = new QGridLayout(resultaat);
    edtBoete = boeteEdit(resultaat, QStringLiteral("edtBoete"), true, 2);
    edtBoeteNaAftrek = boeteEdit(resultaat, QStringLiteral("edtBoeteNaAftrek"), true, 2);
    edtBoete->setReadOnly(true);
    edtBoeteNaAftrek->setReadOnly(true);
    rij(resultaatGrid, 0, QStringLiteral("Boete op basis van contante waarde:"), edtBoete);
    rij(resultaatGrid, 1, QStringLiteral("Boete na aftrek belasting:"), edtBoeteNaAftrek);

    btnClose = new QPushButton(QStringLiteral("Sluiten"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setVisible(false);
    btnPrint = new QPushButton(QStringLiteral("Afdrukken"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(btnPrint);
    knoppen->addStretch();
    knoppen->addWidget(btnOk);
    knoppen->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paginaNummer, 0, Qt::AlignRight);
    layout->addWidget(invoer);
    layout->addWidget(resultaat);
    layout->addLayout(knoppen);
}

void TfrmBoeteberekening::KiesSchaalBijInkomen(double anInkomen)
{
    const int index = cboSchaal->findText(BoeteBelastingSchaalBijInkomen(fCijfers, anInkomen));
    if (index >= 0)
        cboSchaal->setCurrentIndex(index);
}

void TfrmBoeteberekening::ZetAlsKiezer()
{
    btnClose->setText(QStringLiteral("Annuleren"));
    btnOk->setVisible(true);
}

void TfrmBoeteberekening::Activeer()
{
    Change(nullptr);
    edtRestschuld->setFocus();
}

double TfrmBoeteberekening::Boete() const
{
    // A market rate above the contract rate gives a negative present value;
    // no lender pays the client for leaving.
    return std::max(fBerekening.getBoete(), 0.0);
}

double TfrmBoeteberekening::BoeteNaAftrek() const
{
    const double p = cboSchaal->currentIndex() < 0 ? 0.0 : BoeteSchaalPercentage(cboSchaal->currentText());
    return Boete() * (1 - p / 100);
}

void TfrmBoeteberekening::Change(QObject *aSender)
{
    if (aSender == edtRestschuld)
        fBerekening.Restschuld = boeteInvoer(edtRestschuld);
    else if (aSender == edtResterendeRVP)
        fBerekening.setMaanden(static_cast<int>(std::trunc(boeteInvoer(edtResterendeRVP))));
    else if (aSender == edtBoetevrijeBedrag)
        fBerekening.setBoetevrijBedrag(boeteInvoer(edtBoetevrijeBedrag));
    else if (aSender == edtContractRente)
        fBerekening.ContractRente = boeteInvoer(edtContractRente) / 100;
    else if (aSender == edtMarktrente)
        fBerekening.MarktRente = boeteInvoer(edtMarktrente) / 100;

    toonInvoer();
    edtBoete->setEditValue(Boete());
    edtBoeteNaAftrek->setEditValue(BoeteNaAftrek());
}

void TfrmBoeteberekening::toonInvoer()
{
    // Shown back from the calculation, so a negative period or penalty-free
    // amount reads 0.
    edtBoetevrijeBedrag->setEditValue(fBerekening.getBoetevrijBedrag());
    edtContractRente->setEditValue(fBerekening.ContractRente * 100);
    edtMarktrente->setEditValue(fBerekening.MarktRente * 100);
    edtRestschuld->setEditValue(fBerekening.Restschuld);
    edtResterendeRVP->setEditValue(fBerekening.getMaanden());
}

std::vector<BoeteAfdrukRegelT> TfrmBoeteberekening::AfdrukRegels() const
{
    const auto bedrag = [](double aWaarde) { return FormatBedragKaal(aWaarde, true); };
    return {
        {300, QStringLiteral("Boeterente berekening"), {}, true, true, 12},
        {550, QStringLiteral("Restschuld lopende hypotheek"), bedrag(fBerekening.Restschuld)},
        {675, QStringLiteral("Resterende rentevast periode"), edtResterendeRVP->text() + QStringLiteral(" maanden")},
        {800, QStringLiteral("Boetevrij bedrag"), bedrag(fBerekening.getBoetevrijBedrag())},
        {925, QStringLiteral("Huidige rente"), edtContractRente->text() + QStringLiteral(" %")},
        {1050, QStringLiteral("Nieuwe rente vergelijkbare hypotheek"), edtMarktrente->text() + QStringLiteral(" %")},
        {1175, QStringLiteral("Percentage inkomstenbelasting (aangenomen)"), cboSchaal->currentText() + QStringLiteral(" %")},
        {1550, QStringLiteral("Berekende waarden:"), {}, true, true},
        {1675, QStringLiteral("Boete op basis van contante waarde"), bedrag(Boete()), true},
        {1800, QStringLiteral("Boete na aftrek belasting"), bedrag(BoeteNaAftrek()), true},
        {2175, QStringLiteral("Aan deze berekening kunnen geen enkele rechten worden ontleend en is puur bedoeld als indicatie."), {}},
        {2300, QStringLiteral("Alleen de geldverstrekker van de huidige hypotheek kan de werkelijke boeterente bepalen."), {}},
    };
}

void TfrmBoeteberekening::btnPrintClick()
{
    if (!edtBoete->EditValue() || *edtBoete->EditValue() == 0) {
        ShowMessageEx(kBoeteEerstBepalen);
        return;
    }
    if (fPrinter != nullptr) {
        drukAf(*fPrinter);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    drukAf(printer);
}

void TfrmBoeteberekening::drukAf(QPagedPaintDevice &aPrinter) const
{
    QPainter painter(&aPrinter);
    const QFont basis = painter.font();
    for (const BoeteAfdrukRegelT &regel : AfdrukRegels()) {
        QFont font = basis;
        font.setBold(regel.vet);
        font.setUnderline(regel.onderstreept);
        if (regel.puntgrootte > 0)
            font.setPointSize(regel.puntgrootte);
        painter.setFont(font);
        painter.drawText(kBoeteAfdrukTekstX, regel.y, regel.tekst);
        if (!regel.waarde.isEmpty())
            painter.drawText(kBoeteAfdrukWaardeX, regel.y, regel.waarde);
    }
}

void ToonBoeteberekening()
{
    TfrmBoeteberekening dialoog(InstellingenObjectT::getInstance());
    dialoog.Activeer();
    GetFormRunner().run(dialoog);
}

BoeterenteKiezerT::BoeterenteKiezerT(const InstellingenObjectT &aCijfers) : fCijfers(aCijfers) {}

BoeterenteKiezerT::~BoeterenteKiezerT() = default;

double BoeterenteKiezerT::toonBoeterente(double aRestschuld, double aBrutoJaarinkomen)
{
    BoeteVraagT vraag;
    vraag.restschuld = aRestschuld;
    vraag.brutoJaarinkomen = aBrutoJaarinkomen;
    return toonBoeterente(vraag).boete;
}

BoeteAntwoordT BoeterenteKiezerT::toonBoeterente(const BoeteVraagT &aVraag)
{
    if (!fDialoog) {
        // Not owned by the page's widgets: the opener keeps it.
        fDialoog = std::make_unique<TfrmBoeteberekening>(fCijfers);
        fDialoog->setWindowModality(Qt::ApplicationModal);
        fDialoog->ZetAlsKiezer();
    }
    BoeteberekeningCalculationT &b = fDialoog->berekening();
    b.Restschuld = aVraag.restschuld;
    if (b.ContractRente == 0 && aVraag.rente > 0)
        b.ContractRente = aVraag.rente / 100;
    if (b.getMaanden() == 0 && aVraag.resterendeRVP > 0)
        b.setMaanden(aVraag.resterendeRVP);
    fDialoog->KiesSchaalBijInkomen(aVraag.brutoJaarinkomen);
    fDialoog->Activeer();
    BoeteAntwoordT antwoord;
    if (GetFormRunner().run(*fDialoog) != QDialog::Accepted)
        return antwoord;
    antwoord.boete = fDialoog->Boete();
    antwoord.rente = std::round(b.ContractRente * 10000) / 100;
    antwoord.resterendeRVP = b.getMaanden();
    return antwoord;
}
