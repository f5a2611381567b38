#include "catalogue.h"

namespace {

constexpr Language AR = Language::Arabic;
constexpr Language FR = Language::French;
using T = Theme;
using P = Picture;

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

// One row per movie. The page is the page where the movie is seen: the fourth
// page of repro plays 9tf5.swf and the fifth plays 9tf4.swf.
const std::vector<Movie> kMovies = {
    {"meta1", "swf/b7/meta1.swf", AR, T::Animals, kAnimals, "فلاش 1", P::Fertilisation},
    {"meta2", "swf/b7/meta2.swf", AR, T::Animals, kAnimals, "فلاش 2", P::EggEmbryo},
    {"meta3", "swf/b7/meta3.swf", AR, T::Animals, kAnimals, "فلاش 3", P::Tadpole},
    {"meta4", "swf/b7/meta4.swf", AR, T::Animals, kAnimals, "فلاش 4", P::Calf},
    {"metax1", "swf/b7/metx1.swf", AR, T::Animals, kOviparous, "فلاش 1", P::Hen},
    {"metax2", "swf/b7/metx2.swf", AR, T::Animals, kOviparous, "فلاش 2", P::EggEmbryo},
    {"jber1", "swf/b8/abr1.swf", AR, T::FloweringPlants, kFlowering, "فلاش 1", P::Flower},
    {"jber2", "swf/b8/abr2.swf", AR, T::FloweringPlants, kFlowering, "فلاش 2", P::Pollination},
    {"jber3", "swf/b8/abr3.swf", AR, T::FloweringPlants, kFlowering, "فلاش 3", P::PollenTube},
    {"jber4", "swf/b8/abr4.swf", AR, T::FloweringPlants, kFlowering, "فلاش 4", P::Fruit},
    {"jber5", "swf/b8/abr5.swf", AR, T::FloweringPlants, kFlowering, "فلاش 5", P::Germination},
    {"jber6", "swf/b8/abr6.swf", AR, T::FloweringPlants, kFlowering, "فلاش 6", P::PlantGrowth},
    {"twl1", "swf/b9/9t1.swf", AR, T::Human, kHuman, "فلاش 1", P::Ovulation},
    {"twl2", "swf/b9/9t2.swf", AR, T::Human, kHuman, "فلاش 2", P::Fertilisation},
    {"twl3", "swf/b9/9t3.swf", AR, T::Human, kHuman, "فلاش 3", P::CellDivision},
    {"twl4", "swf/b9/9t4.swf", AR, T::Human, kHuman, "فلاش 4", P::Nidation},
    {"twl5", "swf/b9/9t5.swf", AR, T::Human, kHuman, "فلاش 5", P::Foetus},
    {"twlx1", "swf/b9/9tx1.swf", AR, T::Human, kHuman, "فلاش 1", P::Cycle},
    {"twlx2", "swf/b9/9tx2.swf", AR, T::Human, kHuman, "تمرين 2", P::Ovulation},
    {"twlx3", "swf/b9/9tx3.swf", AR, T::Human, kHuman, "تمرين 3", P::CellDivision},
    {"wra1", "swf/b10/wr1.swf", AR, T::Heredity, kHeredity, "فلاش 1", P::Dna},
    {"wrax1", "swf/b10/wrx1.swf", AR, T::Heredity, kHeredity, "تمرين 1", P::Chromosomes},
    {"tard", "swf/toutard.swf", AR, T::Propagation, kPropagation, "الرئدات (توت الأرض)", P::Runner},
    {"biTKTORnabswf1", "swf/BOUTUR.swf", AR, T::Propagation, kPropagation, "الإفتسال", P::Cutting},
    {"biTKTORnabswf2", "swf/marcottage.swf", AR, T::Propagation, kPropagation, "الترقيد",
     P::Layering},
    {"biTKTORnabswf3", "swf/GREFFAGE.swf", AR, T::Propagation, kPropagation, "التطعيم",
     P::Grafting},
    {"bifougere", "swf/fougeres.swf", AR, T::NonFloweringPlants, kNonFlowering, "السرخسيات",
     P::Fern},
    {"mouSWF", "swf/MOUSSE.swf", AR, T::NonFloweringPlants, kNonFlowering, "الحزازيات", P::Moss},
    {"repfl1", "swf/Rvp/Rvp1.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 1", P::Flower},
    {"repfl2", "swf/Rvp/Rvp2.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 2", P::Pollination},
    {"repfl3", "swf/Rvp/Rvp3.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 3", P::PollenTube},
    {"repfl4", "swf/Rvp/Rvp4.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 4", P::Fruit},
    {"repfl5", "swf/Rvp/Rvp5.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 5", P::Germination},
    {"repfl6", "swf/Rvp/Rvp6.swf", FR, T::FloweringPlants, kFloweringFr, "Flash 6", P::PlantGrowth},
    {"repro1", "swf/b9fc/9tf1.swf", FR, T::Human, kHumanFr, "Flash 1", P::Cycle},
    {"repro2", "swf/b9fc/9tf2.swf", FR, T::Human, kHumanFr, "Flash 2", P::Ovulation},
    {"repro3", "swf/b9fc/9tf3.swf", FR, T::Human, kHumanFr, "Flash 3", P::Fertilisation},
    {"repro4", "swf/b9fc/9tf5.swf", FR, T::Human, kHumanFr, "Flash 4", P::CellDivision},
    {"repro5", "swf/b9fc/9tf4.swf", FR, T::Human, kHumanFr, "Flash 5", P::Nidation},
    {"repro6", "swf/b9fc/9tf6.swf", FR, T::Human, kHumanFr, "Flash 6", P::Foetus},
    {"twlxf1", "swf/b9f/9txf1.swf", FR, T::Human, kHumanFr, "Exercice 1", P::Ovulation},
    {"twlxf2", "swf/b9f/9txf2.swf", FR, T::Human, kHumanFr, "Exercice 2", P::Fertilisation},
    {"twlxf3", "swf/b9f/9txf3.swf", FR, T::Human, kHumanFr, "Exercice 3", P::CellDivision},
    {"twlxf4", "swf/b9f/9txf4.swf", FR, T::Human, kHumanFr, "Exercice 4", P::Nidation},
    {"twlxf5", "swf/b9f/9txf5.swf", FR, T::Human, kHumanFr, "Exercice 5", P::Foetus},
    {"twlxf6", "swf/b9f/9txf6.swf", FR, T::Human, kHumanFr, "Flash 6", P::Cycle},
    {"twlxf7", "swf/b9f/9txf7.swf", FR, T::Human, kHumanFr, "Flash 7", P::Ovulation},
    {"twlxf8", "swf/b9f/9txf8.swf", FR, T::Human, kHumanFr, "Flash 8", P::Fertilisation},
    {"twlxf9", "swf/b9f/9txf9.swf", FR, T::Human, kHumanFr, "Flash 9", P::Foetus},
    {"fecoext1", "swf/Rafe1.swf", FR, T::Animals, kExternalFr, "Flash 1", P::Fish},
    {"fecoext2", "swf/Rafe2.swf", FR, T::Animals, kExternalFr, "Flash 2", P::Tadpole},
    {"cyf3", "swf/b8/abrx3.swf", AR, T::FloweringPlants, kFlowering, "تمرين 3", P::FlowerParts},
    {"cyf4", "swf/b8/abrx4.swf", AR, T::FloweringPlants, kFlowering, "تمرين 4", P::Pollination},
    {"cyf5", "swf/b8/abrx5.swf", AR, T::FloweringPlants, kFlowering, "تمرين 5", P::Fruit},
    {"Bf83x", "swf/b8/abrx6.swf", FR, T::FloweringPlants, kFloweringFr, "Exercice 3",
     P::FlowerParts},
};

struct Caption {
    Picture picture;
    const char* arabic;
    const char* french;
};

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

const std::vector<Movie>& movies() {
    return kMovies;
}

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
    return {};
}
