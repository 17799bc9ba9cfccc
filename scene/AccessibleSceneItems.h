#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class Canvas;
class QAccessibleInterface;
class SceneImage;
class SceneItem;
class SceneLabel;

// The light-weight objects of a canvas that assistive technology meets as children of the
// canvas, after its child widgets: a caption as a label (static text) with the caption's words,
// a picture as an image with a name of its own. They are drawn, not widgets, so without this a
// screen reader's review of the window finds nothing where they stand. Each stands where it is
// drawn, at the lesson's scale.
class AccessibleSceneItems : public QObject {
    Q_OBJECT
public:
    // The objects `canvas` shows to assistive technology; none until one is added.
    static AccessibleSceneItems *of(const Canvas *canvas);

    // Shows `label` as static text, its caption with the blanks between its words made one.
    static void addLabel(Canvas *canvas, const SceneLabel *label);
    // Shows the objects `parts` together as one image named `name`, over the area they cover.
    static void addImage(Canvas *canvas, std::vector<const SceneItem *> parts, const QString &name);

    int count() const { return static_cast<int>(entries_.size()); }
    // The interface of the `index`th object, made when first asked for.
    QAccessibleInterface *interface(int index);
    int indexOf(const QAccessibleInterface *iface) const;

    ~AccessibleSceneItems() override;

private:
    struct Entry {
        QAccessible::Role role;
        std::function<QString()> name;
        std::function<QRect()> designedBox;
        std::function<bool()> visible;
        QAccessible::Id id = 0;
    };

    explicit AccessibleSceneItems(Canvas *canvas);
    static AccessibleSceneItems *ensure(Canvas *canvas);

    Canvas *canvas_;
    std::vector<Entry> entries_;

    friend class SceneItemAccessible;
};
