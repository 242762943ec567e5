// The page-form builder: controls by name and kind, their labels and the
// captions messages use, the partner column, and a layout in which every
// control lies inside its group without overlapping another.

#include "pages/support/PageFormBuilder.h"

#include "core/base/Exceptions.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using KindT = PageControlKindT;
using LayoutT = PageGroupSpecT::LayoutT;

PageFormSpecT voorbeeld()
{
    PageGroupSpecT inkomen;
    inkomen.name = QStringLiteral("grpInkomen");
    inkomen.caption = QStringLiteral("Inkomen");
    inkomen.layout = LayoutT::TwoPersons;
    PageControlSpecT bruto{KindT::Amount, QStringLiteral("edtBrutoClient")};
    bruto.currency = true;
    PageControlSpecT brutoPartner = bruto;
    brutoPartner.name = QStringLiteral("edtBrutoPartner");
    inkomen.rows = {
        {QStringLiteral("Bruto salaris"), bruto, brutoPartner, QStringLiteral("per jaar"),
         QStringLiteral("btnInfoBruto")},
        {QStringLiteral("In dienst sinds"),
         {KindT::Date, QStringLiteral("dtpDienstClient")},
         {KindT::Date, QStringLiteral("dtpDienstPartner")},
         {},
         {}},
        {QStringLiteral("Vast contract"),
         {KindT::Check, QStringLiteral("cbVastClient")},
         {},
         {},
         {}},
    };
    PageGroupSpecT woning;
    woning.name = QStringLiteral("grpWoning");
    woning.caption = QStringLiteral("Woning");
    woning.rows = {
        {QStringLiteral("Straat"), {KindT::Text, QStringLiteral("edtStraat")}, {}, {}, {}},
        {QStringLiteral("Soort"), {KindT::List, QStringLiteral("cbSoort")}, {}, {}, {}},
        {QStringLiteral("Rente"),
         {KindT::Percentage, QStringLiteral("edtRente")},
         {},
         QStringLiteral("%"),
         {}},
        {QStringLiteral("Bouwjaar"), {KindT::Number, QStringLiteral("edtBouwjaar")}, {}, {}, {}},
    };
    PageGroupSpecT rijen;
    rijen.name = QStringLiteral("grpRijen");
    rijen.caption = QStringLiteral("Betalingen");
    rijen.layout = LayoutT::Numbered;
    rijen.count = 3;
    PageControlSpecT bedrag{KindT::Amount, QStringLiteral("edtBedrag%1")};
    bedrag.startsAtZero = true;
    rijen.columns = {
        {QStringLiteral("Jaar"), {KindT::List, QStringLiteral("cbJaar%1"), 80}, {}},
        {QStringLiteral("Bedrag"), bedrag, QStringLiteral("btnInfoBedrag")},
        {QStringLiteral("Vrij"), {KindT::EditableList, QStringLiteral("cbVrij%1")}, {}},
    };
    return {inkomen, woning, rijen};
}

struct FormT
{
    FormT() : controls(PageFormBuilderT::Build(form, voorbeeld()))
    {
        form.resize(1000, 700);
        form.show();
        QApplication::processEvents();
    }
    ~FormT() { form.hide(); }
    TbaseForm form;
    PageFormControlsT controls;
};

TEST(PageFormBuilder, ControlsByNameAndKind)
{
    FormT f;
    const PageFormControlsT &c = f.controls;
    EXPECT_NE(c.get<TEuroControlEx>(QStringLiteral("edtBrutoClient")), nullptr);
    EXPECT_NE(c.get<TDateEdit>(QStringLiteral("dtpDienstPartner")), nullptr);
    EXPECT_NE(c.get<QCheckBox>(QStringLiteral("cbVastClient")), nullptr);
    EXPECT_NE(c.get<QLineEdit>(QStringLiteral("edtStraat")), nullptr);
    EXPECT_FALSE(c.get<QComboBox>(QStringLiteral("cbSoort"))->isEditable());
    EXPECT_TRUE(c.get<QComboBox>(QStringLiteral("cbVrij%1"), 3)->isEditable());
    EXPECT_EQ(c.get<TNumericEditEx>(QStringLiteral("edtRente"))->Decimals(), 2);
    EXPECT_EQ(c.get<TNumericEditEx>(QStringLiteral("edtBouwjaar"))->Decimals(), 0);
    EXPECT_FALSE(c.get<QPushButton>(QStringLiteral("btnInfoBedrag"))->icon().isNull())
        << "the information glyph";
    EXPECT_EQ(c.find(QStringLiteral("cbJaar%1"), 4), nullptr) << "three numbered rows";
    EXPECT_EQ(c.find(QStringLiteral("cbJaar%1"), 2),
              f.form.findChild<QComboBox *>(QStringLiteral("cbJaar2")));
    EXPECT_THROW(c.get<QLineEdit>(QStringLiteral("cbSoort")), ETarvoError) << "another kind";
    EXPECT_THROW(c.get<QLineEdit>(QStringLiteral("edtOnbekend")), ETarvoError);
    // Amounts as described: with "€ " and thousands points, or plain and
    // starting at "0" - a plain one has its thousands points too ("58.000",
    // where the self-employed profits showed "58000").
    auto *bruto = c.get<TEuroControlEx>(QStringLiteral("edtBrutoClient"));
    bruto->SetFloatValue(45250);
    EXPECT_EQ(bruto->text(), QStringLiteral("€ 45.250"));
    auto *kaal = c.get<TEuroControlEx>(QStringLiteral("edtBedrag%1"), 1);
    EXPECT_EQ(kaal->text(), QStringLiteral("0"));
    kaal->SetFloatValue(58000);
    EXPECT_EQ(kaal->text(), QStringLiteral("58.000"));
    EXPECT_EQ(c.get<TEuroControlEx>(QStringLiteral("edtBedrag%1"), 1)->Digits(), 10);
}

TEST(PageFormBuilder, LabelsAndTheCaptionsOfMessages)
{
    FormT f;
    const PageFormControlsT &c = f.controls;
    ASSERT_NE(c.label(QStringLiteral("edtStraat")), nullptr);
    EXPECT_EQ(c.label(QStringLiteral("edtStraat"))->text(), QStringLiteral("Straat"));
    EXPECT_EQ(c.label(QStringLiteral("edtStraat"))->objectName(), QStringLiteral("lbledtStraat"));
    EXPECT_EQ(c.label(QStringLiteral("edtBedrag2")), nullptr)
        << "numbered rows share their column header";
    struct CaseT
    {
        const char *naam;
        const char *caption;
    };
    const CaseT cases[] = {
        {"edtStraat", "Straat"},
        {"edtBrutoClient", "Cliënt - Bruto salaris"},
        {"edtBrutoPartner", "Partner - Bruto salaris"},
        {"edtBedrag2", "Bedrag 2"},
        {"cbJaar3", "Jaar 3"},
    };
    for (const CaseT &k : cases)
        EXPECT_EQ(c.caption(QString::fromLatin1(k.naam)), QString::fromUtf8(k.caption)) << k.naam;
    EXPECT_EQ(c.group(QStringLiteral("grpWoning"))->title(), QStringLiteral("Woning"));
}

TEST(PageFormBuilder, ThePartnerColumnCanBeHiddenAtOnce)
{
    FormT f;
    const QList<QWidget *> kolom = f.controls.partnerColumn(QStringLiteral("grpInkomen"));
    ASSERT_EQ(kolom.size(), 3); // header and two controls; the check box row has none
    EXPECT_TRUE(kolom.contains(f.controls.find(QStringLiteral("edtBrutoPartner"))));
    EXPECT_TRUE(kolom.contains(f.controls.find(QStringLiteral("dtpDienstPartner"))));
    EXPECT_TRUE(f.controls.partnerColumn(QStringLiteral("grpWoning")).isEmpty());
}

TEST(PageFormBuilder, EveryControlLiesInsideItsGroupWithoutOverlap)
{
    FormT f;
    for (QGroupBox *group :
         f.form.referentiePanel()->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(group->objectName().toStdString());
        const QRect inside = group->contentsRect();
        QList<QPair<QString, QRect>> placed;
        for (QWidget *w : group->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->parentWidget() != group)
                continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(inside.contains(r)) << w->objectName().toStdString();
            EXPECT_GE(r.width(), w->minimumSizeHint().width())
                << w->objectName().toStdString() << " is cut off";
            for (const auto &[naam, ander] : placed)
                EXPECT_FALSE(r.intersects(ander))
                    << w->objectName().toStdString() << " over " << naam.toStdString();
            placed.append({w->objectName(), r});
        }
        EXPECT_GE(placed.size(), 3);
    }
    // The groups stack from the top in the order described.
    const QStringList volgorde{"grpInkomen", "grpWoning", "grpRijen"};
    int y = -1;
    for (const QString &naam : volgorde) {
        QGroupBox *group = f.controls.group(naam);
        EXPECT_GT(group->y(), y) << naam.toStdString();
        y = group->y();
    }
}

TEST(PageFormBuilder, ANameIsUsedOnce)
{
    TbaseForm form;
    PageGroupSpecT dubbel;
    dubbel.name = QStringLiteral("grp");
    dubbel.rows = {{QStringLiteral("A"), {KindT::Text, QStringLiteral("edtA")}, {}, {}, {}},
                   {QStringLiteral("B"), {KindT::Text, QStringLiteral("edtA")}, {}, {}, {}}};
    EXPECT_THROW(PageFormBuilderT::Build(form, {dubbel}), ETarvoError);
}

} // namespace
