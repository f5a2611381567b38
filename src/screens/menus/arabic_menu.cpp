/*
 * Defines the BACCueil menu screen: a full-screen design of picture and caption buttons in lesson,
 * Flash, exercise, test and document columns, and the behaviour that wires them. The Flash and
 * exercise buttons, both test panels, and the marker bars start hidden. kGroups splits them into
 * an upper and a lower group that attachMenu and GroupSwitch work with. kActions says what each
 * clicked control does: show a screen, open a file, or close.
 */
#include "menu.h"
#include "menus.h"

namespace screens {

namespace {

using A = MenuAction;

// Type and colours shared by every captionButton.
const rt::Font kCaptionFont = rt::Font::arial(8, true);
constexpr rt::Colour kCaptionBack = 0xfffff8e1;
constexpr rt::Colour kCaptionHover = 0xffffe08a;

// A small caption button of the document column or a test panel.
void captionButton(rt::ScreenDesign& d, const char* name, const char* caption, rt::Rect box,
                   const char* container = nullptr) {
    auto b = d.button(name, box)
                 .caption(caption)
                 .font(kCaptionFont)
                 .fore(0xff1a3a6b)
                 .back(kCaptionBack)
                 .hoverColours(0xff7a1010, kCaptionHover)
                 .border(0xff8a6d3b)
                 .hand();
    // With a container, the button is placed in it and its box reads inside that container; the
    // test buttons' tops of 780 and 1080 fall within frd3's 1420 height. Without a container, it
    // sits on the screen itself.
    if (container) b.in(container);
}

rt::ScreenDesign design() {
    auto d = rt::ScreenDesign::fullScreen("BACCueil", "Form1");
    d.background();
    // The hover zones lie beneath every picture in their area.
    d.label("Label28", {240, 4320, 8175, 5415}).transparent();
    d.label("Label29", {-1200, 10080, 9615, 1455}).transparent();

    // Lesson column.
    d.pictureBox("Picture4", {3760, 4920, 5385, 2295}).picture();
    // ARButton5x is the only one of Picture4's three buttons without the hand cursor, and kActions
    // has no entry for it.
    d.button("ARButton5x", {-120, 0, 5535, 735}).in("Picture4").picture().hoverPicture();
    d.button("Label10", {-120, 720, 5535, 735}).in("Picture4").picture().hoverPicture().hand();
    d.button("Label11", {-120, 1560, 5535, 735}).in("Picture4").picture().hoverPicture().hand();
    d.pictureBox("Picture2", {3720, 7680, 5385, 2400}).picture();
    d.button("Label14", {-120, 0, 5535, 735}).in("Picture2").picture().hoverPicture().hand();
    d.button("Label13", {-120, 840, 5535, 735}).in("Picture2").picture().hoverPicture().hand();
    d.button("Label15", {-120, 1590, 5535, 735}).in("Picture2").picture().hoverPicture().hand();
    d.button("ARButton1", {3960, 10080, 5205, 645}).picture().hoverPicture().hand();
    d.button("ARButton3", {3840, 10800, 5175, 615}).picture().hoverPicture().hand();

    // Flash column.
    struct At {
        const char* name;
        int top;
        int width;
    };
    // All seven Flash buttons share Left 2640, a height of 495, and one word picture; only top and
    // width differ. kGroups puts the first five in the upper group and rb7 and rb8 in the lower.
    for (At f : {At{"ARB1", 5040, 1040}, At{"ARB3", 6600, 1040}, At{"rb6", 7800, 1040},
                 At{"ARB5", 8640, 1040}, At{"ARB6", 9360, 1035}, At{"rb7", 10095, 1040},
                 At{"rb8", 10800, 1040}})
        d.button(f.name, {2640, f.top, f.width, 495})
            .picture("BACCueil/flash-word")
            .hoverPicture("BACCueil/flash-word.on")
            .hand()
            .hidden();
    // Exercise column.
    for (At e : {At{"Ex3", 6615, 855}, At{"lbm6", 7800, 855}, At{"lbm7", 10095, 855},
                 At{"lbm8", 10815, 855}})
        d.image(e.name, {1680, e.top, e.width, 495})
            .picture("BACCueil/exercises-word")
            .stretch()
            .hand()
            .hidden();

    // Test column: two panels of lettered buttons.
    d.pictureBox("frd3", {240, 6240, 1100, 1420}).picture().hidden();
    // Within each row of frd3, letters run right to left: A at Left 840, B at 600, C at 360.
    captionButton(d, "ARButton43", "A", {840, 780, 255, 255}, "frd3");
    captionButton(d, "ARButton41", "B", {600, 780, 255, 255}, "frd3");
    captionButton(d, "ARButton42", "C", {360, 780, 255, 255}, "frd3");
    captionButton(d, "ARButton40", "D", {840, 1080, 255, 255}, "frd3");
    captionButton(d, "ARButton39", "E", {600, 1080, 255, 255}, "frd3");
    captionButton(d, "ARButton38", "F", {360, 1080, 255, 255}, "frd3");
    d.pictureBox("frd4", {240, 9720, 1100, 1725}).picture().hidden();
    // frd4 lays its buttons out in columns instead: A and B at 840, C1 and C2 at 480, D1 and D2 at
    // 120, and X alone on a third row at Top 1320.
    captionButton(d, "ARButton51", "A", {840, 780, 255, 255}, "frd4");
    captionButton(d, "ARButton48", "B", {840, 1080, 255, 255}, "frd4");
    captionButton(d, "ARButton49", "C1", {480, 780, 255, 255}, "frd4");
    captionButton(d, "ARButton47", "C2", {480, 1080, 255, 255}, "frd4");
    captionButton(d, "ARButton50", "D1", {120, 780, 255, 255}, "frd4");
    captionButton(d, "ARButton44", "D2", {120, 1080, 255, 255}, "frd4");
    captionButton(d, "ARButton46", "X", {840, 1320, 255, 255}, "frd4");

    // Documents column.
    captionButton(d, "ARButton5", "w1", {14760, 4320, 270, 255});
    captionButton(d, "ARButton4", "w2", {15120, 4320, 270, 255});
    captionButton(d, "ARButton126", "w3", {14760, 7320, 270, 255});
    captionButton(d, "ARButton125", "w4", {14640, 10200, 270, 255});
    captionButton(d, "ARButton124", "w5", {15000, 10200, 270, 255});
    captionButton(d, "ARButton127", "w6", {14760, 10920, 270, 255});
    // Of the four line pictures, only Image3 takes the hand cursor, and it is the only one
    // kActions gives a file to.
    d.image("Image3", {14040, 11040, 675, 90}).picture("BACCueil/line").stretch().hand();
    d.image("Image4", {14040, 4440, 675, 90}).picture("BACCueil/line").stretch();
    d.image("Image1", {14040, 7440, 675, 90}).picture("BACCueil/line").stretch();
    d.image("Image2", {14040, 10320, 675, 90}).picture("BACCueil/line").stretch();

    // The close button lies over the second panel's lower left corner.
    d.button("ARButton2", {0, 11040, 1095, 495})
        .caption("fermer")
        .font(rt::Font::arial(10, true))
        .fore(0xff7a1010)
        .back(0xfffff1f0)
        .hoverColours(0xffffffff, 0xffc0392b)
        .border(0xffc0392b)
        .hand();

    // Bars and lines that mark the group on view.
    d.image("lam3", {1275, 4200, 285, 5745}).picture().stretch().hidden();
    d.image("sig3", {14000, 4200, 330, 5745}).picture().stretch().hidden();
    d.image("lam4", {1275, 9960, 285, 1440}).picture().stretch().hidden();
    d.image("sig4", {14000, 10080, 330, 1320}).picture().stretch().hidden();
    d.image("l5", {1455, 4440, 7665, 90}).picture().stretch().hidden();
    d.image("l6", {8160, 9720, 5865, 90}).picture().stretch().hidden();
    // l7 and l8 lie across Picture4's height in the lesson column, yet kGroups puts them in the
    // lower group.
    d.image("l7", {3735, 5880, 5385, 90}).picture().stretch().hidden();
    d.image("l8", {3735, 6480, 5385, 90}).picture().stretch().hidden();

    // The heredity presentation was held in the window; it is opened as a file now.
    d.ole("OLE9", {5760, 0, 1695, 375}).hidden();
    return d;
}

// Every control that design creates hidden, OLE9 apart, is in exactly one of these two groups: the
// upper Flash, exercise and test controls with their bars and lines, then the lower ones.
const MenuGroups kGroups{
    {"ARB1", "ARB3", "rb6", "ARB5", "ARB6", "Ex3", "lbm6", "frd3", "lam3", "sig3", "l5", "l6"},
    {"rb7", "rb8", "lbm7", "lbm8", "frd4", "lam4", "sig4", "l7", "l8"},
};

// One entry per clicked control: Show names a screen, Open a file path, and Close takes no
// argument. Label13 and rb6 both show jber1.
const std::vector<MenuAction> kActions{
    {"Label10", A::Show, "bipoissons"},
    {"Label11", A::Show, "bicoqpoule"},
    {"Label14", A::Show, "mouSWF"},
    {"Label13", A::Show, "jber1"},
    {"Label15", A::Show, "tard"},
    {"ARButton1", A::Show, "btawalod"},
    {"ARButton3", A::Open, "x\\heredite.pdf"},
    {"ARB1", A::Show, "meta1"},
    {"rb6", A::Show, "jber1"},
    {"ARB5", A::Show, "bifougere"},
    {"ARB6", A::Show, "biTKTORnabswf1"},
    {"rb7", A::Show, "twl1"},
    {"rb8", A::Show, "wra1"},
    {"Ex3", A::Show, "metax1"},
    {"lbm6", A::Show, "bifleur"},
    {"lbm7", A::Show, "twlx1"},
    {"lbm8", A::Show, "wrax1"},
    {"ARButton43", A::Open, "x\\2m2s1ctrl\\221A.doc"},
    {"ARButton41", A::Open, "x\\2m2s1ctrl\\221B.doc"},
    {"ARButton42", A::Open, "x\\2m2s1ctrl\\221C.doc"},
    {"ARButton40", A::Open, "x\\2m2s1ctrl\\221D.docx"},
    {"ARButton39", A::Open, "x\\2m2s1ctrl\\221E.doc"},
    {"ARButton38", A::Open, "x\\2m2s1ctrl\\221F.doc"},
    {"ARButton51", A::Open, "x\\2m2s2ctrl\\222A.doc"},
    {"ARButton48", A::Open, "x\\2m2s2ctrl\\222B.doc"},
    {"ARButton49", A::Open, "x\\2m2s2ctrl\\222C1.doc"},
    {"ARButton47", A::Open, "x\\2m2s2ctrl\\222C2.doc"},
    {"ARButton50", A::Open, "x\\2m2s2ctrl\\222D1.doc"},
    {"ARButton44", A::Open, "x\\2m2s2ctrl\\222D2.doc"},
    {"ARButton46", A::Open, "x\\2m2s2ctrl\\222X.doc"},
    {"ARButton5", A::Open, "x\\wf22\\2-doc1.docx"},
    {"ARButton4", A::Open, "x\\wf22\\2-doc2.docx"},
    // The captions w3 to w6 do not open their files in caption order.
    {"ARButton126", A::Open, "x\\w2em\\w1.doc"},
    {"ARButton125", A::Open, "x\\w2em\\w3.doc"},
    {"ARButton124", A::Open, "x\\w2em\\w2.doc"},
    {"ARButton127", A::Open, "x\\w2em\\w4.doc"},
    {"Image3", A::Open, "x/dwrn.html"},
    {"ARButton2", A::Close, nullptr},
};

void behaviour(rt::ScreenSetup& s, const svc::Services& services) {
    attachMenu(s, services, kGroups, kActions, {"ARB1", "ARB3", "ARB5", "ARB6", "Ex3"});
    GroupSwitch groups(s, kGroups);
    // Passing over the human reproduction button shows the lower group.
    s.on("ARButton1", rt::Event::MouseMove, [=] { groups.showLower(); });
    auto panel2 = s.control("frd4");
    // frd4 reaches from Top 9720 to 11445, down over the close button at Top 11040, so passing
    // over ARButton2 hides that panel.
    s.on("ARButton2", rt::Event::MouseMove, [=] { panel2->setVisible(false); });
}

} // namespace

// services is captured by reference, so it must still exist whenever the setup function runs.
rt::ScreenDefinition arabicMenu(const svc::Services& services) {
    return {design(), [&services](rt::ScreenSetup& s) { behaviour(s, services); }};
}

} // namespace screens
