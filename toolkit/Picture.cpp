// Picture loading. QPixmap::load goes through Qt's pixmap cache, keyed by path, size and
// modification time, so showing the same file every tick stays cheap and a file that was removed
// or rewritten is still noticed.
#include "Picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include "Host.h"
#include "PictureData.h"

namespace tk {

int Picture::widthPx() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::heightPx() const { return data_ ? data_->pixmap.height() : 0; }

namespace {

std::string whyUnreadable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return "file not found";
    if (!info.isFile())
        return "not a file";
    if (info.size() == 0)
        return "the file is empty";
    QImageReader reader(path);
    if (!reader.canRead())
        return "not a picture that can be read";
    if (reader.read().isNull())
        return reader.errorString().toStdString();
    return "the picture cannot be shown";
}

} // namespace

Picture loadPicture(const std::string& fullPath) {
    const QString path = QString::fromStdString(fullPath);
    auto data = std::make_shared<PictureData>();
    if (!data->pixmap.load(path) || data->pixmap.isNull())
        throw Failure("Cannot load picture " + fullPath + ": " + whyUnreadable(path));
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = fullPath;
    return picture;
}

Picture layoutPicture(const std::string& name) {
    auto data = std::make_shared<PictureData>();
    if (!data->pixmap.load(QStringLiteral(":/layout/") + QString::fromStdString(name)))
        throw Failure("Cannot load layout picture " + name);
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = name;
    return picture;
}

} // namespace tk
