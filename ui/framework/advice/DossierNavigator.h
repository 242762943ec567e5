#pragma once

// The navigator of an advice dossier: the sections of the dossier with the
// persons and the calculation with its construction. Every node carries the
// model object or field it stands for, so pages can have the nodes of what
// they changed rebuilt, inserted or deleted.

#include "ui/framework/wizard/Navigator.h"

class HypotheekBerekeningItemDataT;
class HypConstructieItemDataT;
class NewDossierDataT;

class DossierNavigatorT : public NavigatorT
{
public:
    using NavigatorT::NavigatorT;

    // The whole tree of the dossier; false (and nothing added) without one.
    bool BuildTree(NewDossierDataT *aDossier);
    // The node of a calculation under the parent: its text and data replaced
    // when it is there already, else added; then its children.
    QTreeWidgetItem *AddBerekening(QTreeWidgetItem *aParent, HypotheekBerekeningItemDataT &aBerekening);
    // "<kind> (nieuw)" for a calculation without description.
    static QString BerekeningText(const HypotheekBerekeningItemDataT &aBerekening);

protected:
    bool InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject) override;
    QString ClassNameOf(const void *anObject) const override;

private:
    void addPersonen(QTreeWidgetItem *aParent);
    void addBerekeningChildren(QTreeWidgetItem *aNode, HypotheekBerekeningItemDataT &aBerekening);
    void addConstructie(QTreeWidgetItem *aParent, HypotheekBerekeningItemDataT &aBerekening);
    bool requiredCheck() const;

    NewDossierDataT *fDossier = nullptr;
};
