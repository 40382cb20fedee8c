#include "platform/ui/PictureInPictureController.h"

#include "platform/core/AppLifecycle.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoFrameHub.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SystemColor.h"
#include "platform/ui/VideoSurfaceView.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace corvale {

namespace {

constexpr int windowWidth = 288;
constexpr int defaultHeight = 162;
constexpr int margin = 24;
constexpr int buttonSize = 28;

// The window itself: the surface under two small buttons, moved by dragging anywhere else.
class PiPWindow final : public QWidget {
public:
    PiPWindow()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(QStringLiteral("Corvale"));
        setStyleSheet(QString());
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
        setAutoFillBackground(true);
    }

    VideoSurfaceView* surface = nullptr;
    Button* closeButton = nullptr;
    Button* restoreButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (surface) {
            surface->setFrame(QRectF(rect()));
        }
        if (closeButton) {
            closeButton->setFrame(QRectF(6, 6, buttonSize, buttonSize));
        }
        if (restoreButton) {
            restoreButton->setFrame(QRectF(width() - 6 - buttonSize, 6, buttonSize, buttonSize));
        }
    }
    void mousePressEvent(QMouseEvent* event) override { grab_ = event->globalPosition() - QPointF(pos()); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) {
            move((event->globalPosition() - grab_).toPoint());
        }
    }

private:
    QPointF grab_;
};

Button* makeButton(QWidget* parent, const QString& symbol) {
    auto* button = new Button(parent);
    button->setImage(Image::systemNamed(symbol, 14, Font::Weight::semibold));
    button->setTintColor(SystemColor::white());
    button->setBackgroundColor(DynamicColor(QColor(0, 0, 0, 140)));
    button->setCornerRadius(buttonSize / 2.0);
    button->setContentInsets({});
    return button;
}

} // namespace

PictureInPictureController::PictureInPictureController(MediaPlayer* player, QObject* parent)
    : QObject(parent)
    , player_(player) {}

PictureInPictureController::~PictureInPictureController() {
    delete window_.data();
}

bool PictureInPictureController::isPictureInPictureSupported() {
    return QGuiApplication::primaryScreen() != nullptr;
}

bool PictureInPictureController::isPictureInPicturePossible() const {
    return player_ && player_->status() != MediaPlayer::ItemStatus::failed;
}

void PictureInPictureController::setVideoGravity(VideoGravity gravity) {
    gravity_ = gravity;
    if (surface_) {
        surface_->setVideoGravity(gravity);
    }
}

void PictureInPictureController::startPictureInPicture() {
    // Quitting passes through the background, where a playing player would start picture in picture: a window
    // opening as the app closes. Nothing starts once the app is on its way out.
    if (active_ || AppLifecycle::shared().isTerminating()) {
        return;
    }
    if (delegate_) {
        delegate_->pictureInPictureControllerWillStart(*this);
    }
    if (!isPictureInPictureSupported() || !isPictureInPicturePossible()) {
        if (delegate_) {
            delegate_->pictureInPictureControllerFailedToStart(
                *this, Error::make(QStringLiteral("PictureInPicture"), -1001,
                                   QStringLiteral("Picture in picture is not possible now")));
        }
        return;
    }
    auto* window = new PiPWindow();
    window->surface = new VideoSurfaceView(window);
    window->surface->setVideoGravity(gravity_);
    window->surface->setPlayer(player_);
    window->closeButton = makeButton(window, QStringLiteral("xmark"));
    window->restoreButton = makeButton(window, QStringLiteral("arrow.up.left.and.arrow.down.right"));
    connect(window->closeButton, &Button::clicked, this, &PictureInPictureController::stopPictureInPicture);
    connect(window->restoreButton, &Button::clicked, this, &PictureInPictureController::restoreUserInterface);

    int height = defaultHeight;
    if (const QSize frame = player_->videoOutput()->frameSize(); !frame.isEmpty()) {
        height = std::clamp(windowWidth * frame.height() / frame.width(), 90, 512);
    }
    window->resize(windowWidth, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.right() - windowWidth - margin, area.bottom() - height - margin);
    }
    window_ = window;
    surface_ = window->surface;
    window->show();
    active_ = true;
    if (delegate_) {
        delegate_->pictureInPictureControllerDidStart(*this);
    }
}

void PictureInPictureController::stopPictureInPicture() {
    if (!active_) {
        return;
    }
    if (delegate_) {
        delegate_->pictureInPictureControllerWillStop(*this);
    }
    active_ = false;
    if (window_) {
        window_->hide();
        window_->deleteLater();
    }
    window_ = nullptr;
    surface_ = nullptr;
    if (delegate_) {
        delegate_->pictureInPictureControllerDidStop(*this);
    }
}

void PictureInPictureController::restoreUserInterface() {
    if (!active_) {
        return;
    }
    if (!delegate_) {
        stopPictureInPicture();
        return;
    }
    QPointer<PictureInPictureController> self(this);
    delegate_->pictureInPictureControllerRestoreUserInterface(*this, [self](bool) {
        if (self) {
            self->stopPictureInPicture();
        }
    });
}

} // namespace corvale
