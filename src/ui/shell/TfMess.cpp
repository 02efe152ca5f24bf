/*
 * Shows a modal message of a numbered kind and returns the result tied to the button pressed. Each
 * call first prepares the dialog: the number becomes a description of icon and buttons, the text
 * becomes placed segments, and the child widgets are set to match. The widgets are built once and
 * reused, so click handling, closing and painting all read the kind, layout and encoding flag left
 * by the last preparation. The message text is painted from the segments and is not held by a
 * child widget.
 */
#include "ui/shell/TfMess.h"

#include "core/shell/Product.h"
#include "ui/shell/DialogFontMeasure.h"
#include "ui/shell/MessageText.h"
#include "ui/shell/Utf8.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace quillane::ui {

namespace {
QStyle::StandardPixmap pixmapFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    // Takes in every remaining icon value. MessageIcon::None does not get here, as prepare clears
    // the label instead.
    default:
        return QStyle::SP_MessageBoxWarning;
    }
}

// The desktop has one alert sound; a question stays silent as it does with the usual
// sound schemes.
void playSound(const MessageKindInfo& info) {
    if (info.playsSound && info.icon != MessageIcon::Question)
        QApplication::beep();
}

int availableScreenWidth(const QWidget* widget) {
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    // Without any screen the width is 0, and that is what LayOutMessage receives.
    return screen ? screen->availableGeometry().width() : 0;
}
} // namespace

TfMess::TfMess(QWidget* parent)
    : QDialog(parent), dialogFont_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    setObjectName("fMess");
    setWindowTitle(FromUtf8View(ProductName));
    setModal(true);
    setFont(dialogFont_);

    iIcon_ = new QLabel(this);
    iIcon_->setGeometry(MessageIconLeft, MessageIconTop, MessageIconSize, MessageIconSize);

    for (std::size_t place = 0; place < places_.size(); ++place) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("b%1").arg(place + 1));
        // Enter always presses the rightmost button, wherever the focus is.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, place] {
            // The kind is not known when the buttons are made, so the button's index is worked out
            // at the click. Used places are packed to the right: if the first is 1, place 2 stands
            // for button 1. Hidden places cannot be clicked, so the difference does not go below
            // zero.
            const int first = MessageButtonPlace(0, kind_.buttons.size());
            done(kind_.buttons[place - static_cast<std::size_t>(first)].result);
        });
        places_[place] = button;
    }
    cbNextTime_ = new QCheckBox(FromUtf8View(NextTimeCaption), this);
    cbNextTime_->setObjectName("cbNextTime");
}

int TfMess::showMessage(int kind, const std::string& text) {
    prepare(kind, text);
    playSound(kind_);
    return exec();
}

bool TfMess::nextTimeChecked() const {
    return cbNextTime_->isChecked();
}

void TfMess::prepare(int kind, const std::string& text) {
    // Comes first because both the measuring here and the later painting decode the text by this
    // flag.
    utf8_ = IsValidUtf8(text);
    kind_ = DescribeMessageKind(kind);
    layout_ =
        LayOutMessage(text, DialogFontMeasure(dialogFont_, utf8_), availableScreenWidth(this));
    // Needs the finished layout, as do the button places and the centring further down.
    setFixedSize(layout_.width, layout_.height);

    if (kind_.icon == MessageIcon::None) {
        iIcon_->clear();
    } else {
        iIcon_->setPixmap(
            style()->standardIcon(pixmapFor(kind_.icon)).pixmap(MessageIconSize, MessageIconSize));
    }
    placeButtons();
    // The box is reused, so a tick from the previous message must not carry over.
    cbNextTime_->setChecked(false);
    cbNextTime_->setVisible(kind_.showsNextTime);
    // Sized before the move, which uses its height: a box 20 high in a bar 40 high sits 10 below
    // the bar's top.
    cbNextTime_->adjustSize();
    cbNextTime_->move(MessageIconLeft, layout_.height - MessageButtonBarHeight +
                                           (MessageButtonBarHeight - cbNextTime_->height()) / 2);
    centreOnScreen();
    update();
}

void TfMess::placeButtons() {
    const std::size_t count = kind_.buttons.size();
    const int first = MessageButtonPlace(0, count);
    for (int place = 0; place < MessageButtonPlaces; ++place) {
        QPushButton* button = buttonAt(place);
        // A kind with fewer buttons than places leaves the left ones empty, so captions are
        // indexed from the first used place.
        const bool used = place >= first;
        button->setVisible(used);
        button->setDefault(used && place == MessageButtonPlaces - 1);
        if (used) {
            const std::string_view caption =
                kind_.buttons[static_cast<std::size_t>(place - first)].caption;
            button->setText(FromUtf8View(caption));
        }
        button->setGeometry(MessageButtonLeft(place, layout_.width),
                            MessageButtonTop(layout_.height), MessageButtonWidth,
                            MessageButtonHeight);
    }
    const int focus = MessageFocusIndex(count);
    // The focus index counts among the buttons in use, so the first used place is added. A
    // negative index means no button is to have the focus, and the dialog takes it.
    if (focus >= 0)
        buttonAt(first + focus)->setFocus();
    else
        setFocus();
}

void TfMess::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(layout_.width / 2, layout_.height / 2));
}

void TfMess::reject() {
    // Qt sends Esc and the close box here. Ending with the kind's own result keeps exec from
    // returning the general Rejected code.
    done(kind_.closeResult);
}

void TfMess::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int barTop = height() - MessageButtonBarHeight;
    painter.setPen(palette().mid().color());
    painter.drawLine(0, barTop, width(), barTop);

    // Keeps long text from running into the button bar.
    painter.setClipRect(0, 0, width(), barTop);
    painter.setPen(palette().windowText().color());
    // Built from the same font and flag as in prepare, so the text is drawn with the fonts it was
    // measured with.
    const DialogFontMeasure measure(dialogFont_, utf8_);
    for (const MessageSegment& segment : layout_.segments) {
        const QFont& font = measure.font(segment.bold);
        painter.setFont(font);
        // drawText expects the baseline while the segment gives the top: a top of 20 and an ascent
        // of 12 draw at 32.
        painter.drawText(segment.x, segment.y + QFontMetrics(font).ascent(),
                         DecodeMessageText(segment.text, utf8_));
    }
}

} // namespace quillane::ui
