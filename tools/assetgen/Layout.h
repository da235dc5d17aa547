#pragma once

#include "Shape.h"

#include <array>

// Where things sit on the screens, in design points (768 x 1024, y up). The configuration
// files and the art both read these, so a face part is drawn where its file places it.
namespace assetgen::layout {

// A face as the art draws it: centre of the skin oval, its half sizes, the eye centres.
struct Face {
    Point centre;
    float rx, ry;
    float eyeDx;      // eye centre distance from the face's middle line
    float eyeY;       // eye centre height
    float eyeW, eyeH; // size of one eye opening
    float irisR;
    float browY;
    float noseY;
    float mouthY;
    float mouthW;
};

// Height of the backgrounds that the tall-screen layout squeezes to 0.8 and stretches back by
// 1.25 (level selection, hair salon, spa): 1024 would leave a band of 4 to 6 points uncovered.
inline constexpr int tallBackgroundHeight = 1040;

// --- spa and hair salon (same head, the two screens share the layout) ---
inline constexpr Face salonFace{{386, 580}, 186, 234, 95, 622, 92, 48, 21, 682, 528, 445, 100};
inline constexpr Point salonBody{386, 470}; // "CharacterBody" / "Character_Body"
inline constexpr Point salonEyes{386, 623}; // eye lids, eye whites
inline constexpr Point salonLash{386, 638};
inline constexpr Point salonFaceMask{386, 580}; // foam, cream, spray and dirt layers
inline constexpr Point salonDotDirt{386, 548};
inline constexpr Point salonNoseDirt{384, 528};
inline constexpr Point salonEyeDirt{386, 586};
inline constexpr Point salonBrows{386, 682};
inline constexpr Point salonLips{386, 445};
inline constexpr Point spaLeftIris{291.23f, 620.71f};
inline constexpr Point spaRightIris{482.93f, 621.79f};
inline constexpr Point spaEyeBack{386.11f, 622.87f};
inline constexpr Point spaHair{388.05f, 811.55f};
inline constexpr Point spaRubArea{380.06f, 719.7f};
inline constexpr Point spaNoseHint{383.08f, 526.05f};

inline constexpr std::array<Point, 10> spaPimples{{{332, 742},
                                                   {442, 748},
                                                   {387, 772},
                                                   {283, 540},
                                                   {318, 500},
                                                   {490, 545},
                                                   {455, 500},
                                                   {362, 405},
                                                   {418, 412},
                                                   {300, 455}}};
// Stray hairs above the brows: 1-5 on the left brow (drawn mirrored), 6-10 on the right.
inline constexpr std::array<Point, 10> spaEyebrowHairs{{{252, 697},
                                                        {272, 703},
                                                        {292, 707},
                                                        {312, 708},
                                                        {332, 705},
                                                        {440, 705},
                                                        {460, 708},
                                                        {480, 707},
                                                        {500, 703},
                                                        {520, 697}}};

// Hair salon strands: root circle over the head.
inline constexpr Point hairCrown{386, 640};
inline constexpr float frontRootRadius = 196;
inline constexpr float backRootRadius = 170;
inline constexpr int frontStrands = 146;
inline constexpr int backStrands = 25;
inline constexpr int strandWidth = 36;
inline constexpr int strandHeight = 400;

// --- makeup (character container coordinates, stored unscaled in the file) ---
inline constexpr Face makeupFace{{380, 640}, 165, 212, 85, 682, 84, 44, 19, 742, 600, 530, 92};
inline constexpr Point makeupCharacter{380, 560};
inline constexpr Point makeupCloth{380, 250};
inline constexpr Point makeupEyeBack{380, 682};
inline constexpr Point makeupEyeClose{380, 684};
inline constexpr Point makeupMainPanel{384, 120};
inline constexpr Point makeupMainNext{712, 120};
inline constexpr Point makeupMainPrev{56, 120};
inline constexpr Point makeupSubPanel{670, 590};
inline constexpr Point makeupSubNext{670, 255};
inline constexpr Point makeupSubPrev{670, 925};
inline constexpr Point makeupSubClose{740, 925};

struct Category {
    const char* label;
    int items;
    int visible;
    Point picture;
    bool nothingFirst; // item 1 means "nothing"
};

inline constexpr std::array<Category, 8> makeupCategories{{
    {"HAIR", 6, 4, {380, 700}, false},
    {"EYES", 8, 4, {380, 682}, false},
    {"SHADOW", 10, 4, {380, 704}, false},
    {"LASHES", 5, 4, {380, 694}, false},
    {"BLUSH", 6, 4, {380, 600}, false},
    {"LIPS", 10, 4, {380, 530}, false},
    {"STICKER", 7, 4, {500, 575}, true},
    {"EARRINGS", 4, 4, {380, 575}, true},
}};

// --- dress-up (layer coordinates, stored unscaled) ---
struct DressupCategory {
    const char* label;
    int items;
    int visible;
    Point picture;
    Point button;
    bool nothingFirst;
};

inline constexpr std::array<DressupCategory, 5> dressupCategories{{
    {"HAIR", 6, 4, {384, 852}, {80, 840}, false},
    {"DRESS", 8, 4, {384, 610}, {80, 700}, false},
    {"SHOES", 5, 4, {384, 64}, {80, 560}, false},
    {"BAG", 4, 4, {292, 560}, {80, 420}, true},
    {"CROWN", 6, 4, {384, 940}, {80, 280}, true},
}};

inline constexpr Point dressHead{384, 850};
inline constexpr float dressHeadRx = 62, dressHeadRy = 78;
inline constexpr Face dressFace{dressHead, dressHeadRx, dressHeadRy, 22,  862, 28,
                                15,        6.5f,        880,         842, 815, 34};
inline constexpr Point dressLeftEye{362, 862};
inline constexpr Point dressRightEye{406, 862};
inline constexpr Point dressEyeMiddle{384, 862};
inline constexpr Point dressBody{384, 500};
inline constexpr Point dressShadow{384, 874};
inline constexpr Point dressLashes{384, 870};
inline constexpr Point dressEyeClose{384, 864};
inline constexpr Point dressLips{384, 815};
inline constexpr Point dressBlush{384, 836};
inline constexpr Point dressSticker{414, 826};
inline constexpr Point dressEarrings{384, 830};
inline constexpr Point dressSubPanel{670, 560};
inline constexpr Point dressSubNext{670, 225};
inline constexpr Point dressSubPrev{670, 895};
inline constexpr Point dressSubClose{740, 895};
inline constexpr Point dressLeftHand{300, 613};
inline constexpr Point dressRightHand{514, 809};

} // namespace assetgen::layout
