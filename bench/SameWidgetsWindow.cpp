#include "SameWidgetsWindow.h"

#include "PaintedGraphBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor windowBack(0xC0, 0xFF, 0xC0);

// The one face on this platform, by the name it is installed under; sizes are pixel heights.
QFont face(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void setBack(QWidget *widget, QColor back, QColor fore = Qt::black) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

// A label at its designed place, sized to its caption.
void label(QWidget *parent, QPoint at, const QString &caption, const QFont &font, QColor back,
           QColor fore = Qt::black) {
    auto *shown = new QLabel(caption, parent);
    shown->move(at);
    shown->setFont(font);
    shown->adjustSize();
    setBack(shown, back, fore);
}

QPushButton *button(QWidget *parent, QRect box, const QString &caption, QColor faceColour) {
    auto *pushed = new QPushButton(caption, parent);
    pushed->setGeometry(box);
    pushed->setFont(face(16));
    QPalette colours = pushed->palette();
    colours.setColor(QPalette::Button, faceColour);
    pushed->setPalette(colours);
    return pushed;
}

void checkBox(QWidget *parent, QRect box, const QString &caption, int pixelSize, bool ticked) {
    auto *check = new QCheckBox(caption, parent);
    check->setGeometry(box);
    check->setFont(face(pixelSize));
    setBack(check, windowBack);
    check->setChecked(ticked);
}

QLineEdit *textBox(QWidget *parent, QRect box, const QString &text, const QFont &font,
                   Qt::Alignment alignment) {
    auto *edit = new QLineEdit(text, parent);
    edit->setGeometry(box);
    edit->setFont(font);
    edit->setAlignment(alignment);
    return edit;
}

struct Option {
    const char *caption;
    int left, top, width;
};

constexpr Option options[] = {
    {"赤", 112, 24, 41}, {"黄", 152, 24, 41},       {"青", 192, 24, 41}, {"緑", 232, 24, 41},
    {"紫", 272, 24, 41}, {"消しゴム", 312, 24, 65}, {"赤", 112, 8, 41},  {"黄", 152, 8, 41},
    {"青", 192, 8, 41},  {"緑", 232, 8, 41},        {"紫", 272, 8, 41},  {"消しゴム", 312, 8, 65},
};

} // namespace

void SameWidgetsWindow::prepareApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

SameWidgetsWindow::SameWidgetsWindow() {
    setWindowTitle(QStringLiteral("４.比例と反比例 (by m.Tarvo)"));
    setFont(face(16));
    setBack(this, windowBack);
    resize(1024, 687);

    // The labels of the window, at their designed boxes.
    const QFont f19 = face(19), bold19 = face(19, true), f29 = face(29);
    const QColor darkGreen(0x00, 0x40, 0x00);
    label(this, {586, 64}, QStringLiteral("値"), f19, windowBack);
    label(this, {310, 64}, QStringLiteral("グ　ラ　フ"), f19, windowBack);
    label(this, {710, 64}, QStringLiteral("値"), f19, windowBack);
    label(this, {664, 40}, QStringLiteral("時　　間"), f19, windowBack);
    label(this, {536, 40}, QStringLiteral("２人の差"), f19, windowBack);
    label(this, {425, 64}, QStringLiteral("位　　 置"), f19, windowBack);
    label(this, {8, 8}, QStringLiteral("学校からＡ湖まで"), face(35), QColor(0x00, 0x80, 0x00),
          Qt::white);
    label(this, {200, 648}, QStringLiteral("Ｑさん"), bold19, QColor(0xFF, 0x80, 0x80));
    label(this, {136, 648}, QStringLiteral("Ｐさん"), bold19, QColor(0xFF, 0xFF, 0x00));
    label(this, {800, 64}, QStringLiteral("表示速度"), face(16), windowBack);
    label(this, {440, 16}, QStringLiteral("分"), f29, windowBack, darkGreen);
    label(this, {288, 16}, QStringLiteral("時間"), f29, windowBack, darkGreen);

    auto *lake = new QLabel(this);
    lake->setGeometry(120, 108, 152, 93);
    lake->setScaledContents(true);
    lake->setPixmap(QPixmap(QStringLiteral(":/lake.png")));

    // The windowed controls, back first, so that each lies in front of those made before it.
    button(this, {928, 8, 81, 33}, QStringLiteral("終了"), QColor(0xC0, 0xC0, 0xFF));
    textBox(this, {352, 16, 81, 33}, QStringLiteral("0.0"), face(24),
            Qt::AlignRight | Qt::AlignVCenter);
    auto *speed = new QComboBox(this);
    speed->setGeometry(864, 64, 41, 21);
    speed->setFont(face(13));
    speed->setEditable(true);
    speed->addItems({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"),
                     QStringLiteral("20"), QStringLiteral("50")});
    speed->setEditText(QStringLiteral("20"));
    button(this, {16, 64, 89, 33}, QStringLiteral("初期画面"), QColor(0x80, 0xFF, 0x80));
    for (const QPoint at : {QPoint(504, 64), QPoint(616, 40), QPoint(736, 40), QPoint(736, 64),
                            QPoint(392, 64), QPoint(616, 64)})
        checkBox(this, {at, QSize(17, 17)}, {}, 12, at == QPoint(392, 64));

    auto *automatic = new QGroupBox(QStringLiteral("自動"), this);
    automatic->setGeometry(8, 280, 113, 137);
    setBack(automatic, windowBack);
    auto *manual = new QGroupBox(QStringLiteral("手動"), this);
    manual->setGeometry(8, 448, 113, 193);
    setBack(manual, windowBack);
    const QColor pFace(0xFF, 0xFF, 0x80), pqFace(0xFF, 0xC0, 0xC0);
    button(manual, {16, 24, 81, 41}, QStringLiteral("Ｐさん"), pFace);
    button(manual, {8, 80, 97, 41}, QStringLiteral("Ｐさん・Ｑさん"), pqFace);
    button(manual, {56, 136, 41, 41}, QStringLiteral("次"), QColor(0xFF, 0xC0, 0x80))
        ->setEnabled(false);
    button(automatic, {16, 24, 81, 41}, QStringLiteral("Ｐさん"), pFace);
    button(automatic, {8, 80, 97, 41}, QStringLiteral("Ｐさん・Ｑさん"), pqFace);

    auto *graph = new PaintedGraphBox(this);
    graph->setGeometry(280, 96, 729, 577);
    label(graph, PaintedGraphBox::inner(80, 26), QStringLiteral("細字"), face(12), Qt::white);
    label(graph, PaintedGraphBox::inner(80, 10), QStringLiteral("太字"), face(12, true), Qt::white);
    for (auto it = std::rbegin(options); it != std::rend(options); ++it) {
        auto *option = new QRadioButton(QString::fromUtf8(it->caption), graph);
        option->setGeometry({PaintedGraphBox::inner(it->left, it->top), QSize(it->width, 17)});
        option->setFont(face(12));
        setBack(option, Qt::white);
        option->setChecked(it == std::rend(options) - 1);
    }
    textBox(graph, {PaintedGraphBox::inner(648, 15), QSize(49, 28)}, QStringLiteral("000"),
            face(19, true), Qt::AlignCenter);
    textBox(graph, {PaintedGraphBox::inner(568, 8), QSize(65, 28)}, QStringLiteral("0.0"), face(27),
            Qt::AlignRight | Qt::AlignVCenter);

    button(this, {16, 168, 97, 33}, QStringLiteral("グラフ表示"), QColor(0xC0, 0xFF, 0xFF));
    checkBox(this, {56, 208, 63, 17}, QStringLiteral("Ｐさん"), 16, false);
    checkBox(this, {56, 224, 63, 17}, QStringLiteral("Ｑさん"), 16, true);
}

void SameWidgetsWindow::paintEvent(QPaintEvent *) {
    // The map under the controls: the road strip, its dashed centre line, the start line and
    // the two markers standing on it.
    QPainter painter(this);
    painter.fillRect(136, 128, 121, 472, QColor(0xE0, 0xE0, 0xE0));
    painter.setPen(QPen(Qt::red, 5));
    painter.drawLine(136, 600, 256, 600);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawEllipse(QRectF(152.5, 600, 33, 33));
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(QColor(0xFF, 0xC0, 0xC0));
    painter.drawEllipse(QRectF(208.5, 600, 33, 33));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(192, 200, 192, 600);
}
