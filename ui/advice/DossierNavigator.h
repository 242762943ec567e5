#pragma once

// The navigator of an advice dossier: the sections of the dossier with the
// client profile, the persons, incomes and assets, the calculation with its
// construction and loan parts, HDN, valuation and reporting. Every node
// carries the model object or field it stands for, so pages can have the
// nodes of what they changed rebuilt, inserted or deleted.
//
// Requests come in as bare addresses. A node remembers whether its data is
// a model object or a model field; an address no node has typed is looked up
// in the dossier itself. What a request does is then decided by the class of
// the object or field found; an address that is neither in the tree nor in
// the dossier is never dereferenced.

#include "ui/wizard/Navigator.h"

class AnalyseAlgemeenFieldT;
class AnalyseInkomenFieldT;
class AnalyseVermogenFieldT;
class DataFieldT;
class DataObjectT;
class HuidigeSituatieFieldT;
class HypConstructieItemFieldT;
class HypotheekBerekeningArrayFieldT;
class HypotheekBerekeningItemDataT;
class KlantProfielFieldT;
class NewDossierDataT;

class DossierNavigatorT : public NavigatorT
{
public:
    using NavigatorT::NavigatorT;

    // The whole tree of the dossier; false (and nothing added) without one.
    bool BuildTree(NewDossierDataT *aDossier);
    // The node of a calculation: its text, data and children replaced when
    // a node carries it already, else added under the parent.
    QTreeWidgetItem *AddBerekening(QTreeWidgetItem *aParent,
                                   HypotheekBerekeningItemDataT &aBerekening);
    // The description, or "<kind> (nieuw)" for a calculation without one.
    static QString BerekeningText(const HypotheekBerekeningItemDataT &aBerekening);

    // Rebuilds the node's children by the class of the object (see the .cpp
    // for the table); an unknown class shows "Replace [<class>] failed: class
    // not found" in the status bar of the active wizard.
    void RebuildNode(const void *anObject, QTreeWidgetItem *aNode) override;

protected:
    // A new current situation adds the situation sections at the top; a new
    // calculation its subtree under the parent; anything else fails.
    bool InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject) override;
    QString ClassNameOf(const void *anObject) const override;

private:
    // What a node's data is: a model object, a model field, or unknown.
    struct ModelRefT
    {
        DataObjectT *object = nullptr;
        DataFieldT *field = nullptr;
    };
    ModelRefT modelRef(const void *anAddress, const QTreeWidgetItem *aNode) const;
    static QString className(const ModelRefT &aRef);

    QTreeWidgetItem *addNode(QTreeWidgetItem *aParent, const QString &aText, DataObjectT *anObject);
    QTreeWidgetItem *addNode(QTreeWidgetItem *aParent, const QString &aText, DataFieldT *aField);
    QTreeWidgetItem *addNode(QTreeWidgetItem *aParent, const QString &aText);

    // Sections 1 to 5 of the tree, replacing those that are there.
    void addSituatie(HuidigeSituatieFieldT &aSituatie);
    void addKlantProfiel(QTreeWidgetItem *aNode, KlantProfielFieldT &aProfiel);
    void addPersonen(QTreeWidgetItem *aNode, AnalyseAlgemeenFieldT &anAlgemeen);
    void addInkomen(QTreeWidgetItem *aNode, AnalyseInkomenFieldT &anInkomen);
    void addVermogen(QTreeWidgetItem *aNode, AnalyseVermogenFieldT &aVermogen);
    // The calculation shown under the calculations list.
    HypotheekBerekeningItemDataT *
    eersteBerekening(HypotheekBerekeningArrayFieldT &aBerekeningen) const;
    void addEersteBerekening(QTreeWidgetItem *aNode, HypotheekBerekeningArrayFieldT &aBerekeningen);
    void fillBerekening(QTreeWidgetItem *aNode, HypotheekBerekeningItemDataT &aBerekening);
    void addConstructie(QTreeWidgetItem *aNode, HypConstructieItemFieldT &aConstructie);
    void addHDN(QTreeWidgetItem *aNode, DataFieldT *aHeader);
    bool requiredCheck() const;

    NewDossierDataT *fDossier = nullptr;
};
