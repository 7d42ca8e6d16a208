#pragma once

#include "core/BackgroundCatalog.h"
#include "core/ChartScene.h"
#include "core/ChartSettings.h"
#include "core/FamilyRecord.h"
#include "core/LifeYears.h"
#include "core/MotherSide.h"

#include <QHash>
#include <QImage>
#include <QString>

// One family, as the app holds it and as a family file or a kept family reads into:
// the record the forms fill, the chart's background choice, its settings and the photos
// and life dates people were given. A photo belongs to a person (their
// place in the family and the name it was chosen for), not to the button that showed
// it, so a chart built again from a corrected record keeps everyone's photo.
struct FamilyDocument {
    // Where a person stands in the family, whatever their row: "sibling", "spouse",
    // "cousin" of the uncle or aunt named `uncle`, ...
    struct Place {
        QString role; // empty: the key names no one
        QString
            uncle; // for an uncle's or aunt's spouse and children (either side): the uncle's or aunt's name
        bool operator==(const Place&) const = default;
    };
    struct Photo {
        QString name; // the person's name when the photo was chosen
        QImage image;
        Place place = {}; // an empty role: not known yet, taken from the record when next checked
    };

    // A person's birth and death, kept like a photo: with the name and place they were
    // given for, so they follow the person when rows move.
    struct Dates {
        QString name;
        LifeDates dates;
        Place place = {};
    };

    FamilyRecord record;
    // The mother's parents and her brothers and sisters; empty in a family without them.
    MotherSide motherSide;
    QString background = BackgroundCatalog::initialChoice;
    QHash<QString, Photo> photos; // person key -> photo
    QHash<QString, Dates> lifeDates; // person key -> birth and death
    ChartSettings settings;

    // The name the record holds for a person key; empty when the key names no one.
    QString nameOf(const QString& person) const;
    Place placeOf(const QString& person) const;

    void setPhoto(const QString& person, const QImage& image);
    // The photo of a person who is still in the record under the same name and in the
    // same place; null otherwise.
    QImage photoOf(const QString& person) const;
    // After the record changed: a photo whose person moved to another row (a brother
    // removed before them, a brother added before the spouse, an uncle removed before
    // a cousin's parent) follows them; the photos of people no longer in the record
    // (removed or renamed) are forgotten.
    // Life dates follow their people the same way.
    void dropPhotosOfAbsentPeople();
    // Puts each person's photo into their photo buttons.
    void putPhotosInto(ChartScene& scene) const;

    // Empty dates forget the person's dates.
    void setLifeDates(const QString& person, const LifeDates& dates);
    // The dates of a person still in the record under the same name and in the same place.
    LifeDates lifeDatesOf(const QString& person) const;
    // Puts each person's life years into their caption, and the settings into the scene.
    void putLifeYearsInto(ChartScene& scene) const;
    // Every person's dates as they were given, by person key, whoever stands there now
    // (for a family just read from a file, also those of people left unnamed).
    QHash<QString, LifeDates> givenLifeDates() const;

private:
    // Who stands at a person key: their name and place, both empty when no one does.
    struct Standing {
        QString name;
        Place place;
    };
    Standing standingAt(const QString& person) const;
    // The photo's (or dates') person is at `person` under the same name, in the same place.
    bool isStillThere(const QString& name, const Place& place, const QString& person) const;
    template <typename T> void follow(QHash<QString, T>& byPerson) const;
};
