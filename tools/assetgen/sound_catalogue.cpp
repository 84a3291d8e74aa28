/*
 * Describes the game's sounds as data: every entry names a sound and lists the voices that are
 * layered to make it, with an optional peak level. The helpers return voices preset for one kind
 * of noise or tone and leave open only what differs between sounds. Voices of one patch are lined
 * up by their delays alone, in seconds from the start of the sound, so changing the length of one
 * layer means adjusting the delays of those meant to follow it. Fields not named in an initialiser
 * keep the defaults of Voice, and those named must follow its declaration order.
 */
#include "sound_catalogue.h"

#include "pitch.h"

namespace assetgen {
namespace {

// Building blocks that several sounds share.
Voice click(float delay, float brightness = 4000.0f) {
    // The whole click lasts about 25 ms: 0.5 attack, 4 sustain and 20 decay. The brightness is the
    // highpass cutoff, so a larger value removes more of the low end; the catalogue goes from 800
    // for the door to 5000 for the ray sparks. The delay comes first here, so a lone argument sets
    // the delay and not the brightness.
    return {.wave = Wave::noise, .frequency = 44100, .attack = 0.0005f, .sustain = 0.004f, .decay = 0.02f,
            .highpass = brightness, .delay = delay};
}

// The delay comes last here, unlike in click and tone, and can be left out for a thump at the very
// start. Mixing up the orders still compiles, since all of them are floats.
Voice thump(float frequency, float decay, float delay = 0.0f) {
    return {.wave = Wave::sine, .frequency = frequency, .slide = -3.0f, .attack = 0.001f, .sustain = 0.01f,
            .decay = decay, .punch = 0.5f, .delay = delay};
}

// hold becomes the frequency of the noise, from 2600 in an explosion up to 44100. There is no
// delay parameter, so a burst that has to start later is written out in full, as the noise of
// shot_railgun is with its delay of 0.08.
Voice burst(float hold, float cutoff, float sweep, float sustain, float decay, float volume = 1.0f) {
    return {.wave = Wave::noise, .frequency = hold, .attack = 0.001f, .sustain = sustain, .decay = decay, .punch = 0.6f,
            .lowpass = cutoff, .lowpass_sweep = sweep, .volume = volume};
}

Voice tone(Wave wave, const char* note, float delay, float length, float volume = 1.0f) {
    // length is only the sustain; with the attack and a decay of 0.8 times the length, a tone
    // lasts 0.004 + 1.8 * length. In pickup_health a length of 0.05 gives 0.094 s while the notes
    // start 0.07 s apart, so each runs into the next by 0.024 s.
    return {.wave = wave, .frequency = note_frequency(note), .duty = 0.3f, .attack = 0.004f, .sustain = length,
            .decay = length * 0.8f, .lowpass = 5000, .volume = volume, .delay = delay};
}

Voice shot_snap(float frequency, float decay) {
    // Meant to be layered: at half volume it adds a short falling pitch to the noise of a burst.
    // For the pistol it lasts 0.081 s against 0.151 s for the burst, so the noise forms the tail.
    return {.wave = Wave::square, .frequency = frequency, .slide = -7.0f, .duty = 0.4f, .attack = 0.001f, .sustain = 0.01f,
            .decay = decay, .lowpass = 4000, .volume = 0.5f};
}

Voice ricochet(float frequency, float slide) {
    // The three sparks differ through these two parameters and the brightness of their click: the
    // higher the starting frequency, the steeper the slide, from 2600 with -1.1 to 3900 with -2.2.
    return {.wave = Wave::triangle, .frequency = frequency, .slide = slide, .vibrato_depth = 0.3f, .vibrato_rate = 25,
            .attack = 0.002f, .sustain = 0.04f, .decay = 0.25f, .volume = 0.7f};
}

Voice energy_hit(float frequency) {
    // The jump time of 0.04 lies within the 0.051 s of attack and sustain, before the quieter
    // decay.
    return {.wave = Wave::square, .frequency = frequency, .slide = -2.5f, .duty = 0.25f, .vibrato_depth = 2.0f,
            .vibrato_rate = 45, .jump_ratio = 1.5f, .jump_time = 0.04f, .attack = 0.001f, .sustain = 0.05f, .decay = 0.2f,
            .lowpass = 6000, .volume = 0.7f};
}

Voice motor(float frequency, float slide, float length) {
    // Attack and decay add 0.17 s to the given length. door_close passes 0.45 and so runs for 0.62
    // s; its thump and click at 0.55 fall into the decay, as the motor dies away. A new length
    // there needs new delays for both.
    return {.wave = Wave::saw, .frequency = frequency, .slide = slide, .vibrato_depth = 0.2f, .vibrato_rate = 9,
            .attack = 0.05f, .sustain = length, .decay = 0.12f, .lowpass = 700, .resonance = 0.4f, .volume = 0.8f};
}

Voice step(float cutoff) {
    // The fixed highpass at 120 and the cutoff leave a band between them, so the cutoff has to
    // stay well above 120. The catalogue uses 500 to 1300, and the two footsteps differ in nothing
    // else.
    return {.wave = Wave::noise, .frequency = 22000, .attack = 0.002f, .sustain = 0.012f, .decay = 0.05f, .punch = 0.4f,
            .lowpass = cutoff, .lowpass_sweep = -4, .highpass = 120};
}

}  // namespace

// Builds a new list on every call. An entry that gives no third value gets the peak of 0.85 from
// SoundSpec. Nothing here checks that names are distinct, although they serve as file names.
std::vector<SoundSpec> sound_catalogue() {
    // A patch with a single voice written out needs two pairs of braces, one for the patch and one
    // for the voice. Some timings depend on each other: the sweep of intro_sting takes 0.4 + 0.5 +
    // 0.1 = 1 s, its thump comes at 0.95 and the chord starts at 1.0, just as the sweep ends. In
    // shot_railgun the first voice lasts 0.09 s and the others start at 0.08, so no gap is heard
    // between charge and shot.
    return {
        {"shot_pistol", {burst(22000, 6000, -5, 0.02f, 0.13f), shot_snap(700, 0.07f), thump(160, 0.12f)}},
        {"shot_rifle", {burst(30000, 8000, -6, 0.015f, 0.1f), shot_snap(900, 0.05f), thump(130, 0.1f)}},
        {"shot_raygun",
         {{.wave = Wave::square, .frequency = 1400, .slide = -3.5f, .duty = 0.3f, .duty_sweep = 1.5f, .vibrato_depth = 1.0f,
           .vibrato_rate = 30, .attack = 0.002f, .sustain = 0.05f, .decay = 0.2f, .lowpass = 7000},
          {.wave = Wave::saw, .frequency = 700, .slide = -3.0f, .attack = 0.002f, .sustain = 0.03f, .decay = 0.18f,
           .lowpass = 3000, .volume = 0.5f}}},
        {"shot_railgun",
         {{.wave = Wave::saw, .frequency = 180, .slide = 4.0f, .attack = 0.06f, .sustain = 0.02f, .decay = 0.01f,
           .lowpass = 3000, .volume = 0.4f},
          {.wave = Wave::sine, .frequency = 2400, .slide = -4.0f, .attack = 0.001f, .sustain = 0.05f, .decay = 0.45f,
           .volume = 0.6f, .delay = 0.08f},
          {.wave = Wave::noise, .frequency = 30000, .attack = 0.001f, .sustain = 0.05f, .decay = 0.4f, .punch = 0.8f,
           .lowpass = 9000, .lowpass_sweep = -3, .delay = 0.08f},
          thump(110, 0.35f, 0.08f)}},
        {"shot_grenade_launcher", {thump(200, 0.25f), burst(6000, 1500, -2, 0.02f, 0.15f, 0.7f), click(0.0f, 2500)}},
        {"shot_blade",
         {{.wave = Wave::noise, .frequency = 44100, .attack = 0.06f, .sustain = 0.03f, .decay = 0.16f, .lowpass = 600,
           .lowpass_sweep = 5.0f, .resonance = 0.6f, .highpass = 300}},
         0.7f},
        {"reload", {click(0.0f), tone(Wave::square, "E4", 0.0f, 0.02f, 0.3f), click(0.2f, 3000),
                    tone(Wave::square, "A4", 0.2f, 0.025f, 0.35f)},
         0.7f},
        {"reload_grenade", {click(0.0f, 1500), thump(240, 0.08f), click(0.28f, 1800), thump(200, 0.1f, 0.28f)}, 0.75f},
        {"jump",
         {{.wave = Wave::square, .frequency = 260, .slide = 2.2f, .duty = 0.35f, .attack = 0.004f, .sustain = 0.06f,
           .decay = 0.12f, .lowpass = 3500, .volume = 0.8f}},
         0.6f},
        {"step1", {step(1000)}, 0.5f},
        {"step2", {step(1300)}, 0.5f},
        {"land", {step(700), thump(90, 0.12f)}, 0.7f},
        {"explosion1", {burst(3500, 3000, -2.0f, 0.12f, 0.9f), thump(70, 0.7f)}},
        {"explosion2", {burst(2600, 2400, -1.5f, 0.2f, 1.2f), thump(55, 0.9f), burst(44100, 9000, -4, 0.02f, 0.3f, 0.4f)}},
        {"spark1", {click(0.0f, 3000), ricochet(3200, -1.6f)}, 0.6f},
        {"spark2", {click(0.0f, 3500), ricochet(2600, -1.1f)}, 0.6f},
        {"spark3", {click(0.0f, 2500), ricochet(3900, -2.2f)}, 0.6f},
        {"ray_spark1", {energy_hit(900), click(0.0f, 5000)}, 0.6f},
        {"ray_spark2", {energy_hit(1250), click(0.0f, 5000)}, 0.6f},
        {"door_open", {motor(80, 1.0f, 0.5f), step(500)}, 0.6f},
        {"door_close", {motor(130, -1.0f, 0.45f), thump(80, 0.2f, 0.55f), click(0.55f, 800)}, 0.6f},
        {"lift",
         {{.wave = Wave::square, .frequency = 55, .duty = 0.3f, .vibrato_depth = 0.3f, .vibrato_rate = 6, .attack = 0.1f,
           .sustain = 0.8f, .decay = 0.1f, .lowpass = 350, .resonance = 0.3f},
          motor(110, 0.0f, 0.8f)},
         0.5f},
        {"pickup_weapon", {click(0.0f, 2000), tone(Wave::square, "A4", 0.02f, 0.05f, 0.6f),
                           tone(Wave::square, "E5", 0.08f, 0.07f, 0.6f)},
         0.7f},
        {"pickup_health", {tone(Wave::triangle, "C5", 0.0f, 0.05f), tone(Wave::triangle, "E5", 0.07f, 0.05f),
                           tone(Wave::triangle, "G5", 0.14f, 0.05f), tone(Wave::triangle, "C6", 0.21f, 0.12f)},
         0.7f},
        {"next_weapon", {click(0.0f, 3000), tone(Wave::square, "B5", 0.01f, 0.02f, 0.4f)}, 0.55f},
        {"mine_beep",
         {{.wave = Wave::sine, .frequency = 1850, .attack = 0.003f, .sustain = 0.06f, .decay = 0.04f}},
         0.55f},
        {"hit_body", {burst(8000, 900, -3, 0.01f, 0.08f), thump(150, 0.1f)}, 0.75f},
        {"hit_metal",
         {click(0.0f, 4000),
          {.wave = Wave::triangle, .frequency = 1430, .attack = 0.001f, .sustain = 0.01f, .decay = 0.3f, .volume = 0.6f},
          {.wave = Wave::square, .frequency = 2170, .duty = 0.2f, .attack = 0.001f, .sustain = 0.005f, .decay = 0.2f,
           .lowpass = 6000, .volume = 0.3f}},
         0.7f},
        {"death",
         {{.wave = Wave::saw, .frequency = 420, .slide = -1.6f, .vibrato_depth = 1.0f, .vibrato_rate = 8, .attack = 0.01f,
           .sustain = 0.3f, .decay = 0.5f, .lowpass = 2200, .lowpass_sweep = -1.5f}},
         0.75f},
        {"crate_break", {burst(7000, 3500, -3, 0.03f, 0.3f), thump(120, 0.15f), tone(Wave::square, "D4", 0.03f, 0.02f, 0.4f),
                         tone(Wave::square, "G4", 0.09f, 0.02f, 0.3f), click(0.15f, 1500)}},
        {"button_highlight", {{.wave = Wave::sine, .frequency = 1250, .attack = 0.002f, .sustain = 0.01f, .decay = 0.05f}}, 0.35f},
        {"button_click", {click(0.0f, 2500), tone(Wave::square, "E5", 0.0f, 0.015f, 0.5f)}, 0.5f},
        {"level_complete",
         {tone(Wave::square, "C5", 0.0f, 0.08f, 0.6f), tone(Wave::square, "E5", 0.1f, 0.08f, 0.6f),
          tone(Wave::square, "G5", 0.2f, 0.08f, 0.6f), tone(Wave::square, "C6", 0.3f, 0.35f, 0.6f),
          tone(Wave::triangle, "C4", 0.3f, 0.35f), tone(Wave::triangle, "G4", 0.3f, 0.35f, 0.6f)},
         0.75f},
        // The start menu's intro: a rising sweep that lands on a bright chord.
        {"intro_sting",
         {{.wave = Wave::saw, .frequency = 110, .slide = 2.2f, .attack = 0.4f, .sustain = 0.5f, .decay = 0.1f, .lowpass = 1800,
           .lowpass_sweep = 1.5f, .volume = 0.45f},
          burst(9000, 2500, -2, 0.05f, 0.6f, 0.8f), thump(70, 0.5f, 0.95f),
          tone(Wave::square, "D5", 1.0f, 0.5f, 0.5f), tone(Wave::square, "A5", 1.0f, 0.5f, 0.4f),
          tone(Wave::triangle, "D4", 1.0f, 0.9f), tone(Wave::triangle, "F#4", 1.1f, 0.8f, 0.6f)},
         0.75f},
        {"game_over",
         {tone(Wave::saw, "G4", 0.0f, 0.2f, 0.6f), tone(Wave::saw, "Eb4", 0.28f, 0.2f, 0.6f),
          tone(Wave::saw, "C4", 0.56f, 0.2f, 0.6f), tone(Wave::triangle, "B3", 0.84f, 0.5f),
          tone(Wave::triangle, "G2", 0.84f, 0.5f, 0.8f)},
         0.75f},
    };
}

}  // namespace assetgen
