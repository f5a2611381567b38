/*
 * Joins a built-in table of what each movie shows with the family table read from disk, which
 * gives each screen's movie file and language. The result is the list that movies() builds once
 * and keeps. Every row's screen must name a page that plays a movie, and every such page must have
 * a row. Either mismatch is reported on stderr and leaves the list empty. Captions in both
 * languages and a pair of colours per theme are looked up by enum.
 */
#include "catalogue.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

using T = Theme;
using P = Picture;

// Text shared by many rows of kMovies, so each group spells it once.
const char* const kAnimals = "التوالد عند الحيوانات";
const char* const kOviparous = "الحيوان البيوض (الإخصاب الداخلي)";
const char* const kFlowering = "التوالد عند النباتات الزهرية";
const char* const kHuman = "التوالد عند الإنسان";
const char* const kHeredity = "الوراثة";
const char* const kPropagation = "التكاثر النباتي";
const char* const kNonFlowering = "التوالد عند النباتات اللازهرية";
const char* const kExternalFr = "Animal ovipare (fécondation externe)";
const char* const kFloweringFr = "La reproduction chez les plantes à fleurs";
const char* const kHumanFr = "La reproduction chez l'Homme";

// One row per movie: what it shows. Its file and language come from the
// family table the program reads. The page is the page where the movie is seen: the fourth
// page of repro plays 9tf5.swf and the fifth plays 9tf4.swf.
const std::vector<MovieRow> kMovies = {
    {"meta1", T::Animals, kAnimals, "فلاش 1", P::Fertilisation},
    {"meta2", T::Animals, kAnimals, "فلاش 2", P::EggEmbryo},
    {"meta3", T::Animals, kAnimals, "فلاش 3", P::Tadpole},
    {"meta4", T::Animals, kAnimals, "فلاش 4", P::Calf},
    {"metax1", T::Animals, kOviparous, "فلاش 1", P::Hen},
    {"metax2", T::Animals, kOviparous, "فلاش 2", P::EggEmbryo},
    {"jber1", T::FloweringPlants, kFlowering, "فلاش 1", P::Flower},
    {"jber2", T::FloweringPlants, kFlowering, "فلاش 2", P::Pollination},
    {"jber3", T::FloweringPlants, kFlowering, "فلاش 3", P::PollenTube},
    {"jber4", T::FloweringPlants, kFlowering, "فلاش 4", P::Fruit},
    {"jber5", T::FloweringPlants, kFlowering, "فلاش 5", P::Germination},
    {"jber6", T::FloweringPlants, kFlowering, "فلاش 6", P::PlantGrowth},
    {"twl1", T::Human, kHuman, "فلاش 1", P::Ovulation},
    {"twl2", T::Human, kHuman, "فلاش 2", P::Fertilisation},
    {"twl3", T::Human, kHuman, "فلاش 3", P::CellDivision},
    {"twl4", T::Human, kHuman, "فلاش 4", P::Nidation},
    {"twl5", T::Human, kHuman, "فلاش 5", P::Foetus},
    {"twlx1", T::Human, kHuman, "فلاش 1", P::Cycle},
    {"twlx2", T::Human, kHuman, "تمرين 2", P::Ovulation},
    {"twlx3", T::Human, kHuman, "تمرين 3", P::CellDivision},
    {"wra1", T::Heredity, kHeredity, "فلاش 1", P::Dna},
    {"wrax1", T::Heredity, kHeredity, "تمرين 1", P::Chromosomes},
    {"tard", T::Propagation, kPropagation, "الرئدات (توت الأرض)", P::Runner},
    {"biTKTORnabswf1", T::Propagation, kPropagation, "الإفتسال", P::Cutting},
    {"biTKTORnabswf2", T::Propagation, kPropagation, "الترقيد", P::Layering},
    {"biTKTORnabswf3", T::Propagation, kPropagation, "التطعيم", P::Grafting},
    {"bifougere", T::NonFloweringPlants, kNonFlowering, "السرخسيات", P::Fern},
    {"mouSWF", T::NonFloweringPlants, kNonFlowering, "الحزازيات", P::Moss},
    {"repfl1", T::FloweringPlants, kFloweringFr, "Flash 1", P::Flower},
    {"repfl2", T::FloweringPlants, kFloweringFr, "Flash 2", P::Pollination},
    {"repfl3", T::FloweringPlants, kFloweringFr, "Flash 3", P::PollenTube},
    {"repfl4", T::FloweringPlants, kFloweringFr, "Flash 4", P::Fruit},
    {"repfl5", T::FloweringPlants, kFloweringFr, "Flash 5", P::Germination},
    {"repfl6", T::FloweringPlants, kFloweringFr, "Flash 6", P::PlantGrowth},
    {"repro1", T::Human, kHumanFr, "Flash 1", P::Cycle},
    {"repro2", T::Human, kHumanFr, "Flash 2", P::Ovulation},
    {"repro3", T::Human, kHumanFr, "Flash 3", P::Fertilisation},
    {"repro4", T::Human, kHumanFr, "Flash 4", P::CellDivision},
    {"repro5", T::Human, kHumanFr, "Flash 5", P::Nidation},
    {"repro6", T::Human, kHumanFr, "Flash 6", P::Foetus},
    {"twlxf1", T::Human, kHumanFr, "Exercice 1", P::Ovulation},
    {"twlxf2", T::Human, kHumanFr, "Exercice 2", P::Fertilisation},
    {"twlxf3", T::Human, kHumanFr, "Exercice 3", P::CellDivision},
    {"twlxf4", T::Human, kHumanFr, "Exercice 4", P::Nidation},
    {"twlxf5", T::Human, kHumanFr, "Exercice 5", P::Foetus},
    {"twlxf6", T::Human, kHumanFr, "Flash 6", P::Cycle},
    {"twlxf7", T::Human, kHumanFr, "Flash 7", P::Ovulation},
    {"twlxf8", T::Human, kHumanFr, "Flash 8", P::Fertilisation},
    {"twlxf9", T::Human, kHumanFr, "Flash 9", P::Foetus},
    {"fecoext1", T::Animals, kExternalFr, "Flash 1", P::Fish},
    {"fecoext2", T::Animals, kExternalFr, "Flash 2", P::Tadpole},
    {"cyf3", T::FloweringPlants, kFlowering, "تمرين 3", P::FlowerParts},
    {"cyf4", T::FloweringPlants, kFlowering, "تمرين 4", P::Pollination},
    {"cyf5", T::FloweringPlants, kFlowering, "تمرين 5", P::Fruit},
    {"Bf83x", T::FloweringPlants, kFloweringFr, "Exercice 3", P::FlowerParts},
};

struct Caption {
    Picture picture;
    const char* arabic;
    const char* french;
};

// Runner, Cutting, Layering and Grafting have empty captions, so pictureCaption gives them the
// same empty string as a picture with no entry.
const Caption kCaptions[] = {
    {P::Flower, "الزهرة", "La fleur"},
    {P::Pollination, "التأبير", "La pollinisation"},
    {P::PollenTube, "الأنبوب اللقاحي والإخصاب", "Le tube pollinique et la fécondation"},
    {P::Fruit, "تحول الزهرة إلى ثمرة", "La fleur devient un fruit"},
    {P::Germination, "إنبات البذرة", "La germination de la graine"},
    {P::PlantGrowth, "نمو النبتة", "La croissance de la plante"},
    {P::FlowerParts, "أعضاء الزهرة", "Les organes de la fleur"},
    {P::Fertilisation, "الإخصاب", "La fécondation"},
    {P::EggEmbryo, "نمو الجنين داخل البيضة", "L'embryon dans l'œuf"},
    {P::Hen, "الدجاجة تحضن بيضها", "La poule couve ses œufs"},
    {P::Calf, "الحيوان الولود", "L'animal vivipare"},
    {P::Tadpole, "من الشرغوف إلى الضفدع", "Du têtard à la grenouille"},
    {P::Fish, "الإخصاب الخارجي عند الأسماك", "La fécondation externe chez les poissons"},
    {P::Ovulation, "الإباضة", "L'ovulation"},
    {P::CellDivision, "انقسام البيضة", "La segmentation de l'œuf"},
    {P::Nidation, "التعشيش", "La nidation"},
    {P::Foetus, "نمو الجنين", "Le développement du fœtus"},
    {P::Cycle, "الدورة الجنسية عند المرأة", "Le cycle sexuel de la femme"},
    {P::Dna, "المادة الوراثية", "Le matériel génétique"},
    {P::Chromosomes, "انتقال الصفات الوراثية", "La transmission des caractères héréditaires"},
    {P::Runner, "", ""},
    {P::Cutting, "", ""},
    {P::Layering, "", ""},
    {P::Grafting, "", ""},
    {P::Fern, "دورة نمو نبات الخنشار", "Le cycle de la fougère"},
    {P::Moss, "دورة نمو نبات الكعبرة الجبلية", "Le cycle de la mousse"},
};

} // namespace

// Linear search that returns the first match. Any language other than Arabic gets the French text.
const char* pictureCaption(Picture picture, Language language) {
    for (const Caption& c : kCaptions)
        if (c.picture == picture) return language == Language::Arabic ? c.arabic : c.french;
    return "";
}

Colours themeColours(Theme theme) {
    switch (theme) {
    case Theme::Animals:
        return {QColor("#c8610a"), QColor("#fff1dc")};
    case Theme::FloweringPlants:
        return {QColor("#2e7d32"), QColor("#e6f4e7")};
    case Theme::NonFloweringPlants:
        return {QColor("#17756a"), QColor("#dff1ee")};
    case Theme::Propagation:
        return {QColor("#5a8a12"), QColor("#eef5dc")};
    case Theme::Human:
        return {QColor("#8a3580"), QColor("#f7e6f3")};
    case Theme::Heredity:
        return {QColor("#1e5ca6"), QColor("#e3edf9")};
    }
    // Reached only for a value outside the listed enumerators, and gives a default-constructed
    // Colours.
    return {};
}

namespace {

// Movie path as read from the family table, with slashes turned forward and one leading slash
// dropped.
struct MovieFile {
    QString path;
    Language language;
};

// Keyed by each page's screen value. If two pages share a screen, the later one overwrites the
// earlier. An unreadable file gives an empty hash, so resolve then fails on the first row.
QHash<QString, MovieFile> movieFiles() {
    QHash<QString, MovieFile> out;
    QFile file(QStringLiteral(FAMILY_TABLE));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_movies: cannot read %s\n", FAMILY_TABLE);
        return out;
    }
    // Text that is not a JSON object gives an empty families array, so the result is empty as
    // well.
    const QJsonArray families =
        QJsonDocument::fromJson(file.readAll()).object().value("families").toArray();
    for (const QJsonValue& f : families) {
        const QJsonObject family = f.toObject();
        const Language language =
            family.value("language").toString() == "fr" ? Language::French : Language::Arabic;
        for (const QJsonValue& p : family.value("pages").toArray()) {
            const QJsonObject page = p.toObject();
            QString movie = page.value("movie").toString();
            // Pages with no movie are left out, so they need no row in kMovies.
            if (movie.isEmpty()) continue;
            // "\swf\b8\abr1.swf" as the program writes it becomes "swf/b8/abr1.swf".
            movie.replace('\\', '/');
            if (movie.startsWith('/')) movie.remove(0, 1);
            out.insert(page.value("screen").toString(), {movie, language});
        }
    }
    return out;
}

// Each match is erased from the hash. Entries left over are pages no row describes, and a screen
// listed twice in kMovies fails on its second lookup.
std::vector<Movie> resolve() {
    QHash<QString, MovieFile> files = movieFiles();
    std::vector<Movie> out;
    for (const MovieRow& row : kMovies) {
        auto it = files.find(QString::fromUtf8(row.screen));
        if (it == files.end()) {
            std::fprintf(stderr, "make_movies: %s plays no movie in the family table\n",
                         row.screen);
            // Any single missing screen discards the whole list, not just that row.
            return {};
        }
        out.push_back({row, it->path, it->language});
        files.erase(it);
    }
    for (auto it = files.begin(); it != files.end(); ++it) {
        std::fprintf(stderr, "make_movies: no row says what %s shows\n", qPrintable(it.key()));
        // Reports only the first leftover page and then gives an empty list. Hash order decides
        // which page is named.
        return {};
    }
    return out;
}

} // namespace

const std::vector<Movie>& movies() {
    // A function-local static, so the table is read on the first call only. A failed resolve stays
    // empty for the rest of the run, and callers see an empty vector rather than an error.
    static const std::vector<Movie> all = resolve();
    return all;
}
