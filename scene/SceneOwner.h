#pragma once

class QRegion;
class SceneItem;

// What a light-weight object needs of the container that holds it: a repaint of the region it
// changed. The container decides what that means for the pictures it keeps.
class SceneOwner {
public:
    virtual void repaintItem(const SceneItem &item, const QRegion &region) = 0;
    // Asked by `item` as it is about to change: whether the container will repaint where it
    // stands, however it changes from now on, without being asked. The item may then skip
    // working out what its change touched.
    virtual bool repaintsWhereItStands(const SceneItem &item) = 0;

protected:
    ~SceneOwner() = default;
};
