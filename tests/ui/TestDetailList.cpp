#include "ui/view/DetailList.h"

#include "core/model/ModelFields.h"
#include "core/model/ModelObject.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/view/ViewFramework.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class DetailRijDataT : public DataObjectT
{
    TARVO_DATA_CLASS(DetailRijDataT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField("Naam");
};

class DetailLijstHouderT : public DataObjectT
{
    TARVO_DATA_CLASS(DetailLijstHouderT, DataObjectT)
public:
    DataArrayFieldOfT<DetailRijDataT> &Rijen = addArrayField<DetailRijDataT>("Rijen");
};

// A list over the names of the rows; a name "fout" may not be left.
class NaamLijstT : public DetailListControllerT
{
public:
    NaamLijstT(ViewPlaneT &aView, ListControlAdapterT &aList, ActionControlAdapterT *aNieuw,
               ActionControlAdapterT *aVerwijder, StringControlAdapterT &aNaam)
        : DetailListControllerT(aView, aList, aNieuw, aVerwijder), fNaam(aNaam)
    {
    }

    bool antwoord = true;
    int stored = 0;
    int loaded = 0;
    QStringList vragen;

    bool Confirm(const QString &aText) override
    {
        vragen.append(aText);
        return antwoord;
    }

protected:
    QStringList GetRowTexts(const DataObjectT &anObject) override
    {
        return {static_cast<const DetailRijDataT &>(anObject).Naam.getValue()};
    }
    void StoreDetail() override
    {
        ++stored;
        static_cast<DetailRijDataT *>(CurrentItem())->Naam.setValue(fNaam.GetText());
    }
    void LoadDetail() override
    {
        DetailListControllerT::LoadDetail();
        ++loaded;
        fNaam.SetText(static_cast<DetailRijDataT *>(CurrentItem())->Naam.getValue());
    }
    void InitNewItem() override { static_cast<DetailRijDataT *>(CurrentItem())->Naam.setValue(QStringLiteral("nieuw")); }
    bool ValidateDetail() override
    {
        if (fNaam.GetText() != QLatin1String("fout"))
            return true;
        ShowMessage(QStringLiteral("Ongeldig"), &fNaam);
        return false;
    }

private:
    StringControlAdapterT &fNaam;
};

struct DetailLijstOpstellingT
{
    TBaseSelectForm form;
    QLineEdit *naamEdit = new QLineEdit(form.grpGeselecteerd());
    ViewPlaneT pagina{&form, false};
    ViewPlaneT detail{&form, false};
    ListControlAdapterT *lijst = pagina.AddList(form.lstbxSelecteren());
    ActionControlAdapterT *nieuw = pagina.AddAction(form.btnNieuw());
    ActionControlAdapterT *verwijder = pagina.AddAction(form.btnVerwijder());
    StringControlAdapterT *naam = detail.AddString(naamEdit);
    NaamLijstT controller{detail, *lijst, nieuw, verwijder, *naam};
    DetailLijstHouderT houder;
    QStringList meldingen;

    explicit DetailLijstOpstellingT(const QStringList &someNamen = {})
    {
        for (const QString &n : someNamen)
            static_cast<DetailRijDataT &>(houder.Rijen.addNew()).Naam.setValue(n);
        controller.OnMessage = [this](const QString &aText, SimpleDataControlAdapterT *) { meldingen.append(aText); };
        controller.SetList(&houder.Rijen);
    }

    QString naamVan(int i) const { return static_cast<const DetailRijDataT &>(houder.Rijen.getObjects(i)).Naam.getValue(); }
    QStringList rijen() const
    {
        QStringList r;
        for (int i = 0; i < form.lstbxSelecteren()->count(); ++i)
            r.append(form.lstbxSelecteren()->item(i)->text());
        return r;
    }
};

TEST(DetailList, FormHasItsGroupsAndButtons)
{
    TBaseSelectForm form;
    EXPECT_EQ(form.grpSelecteren()->title(), QStringLiteral("Selecteren"));
    EXPECT_EQ(form.grpGeselecteerd()->title(), QStringLiteral("Geselecteerd"));
    EXPECT_EQ(form.btnNieuw()->text(), QStringLiteral("&Toevoegen"));
    EXPECT_EQ(form.btnVerwijder()->text(), QStringLiteral("Verwijderen"));
    EXPECT_FALSE(form.btnVerwijder()->isEnabled());
    EXPECT_FALSE(form.btnNieuw()->icon().isNull());
    EXPECT_EQ(form.lstbxSelecteren()->objectName(), QStringLiteral("lstbxSelecteren"));
}

TEST(DetailList, EmptyListDisablesTheDetailAndAddSelectsTheFirst)
{
    DetailLijstOpstellingT t;
    EXPECT_EQ(t.controller.CurrentIndex(), -1);
    EXPECT_EQ(t.controller.CurrentItem(), nullptr);
    EXPECT_FALSE(t.naam->GetEnabled());
    EXPECT_FALSE(t.verwijder->GetEnabled());
    EXPECT_EQ(t.form.lstbxSelecteren()->currentRow(), -1);

    t.nieuw->Click();
    ASSERT_EQ(t.houder.Rijen.getCount(), 1);
    EXPECT_EQ(t.controller.CurrentIndex(), 0);
    EXPECT_TRUE(t.naam->GetEnabled());
    EXPECT_TRUE(t.verwijder->GetEnabled());
    EXPECT_EQ(t.naam->GetText(), QStringLiteral("nieuw"));
    EXPECT_EQ(t.rijen(), QStringList{QStringLiteral("nieuw")});
    EXPECT_EQ(t.form.lstbxSelecteren()->currentRow(), 0);
}

TEST(DetailList, DeletingTheLastOfThreeSelectsTheNewLast)
{
    DetailLijstOpstellingT t({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    t.controller.SelectRow(2);
    t.verwijder->Click();
    EXPECT_EQ(t.controller.vragen, QStringList{DetailListControllerT::kVerwijderVraag});
    ASSERT_EQ(t.houder.Rijen.getCount(), 2);
    EXPECT_EQ(t.controller.CurrentIndex(), 1);
    EXPECT_EQ(t.naam->GetText(), QStringLiteral("b"));
    EXPECT_EQ(t.rijen(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(DetailList, DeletingTheMiddleKeepsIndexOneWithoutStoringTheNextRow)
{
    DetailLijstOpstellingT t({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    t.controller.SelectRow(1);
    t.naam->SetText(QStringLiteral("b gewijzigd"));
    const int storedBefore = t.controller.stored;
    t.controller.DeleteItem(true);
    ASSERT_EQ(t.houder.Rijen.getCount(), 2);
    EXPECT_EQ(t.controller.CurrentIndex(), 1);
    EXPECT_EQ(t.naam->GetText(), QStringLiteral("c"));
    EXPECT_EQ(t.controller.stored, storedBefore);
    EXPECT_EQ(t.naamVan(1), QStringLiteral("c"));
}

TEST(DetailList, DecliningDeletesNothingAndDeletingTheOnlyRowEmptiesTheDetail)
{
    DetailLijstOpstellingT t({QStringLiteral("a")});
    t.controller.SelectRow(0);
    t.controller.antwoord = false;
    t.verwijder->Click();
    EXPECT_EQ(t.houder.Rijen.getCount(), 1);
    EXPECT_EQ(t.controller.CurrentIndex(), 0);

    t.controller.antwoord = true;
    t.verwijder->Click();
    EXPECT_EQ(t.houder.Rijen.getCount(), 0);
    EXPECT_EQ(t.controller.CurrentIndex(), -1);
    EXPECT_FALSE(t.naam->GetEnabled());
    EXPECT_TRUE(t.naam->GetText().isEmpty());
    EXPECT_FALSE(t.verwijder->GetEnabled());
}

TEST(DetailList, AnInvalidDetailKeepsTheOldRow)
{
    DetailLijstOpstellingT t({QStringLiteral("a"), QStringLiteral("b")});
    t.controller.SelectRow(0);
    t.naam->SetText(QStringLiteral("fout"));
    t.form.lstbxSelecteren()->setCurrentRow(1);
    t.lijst->Click();
    EXPECT_EQ(t.controller.CurrentIndex(), 0);
    EXPECT_EQ(t.form.lstbxSelecteren()->currentRow(), 0);
    EXPECT_EQ(t.meldingen, QStringList{QStringLiteral("Ongeldig")});
    EXPECT_EQ(t.naamVan(0), QStringLiteral("a"));

    // Adding is refused as well.
    t.nieuw->Click();
    EXPECT_EQ(t.houder.Rijen.getCount(), 2);

    t.naam->SetText(QStringLiteral("goed"));
    t.controller.SelectRow(1);
    EXPECT_EQ(t.controller.CurrentIndex(), 1);
    EXPECT_EQ(t.naamVan(0), QStringLiteral("goed"));
}

TEST(DetailList, ReselectingTheCurrentRowDoesNothing)
{
    DetailLijstOpstellingT t({QStringLiteral("a"), QStringLiteral("b")});
    t.controller.SelectRow(1);
    const int stored = t.controller.stored;
    const int loaded = t.controller.loaded;
    t.naam->SetText(QStringLiteral("nog niet bewaard"));
    t.controller.SelectRow(1);
    EXPECT_EQ(t.controller.stored, stored);
    EXPECT_EQ(t.controller.loaded, loaded);
    EXPECT_EQ(t.naam->GetText(), QStringLiteral("nog niet bewaard"));
}

TEST(DetailList, TheStoredRowIsSelectedAgainWhenThePageIsLoadedNext)
{
    DetailLijstOpstellingT t({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    t.controller.SelectRow(2);
    t.naam->SetText(QStringLiteral("c2"));
    t.controller.StoreCurrent();
    EXPECT_EQ(t.naamVan(2), QStringLiteral("c2"));

    DetailLijstHouderT ander;
    t.controller.SetList(&ander.Rijen);
    EXPECT_EQ(t.controller.CurrentItem(), nullptr);
    EXPECT_EQ(t.rijen(), QStringList{});
    t.controller.SetList(&t.houder.Rijen);
    EXPECT_EQ(t.controller.CurrentIndex(), 2);
    EXPECT_EQ(t.naam->GetText(), QStringLiteral("c2"));
}

TEST(DetailList, TheDeleteButtonAsksThroughTheMessageBox)
{
    ScriptedDialogServiceT dialogen;
    dialogen.addAnswer(IDNO);
    TBaseSelectForm form;
    ViewPlaneT pagina(&form, false);
    ViewPlaneT detail(&form, false);
    ListControlAdapterT *lijst = pagina.AddList(form.lstbxSelecteren());

    class GewoneLijstT : public DetailListControllerT
    {
    public:
        using DetailListControllerT::DetailListControllerT;

    protected:
        QStringList GetRowTexts(const DataObjectT &) override { return {QStringLiteral("rij")}; }
        void StoreDetail() override {}
        void InitNewItem() override {}
        bool ValidateDetail() override { return true; }
    };
    GewoneLijstT controller(detail, *lijst, nullptr, nullptr);
    DetailLijstHouderT houder;
    houder.Rijen.addNew();
    controller.SetList(&houder.Rijen);
    controller.SelectRow(0);
    controller.DeleteItem(true);
    ASSERT_EQ(dialogen.count(), 1);
    EXPECT_EQ(dialogen.requests().first().caption, QStringLiteral("Bevestiging"));
    EXPECT_EQ(houder.Rijen.getCount(), 1);
    EXPECT_EQ(lijst->GetRow(5), QStringList{QStringLiteral("??")});
}

} // namespace
