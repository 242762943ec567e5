#include "ui/wizard/Navigator.h"

#include "ui/wizard/WizardController.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kObjectRole = Qt::UserRole + 1;

} // namespace

NavigatorT::NavigatorT(WizardControllerT *aWizard, QWidget *anOwner)
    : QTreeWidget(anOwner), fWizard(aWizard), fMenu(new QMenu(this))
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    QAction *expandAll = fMenu->addAction(QStringLiteral("Alles &uitklappen"));
    QAction *collapseAll = fMenu->addAction(QStringLiteral("Alles &inklappen"));
    fExpandLine = fMenu->addAction(QStringLiteral("&Regel uitklappen"));
    connect(expandAll, &QAction::triggered, this, [this] {
        for (int i = 0; i < topLevelItemCount(); ++i)
            expandAllBelow(topLevelItem(i));
    });
    connect(collapseAll, &QAction::triggered, this, [this] { collapseUnselected(); });
    connect(fExpandLine, &QAction::triggered, this, [this] {
        if (QTreeWidgetItem *node = itemAt(fRightClick))
            expandAllBelow(node);
    });
    if (fWizard)
        fWizard->SetNavigator(this);
}

NavigatorT::~NavigatorT()
{
    if (fWizard && fWizard->GetNavigator() == this)
        fWizard->SetNavigator(nullptr);
}

const void *NavigatorT::NodeObject(const QTreeWidgetItem *aNode)
{
    return aNode ? reinterpret_cast<const void *>(aNode->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem *NavigatorT::AddNode(QTreeWidgetItem *aParent, const QString &aText, const void *anObject)
{
    auto *node = aParent ? new QTreeWidgetItem(aParent) : new QTreeWidgetItem(this);
    node->setText(0, aText);
    node->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(anObject)));
    return node;
}

QTreeWidgetItem *NavigatorT::FindNode(const void *anObject) const
{
    if (!anObject)
        return nullptr;
    // The iterator walks parents before children, top to bottom.
    for (QTreeWidgetItemIterator it(const_cast<NavigatorT *>(this)); *it; ++it)
        if (NodeObject(*it) == anObject)
            return *it;
    return nullptr;
}

void NavigatorT::RebuildNode(const void *anObject, QTreeWidgetItem *aNode)
{
    if (!aNode)
        return;
    qDeleteAll(aNode->takeChildren());
    if (!InsertSubtree(aNode, anObject)) {
        if (WizardControllerT *wizard = ActiveWizardController())
            wizard->SetStatusText(QStringLiteral("Replace [") + ClassNameOf(anObject) +
                                  QStringLiteral("] failed: class not found"));
    }
    aNode->setExpanded(true);
}

bool NavigatorT::Replace(const void *anOldObject, const void *aNewObject, bool aMark)
{
    QTreeWidgetItem *node = FindNode(anOldObject);
    if (!node)
        return false;
    node->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(aNewObject)));
    RebuildNode(aNewObject, node);
    return aMark ? MarkCurrent(aNewObject) : true;
}

bool NavigatorT::Rebuild(const void *anObject, bool aMark)
{
    QTreeWidgetItem *node = FindNode(anObject);
    if (!node)
        return false;
    RebuildNode(anObject, node);
    if (aMark)
        return MarkCurrent(anObject);
    ClearIcons();
    return true;
}

bool NavigatorT::Delete(const void *anObject)
{
    QTreeWidgetItem *node = FindNode(anObject);
    if (!node)
        return false;
    delete node;
    return true;
}

bool NavigatorT::Insert(const void *aParentObject, const void *aNewObject)
{
    QTreeWidgetItem *parent = FindNode(aParentObject);
    if (!parent)
        return false;
    if (InsertSubtree(parent, aNewObject))
        return true;
    if (WizardControllerT *wizard = ActiveWizardController())
        wizard->SetStatusText(QStringLiteral("Insert") + QStringLiteral(" failed: class not found"));
    return false;
}

bool NavigatorT::InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject)
{
    Q_UNUSED(aParent);
    Q_UNUSED(aNewObject);
    return false;
}

QString NavigatorT::ClassNameOf(const void *anObject) const
{
    Q_UNUSED(anObject);
    return QString();
}

void NavigatorT::ClearIcons()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setIcon(0, QIcon());
}

void NavigatorT::PrepareMenuAt(const QPoint &aPosition)
{
    fRightClick = aPosition;
    fExpandLine->setEnabled(itemAt(aPosition) != nullptr);
}

void NavigatorT::contextMenuEvent(QContextMenuEvent *anEvent)
{
    PrepareMenuAt(viewport()->mapFrom(this, anEvent->pos()));
    fMenu->popup(anEvent->globalPos());
}

void NavigatorT::expandAllBelow(QTreeWidgetItem *aNode)
{
    aNode->setExpanded(true);
    for (int i = 0; i < aNode->childCount(); ++i)
        expandAllBelow(aNode->child(i));
}

void NavigatorT::collapseUnselected()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setExpanded((*it)->isSelected());
}
