#include "shell/browse/CommunicatieSelectie.h"

#include "exchange/headoffice/CommunicatieKeuze.h"
#include "ui/controls/FormRunner.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kDesignBreedte = 560;
constexpr int kRijHoogte = 27;

const QString kHintFunder =
    QStringLiteral("Kies deze optie indien u voor deze funder alleen versturen naar de funder zelf mogelijk wilt maken.");
const QString kHintHK = QStringLiteral(
    "Kies deze optie indien u voor deze funder alleen versturen naar het hoofdkantoor mogelijk wilt maken.");
const QString kHintZelf = QStringLiteral(
    "Kies deze optie indien u voor de funder elke keer zelf de keuze wilt maken hoe u de aanvraag wilt versturen.");

void kleur(QWidget *aWidget, const QColor &aKleur)
{
    aWidget->setAutoFillBackground(true);
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Window, aKleur);
    p.setColor(QPalette::Button, aKleur);
    aWidget->setPalette(p);
    aWidget->setStyleSheet(QStringLiteral("background-color: %1;").arg(aKleur.name()));
}

} // namespace

QColor TfrmCommunicatieSelectie::VerhoogLuminantie(const QColor &aKleur, int aStap)
{
    // The class library's scale runs 0 to 240; Qt's lightness 0 to 255.
    QColor hsl = aKleur.toHsl();
    const int lichtheid = std::clamp(hsl.lightness() + aStap * 255 / 240, 0, 255);
    hsl.setHsl(hsl.hslHue(), hsl.hslSaturation(), lichtheid);
    return hsl.toRgb();
}

QColor TfrmCommunicatieSelectie::KleurGekozen() { return VerhoogLuminantie(QColor(0, 128, 0), 15); }
QColor TfrmCommunicatieSelectie::KleurAnder() { return VerhoogLuminantie(QColor(255, 0, 0), 50); }
QColor TfrmCommunicatieSelectie::KleurRij(int anIndex)
{
    // The second row colour on even rows, the first on odd ones.
    return anIndex % 2 == 0 ? VerhoogLuminantie(QColor(166, 202, 240), 25) : QColor(166, 202, 240);
}

TfrmCommunicatieSelectie::TfrmCommunicatieSelectie(CommunicatieKeuzeHandlerT &aHandler, QWidget *aParent)
    : QDialog(aParent), fHandler(aHandler)
{
    setObjectName(QStringLiteral("TfrmCommunicatieSelectie"));
    setWindowTitle(QStringLiteral("Geldverstrekker Communicatie"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const QStringList hkKeuzes = aHandler.GenoemdeHoofdkantoorKeuzes();
    const int extra = int(hkKeuzes.size());

    auto *paneel = new QWidget;
    paneel->setObjectName(QStringLiteral("pnlRijen"));
    const QList<CommunicatieKeuzeHandlerT::RijT> rijen = aHandler.Rijen();
    for (int i = 0; i < rijen.size(); ++i) {
        const CommunicatieKeuzeHandlerT::RijT &r = rijen.at(i);
        auto *rij = new QWidget(paneel);
        rij->setGeometry(10, i * kRijHoogte + 10, 500 + 90 * extra, 25);
        kleur(rij, KleurRij(i));
        auto *naam = new QLabel(r.naam, rij);
        naam->setGeometry(10, 4, 200, 20);
        auto *groep = new QButtonGroup(rij);
        groep->setExclusive(false);
        QList<QPushButton *> knoppen;
        auto knop = [&](const QString &aTekst, int aLinks, const QString &aHint) {
            auto *b = new QPushButton(aTekst, rij);
            b->setGeometry(aLinks, 2, 80, 20);
            b->setToolTip(aHint);
            b->setCheckable(true);
            b->setProperty("geldverstrekker", r.nummer);
            groep->addButton(b);
            knoppen << b;
            connect(b, &QPushButton::clicked, this, [this, i, b] { kies(i, b); });
            return b;
        };
        knop(CommunicatieKeuzeHandlerT::kRechtstreeks, 220, kHintFunder);
        knop(CommunicatieKeuzeHandlerT::kViaEenHK, 310, kHintHK);
        int links = 310;
        for (const QString &hk : hkKeuzes)
            knop(hk, links += 90, kHintZelf);
        knop(CommunicatieKeuzeHandlerT::kLaterKiezen, links + 90, kHintZelf);
        fRijen << rij;
        fKnoppen << knoppen;
        for (QPushButton *b : knoppen)
            if (b->text() == r.keuze) {
                b->setChecked(true);
                kies(i, b);
            }
    }
    paneel->setMinimumSize(520 + 90 * extra, int(rijen.size()) * kRijHoogte + 20);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbRijen"));
    scroll->setWidget(paneel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setObjectName(QStringLiteral("btnOK"));
    fOK->setDefault(true);
    fAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    fAnnuleren->setObjectName(QStringLiteral("btnAnnuleren"));
    onder->addWidget(fOK);
    onder->addWidget(fAnnuleren);
    layout->addLayout(onder);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    resize(kDesignBreedte + 80 * extra, 560);
}

QList<QPushButton *> TfrmCommunicatieSelectie::knoppen(int aRij) const
{
    return aRij >= 0 && aRij < fKnoppen.size() ? fKnoppen.at(aRij) : QList<QPushButton *>{};
}

void TfrmCommunicatieSelectie::kies(int aRij, QPushButton *aKnop)
{
    fHandler.SelectKeuze(aKnop->property("geldverstrekker").toString(), aKnop->text());
    for (QPushButton *b : fKnoppen.value(aRij)) {
        b->setChecked(b == aKnop);
        kleur(b, b == aKnop ? KleurGekozen() : KleurAnder());
    }
}

void InstalleerCommunicatieSelectie()
{
    CommunicatieKeuzeHandlerT::InstalleerVenster([](CommunicatieKeuzeHandlerT &aHandler) {
        TfrmCommunicatieSelectie venster(aHandler);
        return GetFormRunner().run(venster) == QDialog::Accepted;
    });
}
