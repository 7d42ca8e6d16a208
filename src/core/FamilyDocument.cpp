#include "core/FamilyDocument.h"

#include <QStringList>

QString FamilyDocument::nameOf(const QString& person) const
{
    const QStringList parts = person.split(QLatin1Char('/'));
    bool ok = false;
    if (parts.size() == 2 && parts[0] == QLatin1String("record")) {
        const qsizetype row = parts[1].toLongLong(&ok);
        return ok && row >= 0 && row < record.kinvoraVal.size() ? record.kinvoraVal[row] : QString();
    }
    if (parts.size() == 3 && parts[0] == QLatin1String("uncle")) {
        bool okIndex = false;
        const qsizetype uncle = parts[1].toLongLong(&ok);
        const qsizetype index = parts[2].toLongLong(&okIndex);
        if (!ok || !okIndex || uncle < 0 || uncle >= record.finalArraySibling.size())
            return QString();
        const QStringList& entry = record.finalArraySibling[uncle];
        return index >= 0 && index < entry.size() ? entry[index] : QString();
    }
    return QString();
}

void FamilyDocument::setPhoto(const QString& person, const QImage& image)
{
    photos.insert(person, Photo { nameOf(person), image });
}

QImage FamilyDocument::photoOf(const QString& person) const
{
    const auto it = photos.constFind(person);
    if (it == photos.constEnd() || it->name.isEmpty() || it->name != nameOf(person))
        return QImage();
    return it->image;
}

void FamilyDocument::dropPhotosOfAbsentPeople()
{
    for (auto it = photos.begin(); it != photos.end();) {
        if (it->name.isEmpty() || it->name != nameOf(it.key()))
            it = photos.erase(it);
        else
            ++it;
    }
}

void FamilyDocument::putPhotosInto(ChartScene& scene) const
{
    if (photos.isEmpty())
        return;
    for (SceneView& view : scene.views) {
        if (view.kind == ViewKind::Button && !view.person.isEmpty()) {
            const QImage image = photoOf(view.person);
            if (!image.isNull())
                view.photo = image;
        }
    }
}
