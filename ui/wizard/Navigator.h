#pragma once

// The read-only tree beside a wizard that shows the structure of the dossier
// being edited. Every node carries the model object it stands for, so pages
// can ask for the nodes of an object to be rebuilt, inserted or deleted when
// they change it. The dossier-specific trees are built by subclasses in the
// wizards that know the model; this base keeps the node bookkeeping.

#include <QString>
#include <QTreeWidget>

class QAction;
class QMenu;
class WizardControllerT;

class NavigatorT : public QTreeWidget
{
    Q_OBJECT
public:
    // Registers itself as the wizard's navigator (when a wizard is given).
    NavigatorT(WizardControllerT *aWizard, QWidget *anOwner);
    ~NavigatorT() override;

    // The first node, parents before children, that carries the object.
    QTreeWidgetItem *FindNode(const void *anObject) const;
    // A node under the parent (top level without one) carrying the object.
    QTreeWidgetItem *AddNode(QTreeWidgetItem *aParent, const QString &aText, const void *anObject);
    static const void *NodeObject(const QTreeWidgetItem *aNode);

    // Deletes the node's children, rebuilds them for the object, expands it.
    virtual void RebuildNode(const void *anObject, QTreeWidgetItem *aNode);
    bool Replace(const void *anOldObject, const void *aNewObject, bool aMark);
    bool Rebuild(const void *anObject, bool aMark);
    virtual bool MarkCurrent(const void *anObject)
    {
        Q_UNUSED(anObject);
        return true;
    }
    bool Delete(const void *anObject);
    // Adds the subtree of a new object under the node of its parent object.
    bool Insert(const void *aParentObject, const void *aNewObject);
    // After a failed leave check; no visible effect in this system.
    virtual void ResetPosition() {}
    void ClearIcons();

    // The right-click menu ("&Regel uitklappen" only over a node).
    QMenu *PopupMenu() const { return fMenu; }
    QAction *ExpandLineAction() const { return fExpandLine; }
    void PrepareMenuAt(const QPoint &aPosition);

protected:
    // Adds the subtree of an object under the node; false when the class of
    // the object is not known (the status text then says so).
    virtual bool InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject);
    // The class name shown in the failure status texts.
    virtual QString ClassNameOf(const void *anObject) const;
    void contextMenuEvent(QContextMenuEvent *anEvent) override;

private:
    void expandAllBelow(QTreeWidgetItem *aNode);
    void collapseUnselected();

    WizardControllerT *fWizard;
    QMenu *fMenu;
    QAction *fExpandLine;
    QPoint fRightClick;
};
