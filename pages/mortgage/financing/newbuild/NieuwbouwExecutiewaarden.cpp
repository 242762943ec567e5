#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "products/records/BlackboxRecords.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

NieuwbouwEWRijT MaakNieuwbouwEWRij(const QString &aGeldverstrekker, double anExecutiewaarde, double aBehoefte)
{
    NieuwbouwEWRijT rij;
    rij.geldverstrekker = aGeldverstrekker;
    rij.executiewaarde = anExecutiewaarde;
    rij.percentage = anExecutiewaarde > 0 ? aBehoefte / anExecutiewaarde * 100 : 0.0;
    return rij;
}

std::vector<NieuwbouwEWRijT> BerekenNieuwbouwExecutiewaarden(const NieuwbouwBedragenT &b, MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    std::vector<NieuwbouwEWRijT> rijen;
    // One test for all arrangements: it keeps a lender's rule tables loaded
    // while the next arrangement is of the same lender.
    BlackboxMaximaalT test(&db);
    for (const QString &code : db.arrangementLijst()) {
        const ArrangementBlackboxP arrangement = db.arrangement(code);
        if (!arrangement)
            continue;
        test.Marktwaarde = b.koopsom;
        test.Meerwerk = b.meerwerk;
        test.VolumeMeerwerk = b.volumeMeerwerk;
        test.Renteverlies = b.renteverlies;
        test.Kosten = b.renteverlies + b.volumeMeerwerk + b.meerwerk + b.financieringskosten;
        const double waarde = test.getExecutiewaarde(false, arrangement->MaatschappijGUID, false);
        rijen.push_back(MaakNieuwbouwEWRij(arrangement->Naam, waarde, b.behoefte));
    }
    return rijen;
}

QString NieuwbouwEWBedragTekst(double anExecutiewaarde)
{
    return QStringLiteral("  ") + FormatBedragKaal(anExecutiewaarde, true) + QStringLiteral(",-");
}

QString NieuwbouwEWPercentageTekst(double aPercentage)
{
    // Three significant digits, shown with two decimals.
    double p = aPercentage;
    if (p != 0) {
        const int macht = int(std::floor(std::log10(std::fabs(p)))) + 1;
        const double schaal = std::pow(10.0, 3 - macht);
        p = std::round(p * schaal) / schaal;
    }
    return QStringLiteral("  ") + QString::number(p, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral(" %EW");
}

std::vector<NieuwbouwEWRijT> NieuwbouwEWVolgordeT::Volgende(bool aWaardeKolom)
{
    std::vector<NieuwbouwEWRijT> rijen = fRijen;
    if (aWaardeKolom) {
        // Highest first on whole euros, lowest first on rounded euros; equal
        // values keep the database's order.
        if (fWaardeAflopend)
            std::stable_sort(rijen.begin(), rijen.end(), [](const auto &a, const auto &b) {
                return std::trunc(a.executiewaarde) > std::trunc(b.executiewaarde);
            });
        else
            std::stable_sort(rijen.begin(), rijen.end(), [](const auto &a, const auto &b) {
                return std::round(a.executiewaarde) < std::round(b.executiewaarde);
            });
        fWaardeAflopend = !fWaardeAflopend;
    } else {
        if (fNaamOplopend) {
            std::stable_sort(rijen.begin(), rijen.end(), [](const auto &a, const auto &b) {
                return a.geldverstrekker.compare(b.geldverstrekker, Qt::CaseInsensitive) < 0;
            });
        } else {
            // Z to A by first letter; within one letter A to Z.
            auto eerste = [](const QString &s) { return s.isEmpty() ? QChar() : s.at(0).toUpper(); };
            std::stable_sort(rijen.begin(), rijen.end(), [&](const auto &a, const auto &b) {
                const QChar ea = eerste(a.geldverstrekker);
                const QChar eb = eerste(b.geldverstrekker);
                if (ea != eb)
                    return ea > eb;
                return a.geldverstrekker.compare(b.geldverstrekker, Qt::CaseInsensitive) < 0;
            });
        }
        fNaamOplopend = !fNaamOplopend;
    }
    return rijen;
}

NieuwbouwExecutiewaardenDialoogT::NieuwbouwExecutiewaardenDialoogT(const NieuwbouwBedragenT &b,
                                                                   std::vector<NieuwbouwEWRijT> aRijen,
                                                                   QWidget *aParent)
    : QDialog(aParent), fVolgorde(std::move(aRijen))
{
    setObjectName(QStringLiteral("frmTonenNieuwbouwEW"));
    setWindowTitle(QStringLiteral("Berekende Executiewaarde bij Nieuwbouw per geldverstrekker"));
    auto *layout = new QVBoxLayout(this);
    auto *velden = new QFormLayout;
    const struct
    {
        const char *naam;
        const char *label;
        double bedrag;
    } bedragen[] = {{"edtKoopaanneemsom", "Koop- aanneemsom", b.koopsom},
                    {"edtmeerwerk", "Meerwerk", b.meerwerk},
                    {"edtVOLmeerwerk", "Volumevermeerderend meerwerk", b.volumeMeerwerk},
                    {"edtRenteverlies", "Renteverlies tijdens de bouw", b.renteverlies},
                    {"edtFinkosten", "Financieringskosten", b.financieringskosten},
                    {"edtBehoefte", "Financieringsbehoefte", b.behoefte}};
    for (const auto &v : bedragen) {
        auto *veld = new QLineEdit(FormatBedragKaal(v.bedrag, true), this);
        veld->setObjectName(QString::fromLatin1(v.naam));
        veld->setReadOnly(true);
        velden->addRow(QString::fromUtf8(v.label), veld);
    }
    layout->addLayout(velden);
    for (const char *tekst :
         {"Bij nieuwbouw hebben geldverstrekkers allemaal hun eigen manier om de executiewaarde in te schatten. "
          "In deze schatting zitten meestal een of meer van de volgende elementen verwerkt: Koop-aanneemsom, "
          "meerwerk, renteverlies tijdens de bouw en de te maken financieringskosten.",
          "In het geval dat er een taxatierapport is opgesteld, dan is de executiewaarde genoemd in het "
          "taxatierapport altijd leidend.",
          "Klik op een kolom om op deze kolom te sorteren"}) {
        auto *label = new QLabel(QString::fromUtf8(tekst), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }

    fGrid = new QTableWidget(0, 3, this);
    fGrid->setObjectName(QStringLiteral("Gridmain"));
    fGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Geldverstrekker"), QStringLiteral("Executiewaarde"), QStringLiteral("% lening")});
    fGrid->verticalHeader()->hide();
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fGrid->setColumnWidth(0, 250);
    const int breedte = fGrid->fontMetrics().horizontalAdvance(QStringLiteral("Executiewaarde")) + 20;
    fGrid->setColumnWidth(1, breedte);
    fGrid->setColumnWidth(2, breedte);
    connect(fGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int aKolom) { VulGrid(aKolom != 0); });
    layout->addWidget(fGrid, 1);

    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("btnClose"));
    sluiten->setDefault(true);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(sluiten, 0, Qt::AlignRight);

    setFixedWidth(615);
    setMinimumHeight(600);
    setMaximumHeight(1280);
    resize(615, 600);
    VulGrid(true);
}

void NieuwbouwExecutiewaardenDialoogT::VulGrid(bool aWaardeKolom)
{
    const std::vector<NieuwbouwEWRijT> rijen = fVolgorde.Volgende(aWaardeKolom);
    fGrid->setRowCount(int(rijen.size()));
    for (int i = 0; i < int(rijen.size()); ++i) {
        const NieuwbouwEWRijT &r = rijen[size_t(i)];
        fGrid->setItem(i, 0, new QTableWidgetItem(r.geldverstrekker));
        fGrid->setItem(i, 1, new QTableWidgetItem(NieuwbouwEWBedragTekst(r.executiewaarde)));
        fGrid->setItem(i, 2, new QTableWidgetItem(NieuwbouwEWPercentageTekst(r.percentage)));
    }
}

void ToonNieuwbouwExecutiewaarden(const NieuwbouwBedragenT &aBedragen, QWidget *aParent, MaximaalProductDbT *aDb)
{
    std::vector<NieuwbouwEWRijT> rijen;
    {
        HourglassGuardT bezig;
        rijen = BerekenNieuwbouwExecutiewaarden(aBedragen, aDb);
    }
    NieuwbouwExecutiewaardenDialoogT dialoog(aBedragen, std::move(rijen), aParent);
    GetFormRunner().run(dialoog);
}
