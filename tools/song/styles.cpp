/*
 * Holds the built-in accompaniments and solo instruments as plain tables. A style joins a drum
 * kit, drum patterns, a fill and a handful of pitched players, and each pattern has one bar for
 * the verse and one for the chorus. A style names its soloist by text, and that text must match a
 * name in the soloist table for a lookup by name to succeed. Names and patterns are views of
 * string literals, so they stay valid for the whole run, while both tables are built afresh at
 * each call.
 */
#include "song/styles.h"

namespace song {
namespace {

// MIDI selects a drum kit by a program number. These count from 0, so a list that counts from 1
// shows the brush kit as 41. The enums here are unscoped: their values convert to the `int` fields
// without a cast, but their names share one scope with each other and with the helper functions
// below, so a new name must differ from all of those.
enum Kit { standard_kit = 0, room_kit = 8, power_kit = 16, jazz_kit = 32, brush_kit = 40 };

// In a drum kit the key picks the instrument, not a pitch, so adding a semitone to the snare's 38
// gives the clap at 39. The shaker at 82 lies just above the basic General MIDI drum map, which
// ends at 81, so a sound bank that holds only the basic set may not have it.
enum DrumKey {
  kick = 36,
  rim = 37,
  snare = 38,
  clap = 39,
  hat = 42,
  low_tom = 43,
  pedal_hat = 44,
  mid_tom = 45,
  open_hat = 46,
  high_tom = 48,
  ride = 51,
  tambourine = 54,
  high_bongo = 60,
  low_bongo = 61,
  muted_conga = 62,
  high_conga = 63,
  low_conga = 64,
  timbale = 65,
  maracas = 70,
  shaker = 82,
};

// Melodic instruments, counted from 0 as `Player::program` and `Soloist::program` expect. Printed
// General MIDI lists often count from 1, where the alto saxophone, 65 here, is 66. Take one off
// when copying a number from such a list, or the neighbouring instrument will play.
enum Program {
  piano = 0,
  electric_piano = 4,
  organ = 16,
  rock_organ = 18,
  accordion = 21,
  harmonica = 22,
  nylon_guitar = 24,
  steel_guitar = 25,
  jazz_guitar = 26,
  clean_guitar = 27,
  muted_guitar = 28,
  overdriven_guitar = 29,
  upright_bass = 32,
  finger_bass = 33,
  picked_bass = 34,
  fretless_bass = 35,
  slap_bass = 36,
  violin = 40,
  pizzicato = 45,
  harp = 46,
  strings = 48,
  trumpet = 56,
  trombone = 57,
  brass = 61,
  alto_sax = 65,
  oboe = 68,
  flute = 73,
  pan_flute = 75,
  banjo = 105,
};

// MIDI note 33 is the A at 55 Hz, the open A string of a bass guitar.
constexpr int bass_register = 33;
// A silent bar for a player who rests in the verse or in the chorus. Its sixteen ticks fit four
// beats of four ticks; a waltz bar has twelve, so the waltz spells out its own rests.
constexpr std::string_view tacet = "................";
// One medium stroke on the first tick, held for the fifteen that follow, so the chord fills a bar
// of four beats. Like the silent bar, it is too long for a waltz.
constexpr std::string_view whole_bar = "x---------------";

// A bass in the centre at -7 decibels. The reggae bass is written out in full because it plays at
// -5; its register is the same.
Player bass(int program, Pattern pattern) { return {program, bass_register, -7, 0, pattern}; }
// A quiet background that rests in the verse and holds one chord through each bar of the chorus, a
// little to the right. Its patterns are sixteen ticks long, so it suits styles of four beats only.
Player pad(int program) { return {program, 52, -14, 0.3, {tacet, whole_bar}}; }

}  // namespace

// Each entry gives name, beats, soloist, kit, drum level, drums, fill and players, in the order of
// the fields of `Style`. In the verse of pop, the bass pattern `1-----1-1-----5-` plays the root
// at tick 0 for six ticks, again at 6 for two and at 8 for six, then the fifth at 14 for two. A
// new pattern needs four characters to the beat: sixteen, or twelve for the waltz. A fill takes a
// tick for each key and ends with the bar, so the six keys of pop cover ticks 10 to 15, and a fill
// must not outgrow its bar.
std::vector<Style> all_styles() {
  // clang-format off
  return {
      {"pop", 4, "saxophone", standard_kit, -8,
       {{kick,       {"X.....x.x.......", "X.....x.X.x....."}},
        {rim,        {"....x.......x...", tacet}},
        {snare,      {tacet,              "....X.......X..."}},
        {hat,        {"x.o.x.o.x.o.x.o.", "x.x.x.x.x.x.x.x."}},
        {tambourine, {tacet,              "....o.......o..."}}},
       {snare, snare, high_tom, high_tom, mid_tom, low_tom},
       {bass(finger_bass,            {"1-----1-1-----5-", "1---1-1-1---5-8-"}),
        {piano,        52, -9,  -0.3, {"x-----x-----o---", "X---x---X---x---"}},
        {steel_guitar, 55, -13,  0.5, {"1-5-8-5-3-5-8-5-", "x---x-o---o-x-o-"}},
        pad(strings)}},

      {"ballad", 4, "violin", room_kit, -12,
       {{kick,  {"x.......o.......", "X.....o.x......."}},
        {rim,   {"....o.......x...", tacet}},
        {snare, {tacet,              "....x.......x..."}},
        {hat,   {"o.o.o.o.o.o.o.o.", tacet}},
        {ride,  {tacet,              "x.o.x.o.x.o.x.o."}}},
       {high_tom, mid_tom, mid_tom, low_tom},
       {bass(fretless_bass,           {"1-----------5---", "1-----1-1-----5-"}),
        {piano,          48, -7,  -0.2, {"1-5-8-5-3-5-8-5-", "X---5-8-x---5-8-"}},
        {electric_piano, 55, -14,  0.4, {whole_bar,          "x-------x-------"}},
        pad(strings)}},

      // The congas stand in for the kendang: a slap before the fourth beat, then the deep "dut".
      {"dangdut", 4, "flute", standard_kit, -5,
       {{low_conga,   {"X...........X.x.", "X.....x.....X.X."}},
        {kick,        {"x...........x...", "X...........x.x."}},
        {high_bongo,  {"....x.o.X.......", "..o.X..oX.o....."}},
        {muted_conga, {"..o.......x.....", "...o.o....xo...o"}},
        {tambourine,  {"o.x.o.x.o.x.o.x.", "ooxoooxoooxoooxo"}}},
       {high_bongo, high_bongo, low_bongo, high_bongo, high_conga, high_conga, low_conga, low_conga},
       {bass(finger_bass,            {"1-----..L---1-1-", "1-----5-8-5-L-1-"}),
        {clean_guitar, 55, -10, -0.4, {"..x-..x-..x-..x-", "..x-.ox-..x-.ox-"}},
        {organ,        52, -14,  0.4, {whole_bar,          "x-----x-x-------"}},
        pad(strings)}},

      // Cuk and cak interlock above a plucked cello that plays like a drum.
      {"keroncong", 4, "flute", brush_kit, -16,
       {{shaker,    {"o.x.o.x.o.x.o.x.", "ooxoooxoooxoooxo"}},
        {low_conga, {"......o.......o.", "......x.....o.x."}}},
       {muted_conga, muted_conga, high_conga, low_conga},
       {bass(upright_bass,           {"1-------L-------", "1-------L-----1-"}),
        {nylon_guitar, 60, -10, -0.5, {"x-..x-..x-..x-..", "1358x-..1358x-.."}},
        {banjo,        62, -14,  0.5, {"..x...x...x...x.", ".o.x.o.x.o.x.oxx"}},
        {pizzicato,    43, -11,  0.1, {"..1-.5..8-.5-.1.", ".11-.58-.1-5.85."}}}},

      {"rock", 4, "electric guitar", power_kit, -6,
       {{kick,  {"X.......X.x.....", "X.....x.X.x....."}},
        {snare, {"....X.......X...", "....X.......X..o"}},
        {hat,   {"x.x.x.x.x.x.x.x.", tacet}},
        {ride,  {tacet,              "X.x.X.x.X.x.X.x."}}},
       {snare, snare, snare, snare, high_tom, high_tom, low_tom, low_tom},
       {bass(picked_bass,                 {"1-1-1-1-1-1-1-1-", "1-1-1-1-1-1-5-8-"}),
        {muted_guitar,      43, -11, -0.5, {"1-1-5-1-1-5-1-5-", "1-1-1-1-1-1-1-1-"}},
        {overdriven_guitar, 45, -10,  0.5, {tacet,              "X-----x-----x---"}},
        {rock_organ,        55, -14, -0.2, {whole_bar,          whole_bar}}}},

      {"reggae", 4, "trombone", standard_kit, -8,
       {{kick,     {"....X.......X...", "x...X...x...X..."}},
        {rim,      {"....X.......X...", "....X..o....X.o."}},
        {hat,      {"x.xox.xox.xox.xo", "x.xox.xox.xox..."}},
        {open_hat, {tacet,              "..............x."}}},
       {timbale, timbale, snare, timbale, timbale, low_tom},
       {{finger_bass, bass_register, -5, 0, {"1--1..5-..3-1-..", "1-.11-5-8-..5-3-"}},
        {clean_guitar, 59, -9,   0.4, {"..X...X...X...X.", "..Xo..Xo..Xo..Xo"}},
        {organ,        52, -13, -0.4, {".o.o.o.o.o.o.o.o", ".oxo.oxo.oxo.oxo"}}}},

      {"bossa", 4, "saxophone", jazz_kit, -11,
       {{kick,   {"x.....o.x.....o.", "x.....x.x.....x."}},
        {rim,    {"x.....x.....x...", "x..x..x...x..x.."}},
        {shaker, {"x.o.x.o.x.o.x.o.", "xoooxoooxoooxooo"}}},
       {rim, high_conga, rim, low_conga},
       {bass(upright_bass,             {"1-----1-L-----L-", "1-----5-5-----1-"}),
        {nylon_guitar,   52, -7,  -0.3, {"x---x-.o--x---o-", "x--x--x---x--x--"}},
        {electric_piano, 57, -14,  0.4, {tacet,              "x-----x---------"}}}},

      {"melayu", 4, "accordion", standard_kit, -7,
       {{low_conga,  {"X.....x.X.......", "X..x..x.X.....x."}},
        {high_conga, {"...x........x.o.", "....x.....x.X..."}},
        {low_bongo,  {"....o.....o.....", ".oo..o.o.o.o.o.o"}},
        {maracas,    {"x.o.x.o.x.o.x.o.", tacet}},
        {tambourine, {tacet,              "x.o.x.o.x.o.x.o."}}},
       {high_conga, low_bongo, high_conga, high_conga, low_conga, low_conga},
       {bass(upright_bass,           {"1-----3-5---L---", "1--1--3-5---8-5-"}),
        {nylon_guitar, 50, -9,  -0.4, {"1--58-5-3-5-x---", "x--ox-o-x-o-x-o-"}},
        {strings,      55, -13,  0.4, {whole_bar,          "x-----x-x-------"}}}},

      {"country", 4, "harmonica", brush_kit, -9,
       {{kick,      {"X.......X.......", "X.......X.....o."}},
        {snare,     {"o.o.X.o.o.o.X.o.", "o.ooX.ooo.ooX.oo"}},
        {pedal_hat, {"....x.......x...", "....x.......x..."}}},
       {snare, snare, mid_tom, low_tom},
       {bass(upright_bass,           {"1---....L---....", "1---....L---1-3-"}),
        {steel_guitar, 52, -8,  -0.4, {"1---x-o-5---x-o-", "x---X-o-x-o-X-o-"}},
        {banjo,        55, -13,  0.5, {tacet,              "1-581-581-583-5-"}}}},

      {"disco", 4, "trumpet", standard_kit, -6,
       {{kick,     {"X...X...X...X...", "X...X...X...X..."}},
        {snare,    {"....x.......x...", "....X.......X..."}},
        {clap,     {tacet,              "....x.......x..."}},
        {hat,      {"o.x.o.x.o.x.o.x.", "xo..xo..xo..xo.."}},
        {open_hat, {tacet,              "..x...x...x...x."}}},
       {snare, snare, high_tom, snare, mid_tom, low_tom},
       {bass(slap_bass,                {"1-..1.8.1-..5.8.", "1.8.1.8.1.8.1.8."}),
        {clean_guitar,   59, -12,  0.5, {"..x..ox...x..ox.", "o.Xo.oX.o.Xo.oX."}},
        {electric_piano, 52, -11, -0.4, {"x-----x---------", "x--x--x-----x---"}},
        pad(strings)}},

      {"march", 4, "trumpet", standard_kit, -8,
       {{kick,      {"X.......X.......", "X...x...X...x..."}},
        {snare,     {"x...x.oox...x.o.", "X.oox.ooX.oxx.xx"}},
        {pedal_hat, {"....x.......x...", "..x...x...x...x."}}},
       {snare, snare, snare, snare, snare, snare, snare, snare},
       {bass(finger_bass,     {"1-..L-..1-..L-..", "1-..L-..1-..3-5-"}),
        {piano, 52, -10, -0.3, {"..x...x...x...x.", "..x...x...x...x."}},
        {brass, 50, -12,  0.4, {tacet,              "X--.x-.xX---...."}}}},

      {"waltz", 3, "oboe", brush_kit, -13,
       {{kick,  {"x...........", "X..........."}},
        {snare, {"....o...o...", "....x...x.o."}},
        {ride,  {"............", "x...o.o.o..."}}},
       {snare, snare, mid_tom, low_tom},
       {bass(upright_bass,      {"1-------....", "1-------5---"}),
        {piano,   52, -9,  -0.3, {"....x-..x-..", "....x---x---"}},
        {harp,    55, -13,  0.4, {"1---5---8---", "1-3-5-8-5-3-"}},
        {strings, 52, -14,  0.2, {"............", "x-----------"}}}},
  };
  // clang-format on
}

// The third value moves the tune away from the singer's pitch, to where the instrument is to play
// it. For a sung middle C, MIDI note 60, the flute plays 72, the trombone 48 and the trumpet 60.
// When a style is added, its `solo` has to be spelled exactly like one of these names.
std::vector<Soloist> all_soloists() {
  return {{"accordion", accordion, 0},     {"electric guitar", overdriven_guitar, 0},
          {"flute", flute, octave},        {"guitar", nylon_guitar, 0},
          {"harmonica", harmonica, 0},     {"jazz guitar", jazz_guitar, 0},
          {"oboe", oboe, octave},          {"pan flute", pan_flute, octave},
          {"piano", piano, octave},        {"saxophone", alto_sax, 0},
          {"trombone", trombone, -octave}, {"trumpet", trumpet, 0},
          {"violin", violin, octave}};
}

}  // namespace song
