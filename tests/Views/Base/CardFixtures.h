#pragma once

#include "support/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QVariantMap>

#include <httplib.h>

#include <optional>

namespace corvale::test {

// A show card with the fields the cards read (the record the parser builds).
struct CardShow {
    QString title;
    QString cover;
    std::optional<QString> score;
    qint64 subCnt = 0;
    QList<QVariantMap> genres;
    std::optional<QString> year;
};

inline QList<QVariantMap> genresNamed(const QStringList& names) {
    QList<QVariantMap> genres;
    for (const QString& name : names) {
        genres << QVariantMap{{QStringLiteral("name"), name}};
    }
    return genres;
}

// A poster-like PNG: a two-colour gradient with a soft shape, so screenshots show real pictures.
inline QByteArray posterPng(int seed, QSize size = {300, 420}) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor a = QColor::fromHsv((seed * 47) % 360, 150, 170);
    const QColor b = QColor::fromHsv((seed * 47 + 60) % 360, 200, 60);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.3), size.width() * 0.35, size.width() * 0.35);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(QPointF(size.width() * 0.2, size.height() * 0.9), size.width() * 0.5, size.width() * 0.3);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Serves /poster/<n>.png on 127.0.0.1.
class PosterServer final {
public:
    PosterServer() {
        // One request per connection, so stopping the server never waits out a kept-alive connection.
        server_.server().set_keep_alive_max_count(1);
        server_.server().Get(R"(/poster/(\d+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
            const QByteArray png = posterPng(std::stoi(request.matches[1]));
            response.set_content(png.constData(), size_t(png.size()), "image/png");
        });
        server_.start();
    }
    [[nodiscard]] QString url(int n) const { return server_.baseUrl() + QStringLiteral("/poster/%1.png").arg(n); }

private:
    LocalServer server_;
};

} // namespace corvale::test
