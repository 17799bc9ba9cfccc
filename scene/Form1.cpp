#include "Form1.h"

#include "AccessibleRoles.h"
#include "AccessibleSceneItems.h"
#include "DesignedLayout.h"
#include "FaceButton.h"
#include "FrameBox.h"
#include "FreshScroll.h"
#include "GraphCanvas.h"
#include "JourneyModel.h"
#include "LessonFont.h"
#include "ListFollowsText.h"
#include "PenRows.h"
#include "PictureBox.h"
#include "SceneImage.h"
#include "SceneLabel.h"
#include "SceneLine.h"
#include "SceneShape.h"
#include "SchemeLook.h"
#include "TextBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

const QColor windowBack(0xC0, 0xFF, 0xC0);
const QColor black(0, 0, 0);
const QColor white(0xFF, 0xFF, 0xFF);

// Text sizes of the layout, as pixel heights at 96 dots per inch.
constexpr int px9pt = 12, px975pt = 13, px12pt = 16, px1425pt = 19, px18pt = 24, px2025pt = 27,
              px21pt = 28, px2175pt = 29, px2625pt = 35;

QColor rgb(unsigned value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void paintBack(QWidget *widget, QColor back) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::Button, back);
    colours.setColor(QPalette::WindowText, black);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

// A label whose caption keeps the width of its designed box, narrowed if the face runs wider.
SceneLabel *addLabel(Canvas *canvas, float left, float top, int designedWidth,
                     const QString &caption, QFont font, QColor back, QColor fore) {
    return canvas->add<SceneLabel>(
        left, top, caption, LessonFont::condensedToFit(font, caption, designedWidth), back, fore);
}

FaceButton *addButton(QWidget *parent, int left, int top, int width, int height,
                      const QString &caption, unsigned face) {
    auto *button = new FaceButton(caption, rgb(face), parent);
    button->setGeometry(left, top, width, height);
    // Leave the raised edge and the focus mark clear of the caption.
    button->setFont(LessonFont::condensedToFit(LessonFont::face(px12pt), caption, width - 8));
    return button;
}

QCheckBox *addCheckBox(QWidget *parent, int left, int top, int width, int height,
                       const QString &caption, int pixelSize, bool ticked) {
    auto *box = new QCheckBox(parent);
    box->setGeometry(left, top, width, height);
    paintBack(box, windowBack);
    QFont font = LessonFont::face(pixelSize);
    if (!caption.isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.rect = box->rect();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        font = LessonFont::condensedToFit(font, caption, text.width() - 2);
    }
    box->setFont(font);
    box->setText(caption);
    box->setChecked(ticked);
    return box;
}

} // namespace

Form1::Form1(QWidget *parent) : Canvas(parent, windowBack) {
    installAccessibleRoles();
    setWindowTitle(QStringLiteral("４.比例と反比例 (by m.Tarvo)"));
    setFont(LessonFont::face(px12pt));
    paintBack(this, windowBack);
    resize(1024, 687);

    buildWindowObjects();
    buildWindowControls();
    buildFrames();
    buildGraphArea();
    setTabOrder();
    nameForScreenReaders();
    end->setFocus();
    DesignedLayout::record(this);
    setMinimumSize(LessonScale::minimumClient());
}

Form1::~Form1() = default;

GraphCanvas *Form1::graph() const {
    return gamen->canvas();
}

void Form1::buildWindowObjects() {
    const DisplayScheme &look = scheme();
    const QFont f19 = LessonFont::face(px1425pt);
    Label12 = addLabel(this, 586, 64, 19, QStringLiteral("値"), f19, windowBack, black);
    Label11 = addLabel(this, 310, 64, 74, QStringLiteral("グ　ラ　フ"), f19, windowBack, black);
    Label10 = addLabel(this, 710, 64, 19, QStringLiteral("値"), f19, windowBack, black);
    Label9 = addLabel(this, 664, 40, 64, QStringLiteral("時　　間"), f19, windowBack, black);
    Line3[0] = add<SceneLine>(look.positionP, 3);
    Line4[0] = add<SceneLine>(look.positionQ, 3);
    Label8 = addLabel(this, 536, 40, 70, QStringLiteral("２人の差"), f19, windowBack, black);
    Label7 = addLabel(this, 425, 64, 70, QStringLiteral("位　　 置"), f19, windowBack, black);
    Label6 = addLabel(this, 8, 8, 256, QStringLiteral("学校からＡ湖まで"),
                      LessonFont::face(px2625pt), rgb(0x008000), white);
    Line2 = add<SceneLine>(black, 1, SceneLine::Style::Dashed);
    Line2->setX1(192);
    Line2->setY1(200);
    Line2->setX2(192);
    Line2->setY2(600);
    const QFont bold19 = LessonFont::face(px1425pt, true);
    Label5 = addLabel(this, 200, 648, 51, QStringLiteral("Ｑさん"), bold19, rgb(0xFF8080), black);
    Label4[0] =
        addLabel(this, 136, 648, 50, QStringLiteral("Ｐさん"), bold19, rgb(0xFFFF00), black);
    Label3 = addLabel(this, 800, 64, 64, QStringLiteral("表示速度"), LessonFont::face(px12pt),
                      windowBack, black);
    const QFont f29 = LessonFont::face(px2175pt);
    Label2 = addLabel(this, 440, 16, 29, QStringLiteral("分"), f29, windowBack, rgb(0x004000));
    Label1 = addLabel(this, 288, 16, 58, QStringLiteral("時間"), f29, windowBack, rgb(0x004000));
    Shape1[1] =
        add<SceneShape>(SceneShape::Kind::Circle, 200, 600, 50, 33, rgb(0xFF0000), rgb(0xFFC0C0));
    Shape1[0] =
        add<SceneShape>(SceneShape::Kind::Circle, 144, 600, 50, 33, rgb(0x808000), rgb(0xFFFF00));
    Line1 = add<SceneLine>(rgb(0xFF0000), 5);
    Line1->setX1(256);
    Line1->setY1(600);
    Line1->setX2(136);
    Line1->setY2(600);
    Image1 = add<SceneImage>(QRect(120, 108, 152, 93), QImage(QStringLiteral(":/lake.png")));
    Shape2 = add<SceneShape>(SceneShape::Kind::Rectangle, 136, 128, 121, 472, std::nullopt,
                             rgb(0xE0E0E0));
    // The road, the lake and the start line lie behind the markers and every other object: they
    // are painted once. The road's centre line Line2 and the labels lie in front of the markers.
    keepInStaticLayer(Line1);
}

void Form1::buildWindowControls() {
    // Created back first, so that each control lies in front of those made before it.
    end = addButton(this, 928, 8, 81, 33, QStringLiteral("終了"), 0xC0C0FF);

    Text1 = new TextBox(this, 352, 16, 81, 33);
    Text1->setFont(LessonFont::face(px18pt));
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(864, 64, 41, 21);
    Combo1->setFont(LessonFont::face(px975pt));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("10"),
                      QStringLiteral("20"), QStringLiteral("50")});
    Combo1->setEditText(QStringLiteral("20"));
    listFollowsText(*Combo1);

    Command3 = addButton(this, 16, 64, 89, 33, QStringLiteral("初期画面"), 0x80FF80);

    Check1 = addCheckBox(this, 504, 64, 17, 17, {}, px9pt, false);
    Check2 = addCheckBox(this, 616, 40, 17, 17, {}, px9pt, false);
    Check3 = addCheckBox(this, 736, 40, 17, 17, {}, px9pt, false);
    Check4 = addCheckBox(this, 736, 64, 17, 17, {}, px9pt, false);
    Check5 = addCheckBox(this, 392, 64, 17, 17, {}, px9pt, true);
    Check6 = addCheckBox(this, 616, 64, 17, 17, {}, px9pt, false);

    Frame1 = new FrameBox(QStringLiteral("自動"), windowBack, this);
    Frame1->setGeometry(8, 280, 113, 137);
    Frame2 = new FrameBox(QStringLiteral("手動"), windowBack, this);
    Frame2->setGeometry(8, 448, 113, 193);

    gamen = new PictureBox(this);
    gamen->setGeometry(280, 96, 729, 577);

    Command7 = addButton(this, 16, 168, 97, 33, QStringLiteral("グラフ表示"), 0xC0FFFF);
    Check7[0] = addCheckBox(this, 56, 208, 63, 17, QStringLiteral("Ｐさん"), px12pt, false);
    Check7[1] = addCheckBox(this, 56, 224, 63, 17, QStringLiteral("Ｑさん"), px12pt, true);
}

void Form1::buildFrames() {
    Command4 = addButton(Frame2, 16, 24, 81, 41, QStringLiteral("Ｐさん"), 0xFFFF80);
    Command5 = addButton(Frame2, 8, 80, 97, 41, QStringLiteral("Ｐさん・Ｑさん"), 0xFFC0C0);
    Command6 = addButton(Frame2, 56, 136, 41, 41, QStringLiteral("次"), 0xFFC080);
    Command6->setEnabled(false);
    Command1 = addButton(Frame1, 16, 24, 81, 41, QStringLiteral("Ｐさん"), 0xFFFF80);
    Command2 = addButton(Frame1, 8, 80, 97, 41, QStringLiteral("Ｐさん・Ｑさん"), 0xFFC0C0);
}

void Form1::buildGraphArea() {
    GraphCanvas *area = graph();
    area->setFocusPolicy(Qt::StrongFocus);

    const DisplayScheme &look = scheme();
    Line5 = area->add<SceneLine>(look.gap, 3);
    Line9 = area->add<SceneLine>(look.graphP, 5);
    Line11 = area->add<SceneLine>(look.graphP, 5);
    Line12 = area->add<SceneLine>(look.graphP, sharedSecondStretchWidth);
    Line10 = area->add<SceneLine>(look.graphQ, 5);
    Line3[1] = area->add<SceneLine>(look.positionP, 3);
    Line4[1] = area->add<SceneLine>(look.positionQ, 3);
    Line6 = area->add<SceneLine>(look.time, 3);
    Label4[1] =
        addLabel(area, 80, 26, 24, QStringLiteral("細字"), LessonFont::face(px9pt), white, black);
    Label4[2] = addLabel(area, 80, 10, 26, QStringLiteral("太字"), LessonFont::face(px9pt, true),
                         white, black);
    Shape3 = area->add<SceneShape>(SceneShape::Kind::Circle, 384, 12, 33, 25, black, std::nullopt);
    // The axes, the grid and the axes' numbers and units lie behind every moving line and the
    // eraser cursor: they are painted once. The pen rows' labels lie in front of the cursor.
    Line7 = {area->add<SceneLine>(rgb(0xC0C0C0), 2)};
    Line8 = {area->add<SceneLine>(rgb(0xC0C0C0), 2)};
    const QFont f28 = LessonFont::face(px21pt), f24 = LessonFont::face(px18pt);
    // The designed face's two digits are 30 px wide at this size, which keeps "60" clear of
    // the unit label right of it.
    Label13 = area->add<SceneLabel>(
        0, 0, QString(), LessonFont::condensedToFit(f28, QStringLiteral("60"), 30), white, black);
    // Each number of the time axis stands centred under its grid line (10 to 60 minutes at
    // 100-px steps, from 15 px right of the label's Left).
    Label13->setWordCentres({15, 115, 215, 315, 415, 515});
    Label14 = area->add<SceneLabel>(0, 0, QString(), f24, white, black);
    Label15 = area->add<SceneLabel>(0, 0, QString(), f28, white, black);
    // The widest distance number keeps clear of the distance axis at x 70, as in the designed face.
    const QFont f27 =
        LessonFont::condensedToFit(LessonFont::face(px2025pt), QStringLiteral(" 3200"), 64);
    for (auto &label : Label16)
        label = area->add<SceneLabel>(0, 0, QString(), f27, white, black);
    Label17 = area->add<SceneLabel>(0, 0, QString(), f24, white, black);
    area->keepInStaticLayer(Line7[0]);

    // Windowed children, back first. Each pen choice's box overlaps the next one's by a
    // designed pixel: the choice to the right lies in front, so that the circle at its left edge
    // stays whole at any scale, and the row below in front of the row above.
    Option1Group = new QButtonGroup(this);
    Option1Group->setExclusive(true);
    std::vector<PenRows::Place> backFirst(std::begin(PenRows::places), std::end(PenRows::places));
    std::stable_sort(backFirst.begin(), backFirst.end(), [](const auto &a, const auto &b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (auto it = backFirst.begin(); it != backFirst.end(); ++it) {
        auto *option = new QRadioButton(area);
        option->setGeometry(PenRows::box(*it, false));
        paintBack(option, white);
        const QString caption = QString::fromUtf8(it->caption);
        option->setFont(PenRows::captionFont(*option, caption, px9pt));
        option->setText(caption);
        Option1[it->index] = option;
        Option1Group->addButton(option, it->index);
    }
    Option1[0]->setChecked(true);

    Text3 = new TextBox(area, 648, 15, 49, 28);
    Text3->setFont(LessonFont::face(px1425pt, true));
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setText(QStringLiteral("000"));
    Text2 = new TextBox(area, 568, 8, 65, 28);
    Text2->setFont(LessonFont::face(px2025pt));
    Text2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text2->setText(QStringLiteral("0.0"));
}

void Form1::setTabOrder() {
    // The option group is one stop: only its selected button takes the focus by Tab.
    auto tabOnlySelected = [this] {
        for (QRadioButton *option : Option1)
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    tabOnlySelected();
    connect(Option1Group, &QButtonGroup::buttonToggled, this, tabOnlySelected);

    std::vector<QWidget *> order = {end,      Text1,    Combo1,   Command3, Check1,   Check2,
                                    Check3,   Check4,   Check5,   Check6,   Command1, Command2,
                                    Command4, Command5, Command6, graph()};
    for (int index : {4, 5, 6, 10, 11, 7, 0, 1, 2, 8, 9, 3})
        order.push_back(Option1[index]);
    for (QWidget *widget : {static_cast<QWidget *>(Text3), static_cast<QWidget *>(Text2),
                            static_cast<QWidget *>(Command7), static_cast<QWidget *>(Check7[0]),
                            static_cast<QWidget *>(Check7[1])})
        order.push_back(widget);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void Form1::nameForScreenReaders() {
    // The switches and boxes show no caption of their own; the labels beside them name them.
    Check5->setAccessibleName(QStringLiteral("グラフ"));
    Check1->setAccessibleName(QStringLiteral("位置"));
    Check2->setAccessibleName(QStringLiteral("２人の差"));
    Check6->setAccessibleName(QStringLiteral("２人の差の値"));
    Check3->setAccessibleName(QStringLiteral("時間"));
    Check4->setAccessibleName(QStringLiteral("時間の値"));
    Text1->setAccessibleName(QStringLiteral("時間（分）"));
    Combo1->setAccessibleName(QStringLiteral("表示速度"));
    Combo1->setProperty(accessibleUnitProperty, QStringLiteral("ミリ秒"));
    Combo1->lineEdit()->setAccessibleName(QStringLiteral("表示速度"));
    // The entries show bare numbers; a screen reader hears them with their unit. A change to
    // the current entry's data would write that entry into the field, so the field's text is
    // put back.
    const QString speed = Combo1->currentText();
    for (int k = 0; k < Combo1->count(); ++k)
        Combo1->setItemData(k, QStringLiteral("%1 ミリ秒").arg(Combo1->itemText(k)),
                            Qt::AccessibleTextRole);
    Combo1->setEditText(speed);
    Combo1->setAccessibleDescription(QStringLiteral("ミリ秒、各ステップの待ち時間"));
    Text2->setAccessibleName(QStringLiteral("時間の値（分）"));
    Text3->setAccessibleName(QStringLiteral("２人の差の値（m）"));
    graph()->setAccessibleName(QStringLiteral("グラフ画面"));
    // What is only drawn: the title, the time box's words, the road's walkers, the map, and the
    // axes' numbers and units. The captions beside controls are spoken as the controls' names.
    for (const SceneLabel *label : {Label6, Label1, Label2, Label4[0], Label5})
        AccessibleSceneItems::addLabel(this, label);
    AccessibleSceneItems::addImage(this, {Image1, Shape2}, QStringLiteral("学校からＡ湖までの道"));
    for (const SceneLabel *label :
         {Label15, Label13, Label14, Label16[0], Label16[1], Label16[2], Label16[3], Label17})
        AccessibleSceneItems::addLabel(graph(), label);
    Frame1->setAccessibleName(QStringLiteral("自動"));
    Frame2->setAccessibleName(QStringLiteral("手動"));

    // The same captions stand in both frames; the frame tells the runs apart.
    Command1->setAccessibleName(QStringLiteral("Ｐさん（自動）"));
    Command2->setAccessibleName(QStringLiteral("Ｐさん・Ｑさん（自動）"));
    Command4->setAccessibleName(QStringLiteral("Ｐさん（手動）"));
    Command5->setAccessibleName(QStringLiteral("Ｐさん・Ｑさん（手動）"));
    Check7[0]->setAccessibleName(QStringLiteral("グラフ表示 Ｐさん"));
    Check7[1]->setAccessibleName(QStringLiteral("グラフ表示 Ｑさん"));

    // The pen choices are named with their row, thin or thick.
    for (const PenRows::Place &place : PenRows::places) {
        const QString row = place.thin() ? QStringLiteral("細字") : QStringLiteral("太字");
        Option1[place.index]->setAccessibleName(
            QStringLiteral("%1 %2").arg(QString::fromUtf8(place.caption), row));
    }
}

void Form1::setScheme(DisplayScheme::Kind kind) {
    if (kind == scheme_->kind)
        return;
    scheme_ = &DisplayScheme::of(kind);
    showScheme(*this);
    emit schemeChanged(*scheme_);
}

void Form1::resizeEvent(QResizeEvent *event) {
    Canvas::resizeEvent(event);
    applyScale(LessonScale::fit(event->size(), shownWidth_));
}

void Form1::setShownWidth(int designedWidth) {
    shownWidth_ = designedWidth;
    setMinimumSize(LessonScale::minimumClient(designedWidth));
    applyScale(LessonScale::fit(size(), designedWidth));
}

void Form1::applyScale(const LessonScale &scale) {
    if (scale == itemScale())
        return;
    setItemScale(scale);
    graph()->setItemScale({scale.factor, QPoint()});
    DesignedLayout::apply(this, scale);
    // QLineEdit keeps 2 px beside its text at any size; the speed box's field, which barely
    // holds two digits at the designed size, takes them back where they come to more than 2
    // designed pixels.
    const int margin = int(std::floor(2 * scale.factor + 1e-9)) - 2;
    Combo1->lineEdit()->setTextMargins(margin, 0, margin, 0);
    // Resized, each field shows its text as a new one of its size would. (A value box moved
    // at a step changes its width by a pixel at most, which shifts its text by a pixel at
    // most: it keeps its scroll.)
    for (QLineEdit *field : {static_cast<QLineEdit *>(Text1), static_cast<QLineEdit *>(Text2),
                             static_cast<QLineEdit *>(Text3), Combo1->lineEdit()})
        forgetScroll(*field);
}

void Form1::closeEvent(QCloseEvent *event) {
    event->accept();
    emit onClose();
}
