// The lesson movies of the application folder: which screen plays each one,
// its file, and what it shows.
#pragma once

#include <QColor>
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

struct Movie {
    const char* screen; // the lesson screen that plays it
    const char* path;   // relative to the application folder, "/" separated
    Language language;
    Theme theme;
    const char* title; // the family's subject
    const char* page;  // the page, as its tab reads
    Picture picture;
};

const std::vector<Movie>& movies();

// What a picture shows, in each language ("" when the page label already says it).
const char* pictureCaption(Picture picture, Language language);

struct Colours {
    QColor main;  // header band, badge, frame
    QColor light; // page background
};
Colours themeColours(Theme theme);
