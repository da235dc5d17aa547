/*
 * Describes each particle effect as an Emitter and lists it in the Manifest as property-list text.
 * add() fills in the emitters, often by copying an earlier one and changing a few fields;
 * addEmitter() stores a copy in a callback, and write() turns that copy into XML when the entry is
 * produced. Because variants are copies, a change to burst, water or glow also reaches the
 * emitters made from them, except in fields they set again.
 */
#include "ParticleFiles.h"

#include "Color.h"
#include "PlistWriter.h"

#include <string>

namespace assetgen {

namespace {

// The defaults give white particles that move upward, shrink from 24 to 8 and fade to alpha 0. The
// colour variances are channel fractions, not the 0 to 255 values that Color::rgb takes.
struct Emitter {
    std::string texture;
    int maxParticles = 40;
    // In this format -1 means that the emitter has no end of its own; the bursts set a positive
    // time instead.
    float duration = -1;
    float life = 1, lifeVar = 0.3f;
    float angle = 90, angleVar = 20;
    float speed = 100, speedVar = 30;
    float gravityX = 0, gravityY = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float sourceVarX = 4, sourceVarY = 4;
    float startSize = 24, startSizeVar = 8, finishSize = 8;
    float rotationEnd = 0, rotationEndVar = 0;
    Color start = Color::rgb(255, 255, 255), startVar{0.1f, 0.1f, 0.1f, 0};
    Color finish = Color::rgb(255, 255, 255, 0), finishVar{0, 0, 0, 0};
    int blendSource = 770, blendDestination = 1; // additive glow by default
};

std::string write(const Emitter& e) {
    PlistWriter w;
    w.beginDict();
    // Writes the key and its value together, since a property-list dictionary needs each key
    // directly before its value.
    auto num = [&w](const char* key, double v) {
        w.key(key);
        w.real(v);
    };
    // Expands one colour into four entries: "startColor" becomes startColorRed, startColorGreen,
    // startColorBlue and startColorAlpha.
    auto colour = [&](const std::string& prefix, Color c) {
        num((prefix + "Red").c_str(), c.r);
        num((prefix + "Green").c_str(), c.g);
        num((prefix + "Blue").c_str(), c.b);
        num((prefix + "Alpha").c_str(), c.a);
    };
    num("angle", e.angle);
    num("angleVariance", e.angleVar);
    w.key("blendFuncDestination");
    w.integer(e.blendDestination);
    w.key("blendFuncSource");
    w.integer(e.blendSource);
    num("duration", e.duration);
    // Type 0 is the gravity mode, which uses speed, gravity and acceleration. The radius and
    // rotatePerSecond keys belong to the other mode and are written as 0.
    w.key("emitterType");
    w.integer(0);
    colour("finishColor", e.finish);
    colour("finishColorVariance", e.finishVar);
    num("finishParticleSize", e.finishSize);
    num("finishParticleSizeVariance", 0);
    num("gravityx", e.gravityX);
    num("gravityy", e.gravityY);
    w.key("maxParticles");
    w.integer(e.maxParticles);
    num("maxRadius", 0);
    num("maxRadiusVariance", 0);
    num("minRadius", 0);
    num("minRadiusVariance", 0);
    num("particleLifespan", e.life);
    num("particleLifespanVariance", e.lifeVar);
    num("radialAccelVariance", 0);
    num("radialAcceleration", e.radialAccel);
    num("rotatePerSecond", 0);
    num("rotatePerSecondVariance", 0);
    num("rotationEnd", e.rotationEnd);
    num("rotationEndVariance", e.rotationEndVar);
    num("rotationStart", 0);
    num("rotationStartVariance", 0);
    num("sourcePositionVariancex", e.sourceVarX);
    num("sourcePositionVariancey", e.sourceVarY);
    num("sourcePositionx", 0);
    num("sourcePositiony", 0);
    num("speed", e.speed);
    num("speedVariance", e.speedVar);
    colour("startColor", e.start);
    colour("startColorVariance", e.startVar);
    num("startParticleSize", e.startSize);
    num("startParticleSizeVariance", e.startSizeVar);
    num("tangentialAccelVariance", 0);
    num("tangentialAcceleration", e.tangentialAccel);
    // Only the name is written, not the image data, so the texture must exist as a file of that
    // name.
    w.key("textureFileName");
    w.string(e.texture);
    w.key("yCoordFlipped");
    w.integer(1);
    w.key("rotationIsDir");
    w.integer(0);
    w.endDict();
    return w.finish();
}

// The emitter is captured by value because the locals of add() are gone when the text is produced.
// The texture name is also added to the note.
void addEmitter(Manifest& m, const std::string& name, const std::string& note, const Emitter& e) {
    m.text(name, AssetKind::Particle, note + " (texture " + e.texture + ")",
           [e] { return write(e); });
}

} // namespace

void ParticleFiles::add(Manifest& m) {
    Emitter burst;
    burst.texture = "particle_star.png";
    burst.maxParticles = 30;
    burst.duration = 0.25f;
    burst.life = 0.9f;
    // 180 either side of the default angle of 90 covers the full circle.
    burst.angleVar = 180;
    burst.speed = 180;
    burst.speedVar = 60;
    // Negative gravity pulls down. A star sent straight up at 180 has lost all its upward speed
    // after its 0.9 s life: 200 * 0.9 = 180.
    burst.gravityY = -200;
    burst.startSize = 26;
    burst.finishSize = 6;
    burst.rotationEnd = 180;
    burst.rotationEndVar = 180;
    burst.start = Color::rgb(255, 220, 120);
    burst.startVar = {0.2f, 0.3f, 0.3f, 0};
    addEmitter(m, "eventPartical1.plist", "small star burst at a button", burst);

    // Keeps the full-circle spread, the rotation and the finish size of burst; the wider source
    // area starts the hearts well apart.
    Emitter big = burst;
    big.texture = "particle_heart.png";
    big.maxParticles = 120;
    big.duration = 0.6f;
    big.life = 1.8f;
    big.speed = 320;
    big.speedVar = 120;
    big.gravityY = -260;
    big.sourceVarX = 120;
    big.sourceVarY = 60;
    big.startSize = 40;
    big.start = Color::rgb(255, 140, 190);
    big.startVar = {0.2f, 0.4f, 0.3f, 0};
    addEmitter(m, "PhaseCompleteParticle.plist", "big celebration of hearts", big);

    Emitter clean = burst;
    clean.texture = "particle_bubble.png";
    clean.maxParticles = 40;
    clean.duration = 0.3f;
    // Positive here, unlike in burst, so the bubbles drift upward.
    clean.gravityY = 60;
    clean.sourceVarX = 60;
    clean.start = Color::rgb(200, 240, 255);
    addEmitter(m, "clean.plist", "spa result sparkle of bubbles", clean);

    Emitter tool = burst;
    tool.maxParticles = 24;
    tool.duration = 0.2f;
    tool.speed = 120;
    tool.start = Color::rgb(255, 255, 220);
    addEmitter(m, "MV_ToolCompleteParticle.plist", "item sparkle on the character", tool);

    Emitter tap = burst;
    tap.texture = "particle_dot.png";
    tap.maxParticles = 16;
    tap.duration = 0.15f;
    tap.life = 0.5f;
    tap.speed = 90;
    // Without gravity the dots move out evenly in all directions, about 90 * 0.5 = 45 points on
    // average, which makes the ring.
    tap.gravityY = 0;
    tap.start = Color::rgb(255, 255, 255);
    addEmitter(m, "TapPartical.plist", "tap ring of the hint hand", tap);

    // Starts from the defaults rather than from burst, so it has no end time.
    Emitter water;
    water.texture = "particle_drop.png";
    water.maxParticles = 60;
    water.life = 0.7f;
    // 270 is straight down, so 250 with a variance of 12 gives 238 to 262, down and a little to
    // the left.
    water.angle = 250;
    water.angleVar = 12;
    water.speed = 260;
    water.gravityY = -400;
    water.startSize = 14;
    water.finishSize = 10;
    water.start = Color::rgb(150, 210, 255);
    water.finish = Color::rgb(150, 210, 255, 0.2f);
    // 771 is OpenGL's one-minus-source-alpha: the drops blend over the picture instead of adding
    // light to it.
    water.blendDestination = 771;
    addEmitter(m, "Z_waterShowerHead.plist", "shower water, falling down-left", water);

    Emitter spray = water;
    spray.texture = "particle_dot.png";
    spray.angle = 200;
    spray.angleVar = 18;
    spray.speed = 180;
    spray.gravityY = -40;
    spray.start = Color::rgb(255, 200, 230);
    spray.finish = Color::rgb(255, 255, 255, 0);
    // Back to additive, because the copy of water brought 771 with it.
    spray.blendDestination = 1;
    addEmitter(m, "SV_SprayParticle.plist", "pink mist of the spray", spray);

    // The puffs grow from 30 to 90 while their alpha falls from 0.6 to 0, so the cloud thins out
    // as it rises at the default angle.
    Emitter steam;
    steam.texture = "particle_puff.png";
    steam.maxParticles = 30;
    steam.life = 1.4f;
    steam.speed = 60;
    steam.startSize = 30;
    steam.finishSize = 90;
    steam.start = Color::rgb(255, 255, 255, 0.6f);
    steam.finish = Color::rgb(255, 255, 255, 0);
    steam.blendDestination = 771;
    addEmitter(m, "zhenglianqi_android.plist", "steam clouds", steam);

    Emitter glow;
    glow.texture = "particle_star.png";
    glow.maxParticles = 24;
    glow.life = 0.6f;
    glow.angleVar = 180;
    // At 40 points a second for about 0.6 s, a star travels some 24 points and stays close to its
    // source.
    glow.speed = 40;
    glow.startSize = 18;
    glow.finishSize = 4;
    glow.start = Color::rgb(255, 230, 120);
    addEmitter(m, "fenshua_android.plist", "golden glow of the glow brush", glow);

    Emitter shine = glow;
    shine.start = Color::rgb(220, 200, 255);
    addEmitter(m, "fendi_android.plist", "lilac shine of the shine brush", shine);

    Emitter drier;
    drier.texture = "particle_puff.png";
    drier.maxParticles = 30;
    drier.life = 0.6f;
    drier.angle = 90;
    drier.angleVar = 10;
    // The puffs travel about 220 * 0.6 = 132 points upward, widening from 16 to 50.
    drier.speed = 220;
    drier.startSize = 16;
    drier.finishSize = 50;
    drier.start = Color::rgb(230, 245, 255, 0.5f);
    drier.finish = Color::rgb(255, 255, 255, 0);
    drier.blendDestination = 771;
    addEmitter(m, "drier.plist", "dryer air stream", drier);

    Emitter magic = glow;
    magic.maxParticles = 40;
    // Spreads the starting points to 30 each way, against 4 in glow, whose texture, life and sizes
    // are kept.
    magic.sourceVarX = 30;
    magic.sourceVarY = 30;
    magic.start = Color::rgb(180, 255, 200);
    addEmitter(m, "magic.plist", "hair-oil sparkle", magic);
}

} // namespace assetgen
