#include "pages/mortgage/maximum/MaximaalKenmerkenForm.h"

#include "pages/mortgage/maximum/MaximaalKenmerken.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/ScreenScaling.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// Columns of a panel: the option or its caption, the choice or amount, the
// rate effect.
enum
{
    kolOptie,
    kolWaarde,
    kolEffect
};

class BouwerT
{
public:
    BouwerT(std::map<QString, QWidget *> &anIndex, std::map<QString, QLabel *> &aCaptions)
        : fIndex(anIndex), fCaptions(aCaptions)
    {
    }

    QGroupBox *paneel(const KenmerkPaneelT &aPaneel, QWidget *anOuder)
    {
        auto *groep = new QGroupBox(anOuder);
        noem(groep, QString::fromLatin1(aPaneel.naam));
        fRaster = new QGridLayout(groep);
        fRaster->setColumnStretch(kolWaarde, 1);
        fRaster->setColumnMinimumWidth(kolEffect, ScaleToDPI(60));
        fGroep = groep;
        fRij = 0;
        for (const KenmerkOptieT &optie : kKenmerkOpties)
            if (QLatin1String(optie.paneel) == QLatin1String(aPaneel.naam))
                regel(optie);
        if (QLatin1String(aPaneel.naam) == QLatin1String("PnlZwitserlevenBestedingsvrijheid"))
            productModel();
        if (QLatin1String(aPaneel.naam) == QLatin1String("pnlArgentaSpecial"))
            argenta();
        if (*aPaneel.totaal)
            totaal(QString::fromLatin1(aPaneel.totaal));
        fRaster->setRowStretch(fRij, 1);
        groep->hide();
        return groep;
    }

private:
    template <class W> W *noem(W *aWidget, const QString &aNaam)
    {
        aWidget->setObjectName(aNaam);
        fIndex[aNaam] = aWidget;
        return aWidget;
    }

    QLabel *label(const QString &aTekst, const QString &aNaam)
    {
        return noem(new QLabel(aTekst, fGroep), aNaam);
    }

    QLabel *effectLabel(const QString &aNaam)
    {
        QLabel *l = label(QString(), aNaam);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    }

    QLabel *caption(const QString &aTekst, const QString &aNaam)
    {
        auto *l = new QLabel(aTekst, fGroep);
        l->setObjectName(QStringLiteral("lbl") + aNaam);
        fCaptions[aNaam] = l;
        return l;
    }

    static bool heeftKeuzeEffect(const KenmerkOptieT &anOptie)
    {
        for (const KenmerkKeuzeEffectT &rij : kKenmerkKeuzeEffecten)
            if (QLatin1String(rij.naam) == QLatin1String(anOptie.naam))
                return true;
        return false;
    }

    void regel(const KenmerkOptieT &anOptie)
    {
        const QString naam = QString::fromLatin1(anOptie.naam);
        const QString tekst = QString::fromUtf8(anOptie.tekst);
        QList<QWidget *> regel;
        bool metEffect = *anOptie.aan || *anOptie.uit;
        switch (anOptie.soort) {
        case KenmerkControlT::Vinkje: {
            auto *vinkje = noem(new QCheckBox(tekst, fGroep), naam);
            fRaster->addWidget(vinkje, fRij, kolOptie, 1, 2);
            regel << vinkje;
            break;
        }
        case KenmerkControlT::Keuze: {
            PageControlSpecT spec{PageControlKindT::List, naam};
            spec.width = ScaleToDPI(anOptie.lijst == KenmerkKeuzeLijstT::MoneYou ? 420 : 240);
            auto *keuze = noem(static_cast<QComboBox *>(PageFormBuilderT::MakeControl(spec, fGroep)), naam);
            if (anOptie.lijst == KenmerkKeuzeLijstT::TypeOnderpand)
                keuze->addItems(kTypenOnderpand);
            else
                fRaster->addWidget(caption(tekst, naam), fRij, kolOptie);
            fRaster->addWidget(keuze, fRij, anOptie.lijst == KenmerkKeuzeLijstT::TypeOnderpand ? kolOptie : kolWaarde,
                               1, anOptie.lijst == KenmerkKeuzeLijstT::TypeOnderpand ? 2 : 1);
            regel << keuze;
            metEffect = heeftKeuzeEffect(anOptie);
            break;
        }
        case KenmerkControlT::Bedrag: {
            QWidget *bedrag = noem(PageFormBuilderT::MakeControl(AmountFromZero(naam), fGroep), naam);
            fRaster->addWidget(caption(tekst, naam), fRij, kolOptie);
            fRaster->addWidget(bedrag, fRij, kolWaarde, Qt::AlignLeft);
            regel << bedrag;
            break;
        }
        case KenmerkControlT::Tekst: {
            QLabel *l = label(tekst, naam);
            l->setWordWrap(true);
            fRaster->addWidget(l, fRij, kolOptie, 1, 3);
            regel << l;
            break;
        }
        }
        if (metEffect) {
            QLabel *effect = effectLabel(KenmerkLabelNaam(anOptie));
            fRaster->addWidget(effect, fRij, kolEffect);
            regel << effect;
        }
        if (anOptie.stand != KenmerkStandT::Vrij)
            for (QWidget *w : regel)
                w->hide();
        ++fRij;
    }

    void productModel()
    {
        for (const ProductModelLabelT &l : kProductModelLabels) {
            const QString naam = QString::fromLatin1(l.naam);
            fRaster->addWidget(caption(QString::fromUtf8(l.tekst), naam), fRij, kolOptie);
            fRaster->addWidget(effectLabel(naam), fRij, kolEffect);
            ++fRij;
        }
    }

    void argenta()
    {
        QLabel *uitleg = label(kArgentaUitleg, QStringLiteral("lblArgentaSpecialUitleg"));
        uitleg->setWordWrap(true);
        fRaster->addWidget(uitleg, fRij++, kolOptie, 1, 3);
        fRaster->addWidget(label(QStringLiteral("Spaarsaldo"), QStringLiteral("lblArgentaSpaarsaldo")), fRij,
                           kolOptie);
        fRaster->addWidget(label(QStringLiteral("Rentekorting"), QStringLiteral("lblArgentaRentekorting")), fRij++,
                           kolEffect);
        int n = 1;
        for (const ArgentaStaffelT &s : kArgentaStaffel) {
            fRaster->addWidget(label(QString::fromUtf8(s.spaarbedrag), QStringLiteral("lblArgentaBedrag%1").arg(n)),
                               fRij, kolOptie);
            QLabel *korting = effectLabel(QStringLiteral("lblArgentaKorting%1").arg(n));
            korting->setText(QString::fromUtf8(s.korting));
            fRaster->addWidget(korting, fRij++, kolEffect);
            ++n;
        }
        fRaster->addWidget(label(kArgentaInformatie, QStringLiteral("lblArgentaSpecialInfo")), fRij++, kolOptie, 1, 3);
    }

    void totaal(const QString &aNaam)
    {
        fRaster->addWidget(label(QStringLiteral("Totaal renteaanpassing:"), QStringLiteral("lbl") + aNaam), fRij,
                           kolOptie, 1, 2);
        QLabel *totaal = effectLabel(aNaam);
        QFont vet = totaal->font();
        vet.setBold(true);
        totaal->setFont(vet);
        fRaster->addWidget(totaal, fRij++, kolEffect);
    }

    std::map<QString, QWidget *> &fIndex;
    std::map<QString, QLabel *> &fCaptions;
    QGroupBox *fGroep = nullptr;
    QGridLayout *fRaster = nullptr;
    int fRij = 0;
};

} // namespace

QLabel *MaximaalKenmerkWidgetsT::caption(const QString &aNaam) const
{
    const auto it = fCaptions.find(aNaam);
    return it == fCaptions.end() ? nullptr : it->second;
}

MaximaalKenmerkWidgetsT BouwKenmerkPanelen(QWidget *aOuder, QBoxLayout *aPlaats)
{
    MaximaalKenmerkWidgetsT widgets;
    BouwerT bouwer(widgets.fWidgets, widgets.fCaptions);
    for (const KenmerkPaneelT &p : kKenmerkPanelen) {
        QGroupBox *paneel = bouwer.paneel(p, aOuder);
        widgets.fPanelen.push_back(paneel);
        aPlaats->addWidget(paneel);
    }
    aPlaats->addStretch(1);
    return widgets;
}
