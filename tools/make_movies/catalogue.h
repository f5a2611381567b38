// The lesson movies of the application folder: which screen plays each one,
// its file, and what it shows.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

enum class Language { Arabic, French };

// The chapter a family belongs to; it gives the movie its colours.
enum class Theme { Animals, FloweringPlants, NonFloweringPlants, Propagation, Human, Heredity };

// The animated picture in the middle of a movie.
enum class Picture {
    Flower,
    Pollination,
    PollenTube,
    Fruit,
    Germination,
    PlantGrowth,
    FlowerParts,
    Fertilisation,
    EggEmbryo,
    Hen,
    Calf,
    Tadpole,
    Fish,
    Ovulation,
    CellDivision,
    Nidation,
    Foetus,
    Cycle,
    Dna,
    Chromosomes,
    Runner,
    Cutting,
    Layering,
    Grafting,
    Fern,
    Moss,
};

// What a movie shows.
struct MovieRow {
    const char* screen; // the lesson screen that plays it
    Theme theme;
    const char* title; // the family's subject
    const char* page;  // the page, as its tab reads
    Picture picture;
};

// A movie with where it goes and the language of its family, both taken from
// the family table of the program (FAMILY_TABLE).
struct Movie : MovieRow {
    QString path; // relative to the application folder, "/" separated
    Language language = Language::Arabic;
};

// Every movie of the family table. Empty, with a message on standard error,
// when the table and the rows here do not name the same screens.
const std::vector<Movie>& movies();

// What a picture shows, in each language ("" when the page label already says it).
const char* pictureCaption(Picture picture, Language language);

struct Colours {
    QColor main;  // header band, badge, frame
    QColor light; // page background
};
Colours themeColours(Theme theme);
