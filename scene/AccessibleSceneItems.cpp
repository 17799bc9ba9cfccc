#include "AccessibleSceneItems.h"

#include "Canvas.h"
#include "SceneImage.h"
#include "SceneItemAccessible.h"
#include "SceneLabel.h"

#include <QAccessibleInterface>

namespace {

const char registryName[] = "lessonAccessibleSceneItems";

} // namespace

AccessibleSceneItems::AccessibleSceneItems(Canvas *canvas) : QObject(canvas), canvas_(canvas) {
    setObjectName(QLatin1String(registryName));
}

AccessibleSceneItems::~AccessibleSceneItems() {
    for (const Entry &entry : entries_)
        if (entry.id != 0)
            QAccessible::deleteAccessibleInterface(entry.id);
}

AccessibleSceneItems *AccessibleSceneItems::of(const Canvas *canvas) {
    return canvas->findChild<AccessibleSceneItems *>(QLatin1String(registryName),
                                                     Qt::FindDirectChildrenOnly);
}

AccessibleSceneItems *AccessibleSceneItems::ensure(Canvas *canvas) {
    if (AccessibleSceneItems *items = of(canvas))
        return items;
    return new AccessibleSceneItems(canvas);
}

void AccessibleSceneItems::addLabel(Canvas *canvas, const SceneLabel *label) {
    ensure(canvas)->entries_.push_back(
        {QAccessible::StaticText, [label] { return label->caption().simplified(); },
         [label] {
             return QRectF(label->left(), label->top(), label->width(), label->height())
                 .toAlignedRect();
         },
         [label] { return label->isVisible() && !label->caption().trimmed().isEmpty(); }});
}

void AccessibleSceneItems::addImage(Canvas *canvas, std::vector<const SceneItem *> parts,
                                    const QString &name) {
    ensure(canvas)->entries_.push_back({QAccessible::Graphic, [name] { return name; },
                                        [parts] {
                                            QRect box;
                                            for (const SceneItem *part : parts)
                                                box |= part->area();
                                            return box;
                                        },
                                        [] { return true; }});
}

QAccessibleInterface *AccessibleSceneItems::interface(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    Entry &entry = entries_[static_cast<std::size_t>(index)];
    if (entry.id == 0)
        entry.id = QAccessible::registerAccessibleInterface(new SceneItemAccessible(
            canvas_, entry.role, entry.name, entry.designedBox, entry.visible));
    return QAccessible::accessibleInterface(entry.id);
}

int AccessibleSceneItems::indexOf(const QAccessibleInterface *iface) const {
    for (std::size_t k = 0; k < entries_.size(); ++k)
        if (entries_[k].id != 0 && QAccessible::accessibleInterface(entries_[k].id) == iface)
            return static_cast<int>(k);
    return -1;
}
