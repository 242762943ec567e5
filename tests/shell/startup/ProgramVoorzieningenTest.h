#pragma once

// The program on the road to the existing provisions: the wizard fixture on
// 14 June 2024 with the product layer as the program starts it, the
// adviser's hand on the page fields, the tab "Voorzieningen" with its
// counts, and the look of a page in the wizard window.

#include "core/base/Dates.h"
#include "pages/provisions/AantallenPages.h"
#include "shell/startup/ProductModuleStart.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QTemporaryDir>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace program_voorzieningen {

// The product layer as the program starts it, once per test program.
inline void startProductlaag()
{
    ASSERT_TRUE(startProductlaagVanHetProgramma());
}

// The adviser's hand on the pages.
inline void typ(StringControlAdapterT &a, const QString &v)
{
    a.SetText(v);
    a.DoChange();
}
inline void bedrag(FloatControlAdapterT &a, double v)
{
    a.SetValue(v);
    a.DoChange();
}
inline void getal(IntegerControlAdapterT &a, int v)
{
    a.SetValue(v);
    a.DoChange();
}
inline void kies(EnumerationControlAdapterT &a, int v)
{
    a.SetValue(v);
    a.DoChange();
}
inline void datum(DateTimeControlAdapterT &a, TDateTime v)
{
    a.SetValue(v);
    a.DoChange();
}
inline void kiesTekst(StringControlAdapterT &a, const QString &v)
{
    a.SetItemIndex(a.GetItems().indexOf(v));
    a.DoChange();
}
inline void tel(AantallenViewPlaneT &aPlane, const QString &aLijst, const QString &anAantal)
{
    AantallenControlAdapterT &lijst = aPlane.Aantal(aLijst);
    lijst.SetValueByName(anAantal);
    lijst.DoChange();
}

class ProgramVoorzieningenTest : public ProgramWizardTest
{
protected:
    ProgramVoorzieningenTest() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    // The product layer, then one calculation filled by aVul in the browse
    // window.
    void start(const QString &anOmschrijving, const QString &aNaamClient,
               const std::function<void(NewDossierDataT &)> &aVul)
    {
        startProductlaag();
        startMetDossier(anOmschrijving, aNaamClient, aVul);
    }

    // "Huidige situatie" on the tree, then the tab "Voorzieningen" with its
    // counts page.
    BestaandeVoorzieningenGegevensPageControllerT *naarVoorzieningen()
    {
        pick(DossierNode::kHuidigeSituatie);
        selectTab(tabVoorzieningen);
        auto *bv1 = page<BestaandeVoorzieningenGegevensPageControllerT>();
        EXPECT_NE(bv1, nullptr);
        EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabVoorzieningen);
        return bv1;
    }

    bool opTabVoorzieningen(QWidget *aVeld) const
    {
        return wizard->View()->Tabs()->widget(tabVoorzieningen)->isAncestorOf(aVeld);
    }

    // Every visible control of the page inside its group, none over another.
    static void alleVeldenOpHunPlaats(QScrollArea *aScroll)
    {
        ASSERT_TRUE(aScroll->isVisible());
        for (QGroupBox *group : aScroll->widget()->findChildren<QGroupBox *>()) {
            if (!group->isVisible() || !group->objectName().startsWith(QStringLiteral("grp")))
                continue;
            SCOPED_TRACE(group->objectName().toStdString());
            QList<QPair<QString, QRect>> placed;
            for (QWidget *w : group->findChildren<QWidget *>()) {
                if (!w->isVisible() || w->parentWidget() != group)
                    continue;
                const QString naam = w->objectName().isEmpty() ? QStringLiteral("kop") : w->objectName();
                const QRect r = w->geometry();
                EXPECT_TRUE(group->contentsRect().contains(r)) << naam.toStdString();
                for (const auto &[ander, rect] : placed)
                    EXPECT_FALSE(r.intersects(rect)) << naam.toStdString() << " over " << ander.toStdString();
                placed.append({naam, r});
            }
        }
    }

    // The wizard window as a picture beside the file TARVO_PAGES_SCREENSHOT
    // names, with the page's suffix ("-bl2").
    void bewaarSchermafdruk(const QString &anAchtervoegsel)
    {
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        if (file.isEmpty())
            return;
        EXPECT_TRUE(wizard->View()->grab().save(
            QString(file).replace(QStringLiteral(".png"), anAchtervoegsel + QStringLiteral(".png"))));
    }
};

} // namespace program_voorzieningen
