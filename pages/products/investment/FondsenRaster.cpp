#include "pages/products/investment/FondsenRaster.h"

#include "pages/products/investment/FondsVerdeling.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFondsRijHoogte = 25;
constexpr int kFondsIcoonKolom = 40;
constexpr int kFondsMaxNaam = 450;
const QString kFondsFooterTekst = QStringLiteral("Totaal/gemiddeld");
const char *const kFondsLegendaTeksten[9] = {"Onbekend",           "Zeer defensief", "Defensief",
                                             "Gematigd defensief", "Neutraal",       "Gematigd offensief",
                                             "Offensief",          "Zeer offensief", "Extreem offensief"};

// The colours of icons 0 to 9: grey for unknown, green to red over the
// profiles, blue for a fund without profile. The colour-blind list runs
// from blue to orange and keeps the profile's number in every icon.
constexpr QRgb kFondsKleuren[10] = {0x9e9e9e, 0x1b7837, 0x5aae61, 0xa6dba0, 0xf0e442,
                                    0xfdb863, 0xf46d43, 0xd73027, 0x8b0000, 0x4a90d9};
constexpr QRgb kFondsKleurenblind[10] = {0x9e9e9e, 0x053061, 0x2166ac, 0x4393c3, 0x92c5de,
                                         0xfddbc7, 0xf4a582, 0xd6604d, 0xb2182b, 0x7f7f7f};

QLabel *fondsLabel(QWidget *aParent, const char *aNaam, const QString &aTekst = QString())
{
    auto *label = new QLabel(aTekst, aParent);
    label->setObjectName(QString::fromLatin1(aNaam));
    return label;
}

// The column widths of header, rows and footer for name width W.
void fondsZetKolommen(QGridLayout &aLayout, int aW, const FondsKolomIndelingT &k)
{
    const int breedtes[] = {kFondsIcoonKolom,
                            aW + k.percentage - kFondsIcoonKolom,
                            k.procent - k.percentage,
                            k.rendement - k.procent,
                            k.kosten - k.rendement,
                            k.breedte - k.kosten};
    for (int kolom = 0; kolom < int(std::size(breedtes)); ++kolom) {
        aLayout.setColumnMinimumWidth(kolom, breedtes[kolom]);
        aLayout.setColumnStretch(kolom, 0);
    }
    aLayout.setColumnStretch(int(std::size(breedtes)), 1);
}

QGridLayout *fondsRasterLayout(QWidget *aWidget)
{
    auto *layout = new QGridLayout(aWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    return layout;
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmGemVerzFondsen::TfrmGemVerzFondsen(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmGemVerzFondsen"));
    setWindowTitle(QStringLiteral("Fondsen"));
    QGroupBox *panel = referentiePanel();
    auto *stapel = new QVBoxLayout(panel);

    pnlHeaderFondsen = new QWidget(panel);
    pnlHeaderFondsen->setObjectName(QStringLiteral("pnlHeaderFondsen"));
    auto *kop = fondsRasterLayout(pnlHeaderFondsen);
    lblHeaderFondsnaam = fondsLabel(pnlHeaderFondsen, "lblHeaderFondsnaam", QStringLiteral("Fondsnaam"));
    lblHeaderFondspercentage =
        fondsLabel(pnlHeaderFondsen, "lblHeaderFondspercentage", QStringLiteral("Fondspercentage"));
    lblHeaderRendement = fondsLabel(pnlHeaderFondsen, "lblHeaderRendement", QStringLiteral("Bruto historisch rendement"));
    lblKostenPercHeader = fondsLabel(pnlHeaderFondsen, "lblKostenPercHeader", QStringLiteral("Totaal kosten percentage"));
    for (QLabel *l : {lblHeaderFondspercentage, lblHeaderRendement, lblKostenPercHeader})
        l->setWordWrap(true);
    kop->addWidget(lblHeaderFondsnaam, 0, 1, Qt::AlignBottom);
    kop->addWidget(lblHeaderFondspercentage, 0, 2, 1, 2, Qt::AlignBottom);
    kop->addWidget(lblHeaderRendement, 0, 4, Qt::AlignBottom);
    kop->addWidget(lblKostenPercHeader, 0, 5, Qt::AlignBottom);
    stapel->addWidget(pnlHeaderFondsen);

    ScrollBox1 = new QScrollArea(panel);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setMinimumHeight(6 * kFondsRijHoogte);
    stapel->addWidget(ScrollBox1, 1);

    pnlFooter = new QWidget(panel);
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    auto *voet = fondsRasterLayout(pnlFooter);
    lblFooterTotaal = fondsLabel(pnlFooter, "lblFooterTotaal", kFondsFooterTekst);
    const QString streep = QStringLiteral("----------");
    lblFooterLijn1 = fondsLabel(pnlFooter, "lblFooterLijn1", streep);
    lblFooterLijn2 = fondsLabel(pnlFooter, "lblFooterLijn2", streep);
    lblFooterLijn3 = fondsLabel(pnlFooter, "lblFooterLijn3", streep);
    lblTotPerc = fondsLabel(pnlFooter, "lblTotPerc", QStringLiteral("0 %"));
    lblGemRendement = fondsLabel(pnlFooter, "lblGemRendement");
    lblGemKosten = fondsLabel(pnlFooter, "lblGemKosten");
    // The averages stand under the rows' values: the return right-aligned
    // in the rows' 60 pixels, the cost from the column's left.
    lblGemRendement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblGemRendement->setFixedWidth(60);
    voet->addWidget(lblFooterLijn1, 0, 2, 1, 2);
    voet->addWidget(lblFooterLijn2, 0, 4);
    voet->addWidget(lblFooterLijn3, 0, 5);
    voet->addWidget(lblFooterTotaal, 1, 1);
    voet->addWidget(lblTotPerc, 1, 2, 1, 2);
    voet->addWidget(lblGemRendement, 1, 4, Qt::AlignLeft);
    voet->addWidget(lblGemKosten, 1, 5);
    stapel->addWidget(pnlFooter);

    auto *onder = new QHBoxLayout;
    grpLegenda = new QGroupBox(QStringLiteral("Legenda"), panel);
    grpLegenda->setObjectName(QStringLiteral("grpLegenda"));
    auto *legenda = new QGridLayout(grpLegenda);
    for (int i = 0; i < 9; ++i) {
        imgLegenda[size_t(i)] = fondsLabel(grpLegenda, "imgLegenda");
        imgLegenda[size_t(i)]->setObjectName(QStringLiteral("imgLegenda%1").arg(i));
        legenda->addWidget(imgLegenda[size_t(i)], i % 3, (i / 3) * 2);
        auto *tekst = new QLabel(QString::fromUtf8(kFondsLegendaTeksten[i]), grpLegenda);
        tekst->setObjectName(QStringLiteral("lblLegenda%1").arg(i));
        legenda->addWidget(tekst, i % 3, (i / 3) * 2 + 1);
    }
    legenda->setColumnStretch(6, 1);
    legenda->setHorizontalSpacing(8);
    grpProfiel = new QGroupBox(QStringLiteral("Profiel"), panel);
    grpProfiel->setObjectName(QStringLiteral("grpProfiel"));
    auto *profiel = new QVBoxLayout(grpProfiel);
    lblShowProfiel = fondsLabel(grpProfiel, "lblShowProfiel");
    lblShowProfiel->setWordWrap(true);
    profiel->addWidget(lblShowProfiel);
    onder->addWidget(grpLegenda);
    onder->addWidget(grpProfiel, 2);
    onder->addStretch(1);
    stapel->addLayout(onder);
    FormCreate();
}

void TfrmGemVerzFondsen::FormCreate()
{
    for (int i = 0; i < 9; ++i)
        imgLegenda[size_t(i)]->setPixmap(GemVerzSpaarfondsenViewT::GetProfielBitmap(i, false));
}

// --- view ---------------------------------------------------------------------------

GemVerzSpaarfondsenViewT::GemVerzSpaarfondsenViewT() : ViewPlaneT(new TfrmGemVerzFondsen, true, QStringLiteral("F.1"))
{
    fForm = static_cast<TfrmGemVerzFondsen *>(ViewPlaneT::Form());
}

GemVerzSpaarfondsenViewT::~GemVerzSpaarfondsenViewT() = default;

int GemVerzSpaarfondsenViewT::TextWidth(const QString &aText) const
{
    return QFontMetrics(fForm->font()).horizontalAdvance(aText);
}

QPixmap GemVerzSpaarfondsenViewT::GetProfielBitmap(int anIcoon, bool aKleurenblind)
{
    const int icoon = std::clamp(anIcoon, 0, 9);
    QPixmap beeld(16, 16);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor kleur = QColor::fromRgb(aKleurenblind ? kFondsKleurenblind[icoon] : kFondsKleuren[icoon]);
    p.setPen(QPen(kleur.darker(140), 1));
    p.setBrush(kleur);
    if (icoon == 9) {
        // No profile known for any fund: a small square.
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
        return beeld;
    }
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kleur.lightness() > 150 ? Qt::black : Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, icoon == 0 ? QStringLiteral("?") : QString::number(icoon));
    return beeld;
}

void GemVerzSpaarfondsenViewT::LaadLegenda(bool aKleurenblind)
{
    for (int i = 0; i < 9; ++i)
        fForm->imgLegenda[size_t(i)]->setPixmap(GetProfielBitmap(i, aKleurenblind));
}

void GemVerzSpaarfondsenViewT::zetKolommen(const FondsKolomIndelingT &anIndeling)
{
    for (QWidget *w : {fForm->pnlHeaderFondsen, fForm->pnlFooter})
        fondsZetKolommen(*static_cast<QGridLayout *>(w->layout()), fNaamBreedte, anIndeling);
    // The headers and footer averages stand a little right of their
    // column's values.
    fForm->lblHeaderRendement->setIndent(anIndeling.rendementKop - anIndeling.rendement);
    fForm->lblKostenPercHeader->setIndent(anIndeling.kostenKop - anIndeling.kosten);
    fForm->lblFooterLijn2->setIndent(anIndeling.rendementKop - anIndeling.rendement);
    fForm->lblFooterLijn3->setIndent(anIndeling.kostenKop - anIndeling.kosten);
}

void GemVerzSpaarfondsenViewT::BouwRaster(const std::vector<FondsRijWeergaveT> &someRijen,
                                          const FondsKolomIndelingT &anIndeling, bool aIconen, bool aKleurenblind)
{
    // The old rows go with their container.
    fEdits.clear();
    delete fForm->ScrollBox1->takeWidget();
    fRaster = new QWidget;
    fRaster->setObjectName(QStringLiteral("pnlFondsen"));
    fRasterLayout = fondsRasterLayout(fRaster);

    int breedste = 0;
    for (const FondsRijWeergaveT &rij : someRijen)
        breedste = std::max(breedste, TextWidth(rij.naam));
    fNaamBreedte = std::max(std::min(breedste, kFondsMaxNaam), TextWidth(kFondsFooterTekst) + 20);
    fondsZetKolommen(*fRasterLayout, fNaamBreedte, anIndeling);
    zetKolommen(anIndeling);

    for (int i = 0; i < int(someRijen.size()); ++i) {
        const FondsRijWeergaveT &rij = someRijen[size_t(i)];
        fRasterLayout->setRowMinimumHeight(i, kFondsRijHoogte);
        const auto label = [&](const QString &aTekst, const QString &aNaam) {
            auto *l = new QLabel(aTekst, fRaster);
            l->setObjectName(aNaam.arg(i));
            l->setProperty("Tag", i);
            l->setContentsMargins(0, anIndeling.rijBoven, 0, 0);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return l;
        };
        if (aIconen) {
            QLabel *icoon = label(QString(), QStringLiteral("imgFonds%1"));
            icoon->setPixmap(GetProfielBitmap(rij.icoon, aKleurenblind));
            fRasterLayout->addWidget(icoon, i, 0);
        }
        QLabel *naam = label(rij.naam, QStringLiteral("lblFonds%1"));
        naam->setMaximumWidth(fNaamBreedte);
        fRasterLayout->addWidget(naam, i, 1);

        auto *edit = new QLineEdit(fRaster);
        edit->setObjectName(QStringLiteral("edtPercentage%1").arg(i));
        edit->setProperty("Tag", i);
        edit->setMaxLength(3);
        edit->setFixedWidth(40);
        edit->setAlignment(Qt::AlignRight);
        edit->setValidator(new QIntValidator(-99, 999, edit));
        edit->setText(QString::number(rij.percentage));
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, i] {
            if (OnPercentageGewijzigd)
                OnPercentageGewijzigd(i);
        });
        fRasterLayout->addWidget(edit, i, 2, Qt::AlignLeft | Qt::AlignTop);
        fEdits.push_back(edit);
        fRasterLayout->addWidget(label(QStringLiteral("%"), QStringLiteral("lblProcent%1")), i, 3);

        QLabel *rendement = label(rij.rendement, QStringLiteral("lblRendement%1"));
        rendement->setAlignment(Qt::AlignRight | Qt::AlignTop);
        rendement->setFixedWidth(60);
        fRasterLayout->addWidget(rendement, i, 4, Qt::AlignLeft | Qt::AlignTop);
        QLabel *kosten = label(rij.kosten, QStringLiteral("lblKosten%1"));
        fRasterLayout->addWidget(kosten, i, 5);
    }
    fRasterLayout->setRowStretch(int(someRijen.size()), 1);
    fRaster->setMinimumWidth(fNaamBreedte + anIndeling.breedte);
    fForm->ScrollBox1->setWidget(fRaster);
    fForm->ScrollBox1->verticalScrollBar()->setValue(0);
    fForm->grpLegenda->setVisible(aIconen);
}

QLineEdit *GemVerzSpaarfondsenViewT::getPercentageEdit(int aRij) const
{
    return aRij >= 0 && aRij < AantalRijen() ? fEdits[size_t(aRij)] : nullptr;
}

bool GemVerzSpaarfondsenViewT::isPercentageEdit(const QObject *aControl) const
{
    return std::find(fEdits.begin(), fEdits.end(), aControl) != fEdits.end();
}

int GemVerzSpaarfondsenViewT::getRowControl(const QObject *aControl) const
{
    const auto it = std::find(fEdits.begin(), fEdits.end(), aControl);
    return it == fEdits.end() ? -1 : int(it - fEdits.begin());
}

double GemVerzSpaarfondsenViewT::Percentage(int aRij) const
{
    QLineEdit *edit = getPercentageEdit(aRij);
    return edit ? edit->text().trimmed().toInt() : 0;
}

void GemVerzSpaarfondsenViewT::ZetPercentage(int aRij, double aWaarde)
{
    if (QLineEdit *edit = getPercentageEdit(aRij))
        edit->setText(QString::number(int(aWaarde)));
}

void GemVerzSpaarfondsenViewT::ToonTotalen(int aTotaal, double aGemRendement, double aGemKosten)
{
    fForm->lblTotPerc->setText(QStringLiteral("%1 %").arg(aTotaal));
    fForm->lblTotPerc->setStyleSheet(aTotaal == 100 ? QString() : QStringLiteral("color: red;"));
    fForm->lblGemRendement->setText(FondsProcentTekst(aGemRendement));
    fForm->lblGemKosten->setText(FondsProcentTekst(aGemKosten));
}

void GemVerzSpaarfondsenViewT::ToonGemiddelden(bool aZichtbaar)
{
    for (QWidget *w : {static_cast<QWidget *>(fForm->lblFooterLijn2), static_cast<QWidget *>(fForm->lblFooterLijn3),
                       static_cast<QWidget *>(fForm->lblGemRendement), static_cast<QWidget *>(fForm->lblGemKosten)})
        w->setVisible(aZichtbaar);
}

void GemVerzSpaarfondsenViewT::ToonProfiel(bool aZichtbaar, const QString &aTekst)
{
    fForm->grpProfiel->setVisible(aZichtbaar);
    fForm->lblShowProfiel->setText(aTekst);
}
