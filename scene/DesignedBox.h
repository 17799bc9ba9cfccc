#pragma once

#include <QRect>

// The designed box of a control that is placed again and again (a value box at every step of a
// run, and the containers it is placed in), kept as a plain value. Other controls keep theirs
// as a dynamic property, which Qt looks up by name after every property of the class and
// announces with an event at each change. DesignedLayout reads and writes both kinds alike.
class DesignedBox {
public:
    virtual ~DesignedBox() = default;

    bool hasDesignedGeometry() const { return kept_; }
    QRect designedGeometry() const { return designed_; }
    void setDesignedGeometry(const QRect &designed) {
        designed_ = designed;
        kept_ = true;
    }

private:
    QRect designed_;
    bool kept_ = false;
};
