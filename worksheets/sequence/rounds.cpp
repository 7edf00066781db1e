// The puzzles of the two sequence sheets, one row a screen. In the number
// rows the gap stands in each of the three cells and the answer in each of
// the four balloons; some missing numbers are asked twice, and no row uses
// 100. The letter rows walk the alphabet, then ask four questions again
// with other balloons.
#include "worksheets/sequence/balloons.h"
#include "worksheets/sequence/puzzles.h"

namespace mc::sequence {

namespace {

// Names a number card, so num(3) is "obj_work_num_seq_3". The rows use it for the two visible
// cards of a sequence and, in the answers, for the missing number. Pass it integers only: a char
// converts to int without an error, so num('c') would yield "obj_work_num_seq_99" under ASCII, a
// valid number card and not a letter.
std::string num(int n) { return numberCardKind(n); }
// Names the balloon that carries the right number. Each number row holds exactly one, and its
// number must equal the row's entry in the answers: ball(60) in rmsequence2 goes with num(60)
// there. The balloon name comes from numberBalloonKind and the answer from numberCardKind, so the
// two have to be kept in step by hand.
std::string ball(int n) { return numberBalloonKind(n); }
// Names a balloon with a wrong number; each number row has three. Right and wrong are marked by
// the choice of helper, so changing which number is missing means editing ball, the decoys and the
// answer together. Within a row the decoys differ from one another, from the answer and from the
// visible cards: rmsequence48 shows 4 and 5, asks for 6 and offers 10, 20 and 2 as decoys.
std::string decoy(int n) { return decoyBalloonKind(n); }
// Letter counterpart of num: card('c') is "obj_work_alpha_seq_c". Keep to lowercase, since
// letterCards has rows for 'a' to 'z' and an uppercase letter would give a name that is not among
// them. An int narrows to char here, so card(3) would append the character with code 3 and not the
// digit.
std::string card(char c) { return letterCardKind(c); }
// Shares its name with the number helper, and the argument's type picks between them: ball('c')
// matches char exactly and names a letter balloon, while ball(3) takes the int version. The quotes
// therefore matter, as ball('3') would go to letterBalloonKind.
std::string ball(char c) { return letterBalloonKind(c); }
// Letter counterpart of decoy, used twice a row because a letter screen has three balloons. Being
// wrong belongs to the row and not to the letter: 's' is wrong in rm_alphabet_sequence_04 and is
// the answer in rm_alphabet_sequence_11.
std::string wrong(char c) { return wrongBalloonKind(c); }

}  // namespace

// clang-format off
const SequenceRounds& numberSequenceRounds() {
    // The gap takes the place of one card, so it is among the first three entries and the row
    // still has seven. This is the name questionMarkCards pairs with MissingNumberSlot; another
    // string here would lay out a kind that has no slot row.
    static const std::string kGap = kNumberQuestion;
    // Built on the first call and kept from then on. A row has seven kinds because
    // NumberSequenceController has seven cells in the same order, three at y 320 and four at y
    // 768. In rmsequence5, 20, the gap and 22 go to x 352, 960 and 1568, and ball(21), the seventh
    // entry, goes to {1632, 768}. The visible cards and the missing number always form three
    // consecutive rising numbers. Leaving an entry out would shift each later one a cell to the
    // left.
    static const SequenceRounds rounds{
        // Top left, middle, right; then the four balloons from the left.
        .layout = {
            {"rmsequence1", {num(1), num(2), kGap, decoy(16), ball(3), decoy(5), decoy(17)}},
            {"rmsequence2", {num(59), kGap, num(61), ball(60), decoy(47), decoy(57), decoy(66)}},
            {"rmsequence3", {kGap, num(45), num(46), decoy(49), decoy(41), ball(44), decoy(55)}},
            {"rmsequence4", {kGap, num(32), num(33), decoy(45), ball(31), decoy(36), decoy(20)}},
            {"rmsequence5", {num(20), kGap, num(22), decoy(29), decoy(13), decoy(18), ball(21)}},
            {"rmsequence6", {num(57), num(58), kGap, ball(59), decoy(71), decoy(52), decoy(45)}},
            {"rmsequence7", {num(85), kGap, num(87), decoy(72), decoy(90), ball(86), decoy(83)}},
            {"rmsequence8", {kGap, num(57), num(58), decoy(42), decoy(60), ball(56), decoy(46)}},
            {"rmsequence9", {num(28), num(29), kGap, ball(30), decoy(24), decoy(40), decoy(27)}},
            {"rmsequence10", {num(80), kGap, num(82), decoy(93), decoy(66), decoy(78), ball(81)}},
            {"rmsequence11", {num(10), num(11), kGap, ball(12), decoy(26), decoy(19), decoy(18)}},
            {"rmsequence12", {num(26), num(27), kGap, ball(28), decoy(41), decoy(17), decoy(18)}},
            {"rmsequence13", {kGap, num(74), num(75), decoy(63), decoy(79), ball(73), decoy(85)}},
            {"rmsequence14", {num(13), kGap, num(15), decoy(22), decoy(26), decoy(27), ball(14)}},
            {"rmsequence15", {num(70), kGap, num(72), ball(71), decoy(63), decoy(66), decoy(68)}},
            {"rmsequence16", {num(61), kGap, num(63), decoy(60), decoy(69), ball(62), decoy(56)}},
            {"rmsequence17", {num(47), num(48), kGap, decoy(63), ball(49), decoy(40), decoy(53)}},
            {"rmsequence18", {num(90), num(91), kGap, decoy(87), decoy(99), ball(92), decoy(95)}},
            {"rmsequence19", {num(31), num(32), kGap, decoy(38), ball(33), decoy(42), decoy(20)}},
            {"rmsequence20", {num(51), num(52), kGap, decoy(62), decoy(45), decoy(42), ball(53)}},
            {"rmsequence21", {num(40), num(41), kGap, decoy(52), decoy(55), ball(42), decoy(31)}},
            {"rmsequence22", {kGap, num(72), num(73), ball(71), decoy(59), decoy(79), decoy(84)}},
            {"rmsequence23", {kGap, num(75), num(76), decoy(73), ball(74), decoy(87), decoy(67)}},
            {"rmsequence24", {num(8), kGap, num(10), ball(9), decoy(5), decoy(24), decoy(20)}},
            {"rmsequence25", {num(67), kGap, num(69), decoy(59), ball(68), decoy(82), decoy(79)}},
            {"rmsequence26", {num(24), kGap, num(26), decoy(10), decoy(40), ball(25), decoy(15)}},
            {"rmsequence27", {num(46), kGap, num(48), decoy(41), decoy(55), decoy(42), ball(47)}},
            {"rmsequence28", {num(48), num(49), kGap, decoy(56), ball(50), decoy(42), decoy(35)}},
            {"rmsequence29", {kGap, num(27), num(28), decoy(14), decoy(36), ball(26), decoy(41)}},
            {"rmsequence30", {num(44), kGap, num(46), ball(45), decoy(38), decoy(31), decoy(43)}},
            {"rmsequence31", {num(70), num(71), kGap, decoy(80), decoy(82), ball(72), decoy(85)}},
            {"rmsequence32", {kGap, num(3), num(4), decoy(17), decoy(15), decoy(6), ball(2)}},
            {"rmsequence33", {kGap, num(62), num(63), ball(61), decoy(66), decoy(51), decoy(59)}},
            {"rmsequence34", {num(97), kGap, num(99), ball(98), decoy(94), decoy(95), decoy(86)}},
            {"rmsequence35", {num(17), kGap, num(19), decoy(5), ball(18), decoy(31), decoy(29)}},
            {"rmsequence36", {kGap, num(81), num(82), decoy(88), ball(80), decoy(89), decoy(85)}},
            {"rmsequence37", {kGap, num(6), num(7), decoy(18), decoy(14), ball(5), decoy(20)}},
            {"rmsequence38", {kGap, num(84), num(85), decoy(97), decoy(93), decoy(74), ball(83)}},
            {"rmsequence39", {num(74), num(75), kGap, decoy(68), decoy(63), decoy(90), ball(76)}},
            {"rmsequence40", {num(10), kGap, num(12), ball(11), decoy(24), decoy(21), decoy(6)}},
            {"rmsequence41", {num(50), num(51), kGap, decoy(63), decoy(43), ball(52), decoy(42)}},
            {"rmsequence42", {num(84), kGap, num(86), decoy(78), ball(85), decoy(70), decoy(79)}},
            {"rmsequence43", {num(75), num(76), kGap, decoy(92), ball(77), decoy(72), decoy(79)}},
            {"rmsequence44", {kGap, num(97), num(98), decoy(87), decoy(92), ball(96), decoy(88)}},
            {"rmsequence45", {num(86), kGap, num(88), decoy(85), decoy(82), ball(87), decoy(91)}},
            {"rmsequence46", {num(11), num(12), kGap, ball(13), decoy(3), decoy(5), decoy(8)}},
            {"rmsequence47", {kGap, num(89), num(90), decoy(93), decoy(91), decoy(75), ball(88)}},
            {"rmsequence48", {num(4), num(5), kGap, decoy(10), decoy(20), decoy(2), ball(6)}},
            {"rmsequence49", {num(87), num(88), kGap, decoy(80), decoy(85), ball(89), decoy(93)}},
            {"rmsequence50", {num(39), kGap, num(41), decoy(30), decoy(43), decoy(33), ball(40)}},
            {"rmsequence51", {num(77), kGap, num(79), decoy(73), ball(78), decoy(71), decoy(65)}},
            {"rmsequence52", {num(35), num(36), kGap, decoy(50), decoy(43), decoy(29), ball(37)}},
            {"rmsequence53", {num(63), kGap, num(65), decoy(76), decoy(72), decoy(61), ball(64)}},
            {"rmsequence54", {num(80), num(81), kGap, decoy(89), decoy(75), decoy(76), ball(82)}},
            {"rmsequence55", {num(38), num(39), kGap, decoy(30), ball(40), decoy(45), decoy(32)}},
            {"rmsequence56", {kGap, num(52), num(53), decoy(41), decoy(38), decoy(39), ball(51)}},
            {"rmsequence57", {num(46), num(47), kGap, ball(48), decoy(36), decoy(49), decoy(39)}},
            {"rmsequence58", {kGap, num(44), num(45), ball(43), decoy(36), decoy(58), decoy(35)}},
            {"rmsequence59", {kGap, num(58), num(59), decoy(50), decoy(48), decoy(44), ball(57)}},
            {"rmsequence60", {kGap, num(85), num(86), ball(84), decoy(92), decoy(78), decoy(81)}},
            {"rmsequence61", {num(66), kGap, num(68), decoy(58), ball(67), decoy(70), decoy(78)}},
            {"rmsequence62", {kGap, num(17), num(18), decoy(2), decoy(26), decoy(3), ball(16)}},
            {"rmsequence63", {num(57), kGap, num(59), decoy(65), decoy(70), ball(58), decoy(68)}},
            {"rmsequence64", {kGap, num(18), num(19), decoy(26), ball(17), decoy(2), decoy(23)}},
            {"rmsequence65", {num(75), kGap, num(77), decoy(86), decoy(79), ball(76), decoy(62)}},
            {"rmsequence66", {kGap, num(66), num(67), decoy(56), ball(65), decoy(64), decoy(80)}},
            {"rmsequence67", {kGap, num(78), num(79), decoy(71), ball(77), decoy(84), decoy(80)}},
            {"rmsequence68", {kGap, num(25), num(26), ball(24), decoy(12), decoy(15), decoy(13)}},
            {"rmsequence69", {num(26), kGap, num(28), decoy(35), ball(27), decoy(18), decoy(16)}},
            {"rmsequence70", {kGap, num(98), num(99), ball(97), decoy(89), decoy(92), decoy(84)}},
        },
        .answers = {
            {"rmsequence1", num(3)}, {"rmsequence2", num(60)}, {"rmsequence3", num(44)}, {"rmsequence4", num(31)},
            {"rmsequence5", num(21)}, {"rmsequence6", num(59)}, {"rmsequence7", num(86)}, {"rmsequence8", num(56)},
            {"rmsequence9", num(30)}, {"rmsequence10", num(81)}, {"rmsequence11", num(12)}, {"rmsequence12", num(28)},
            {"rmsequence13", num(73)}, {"rmsequence14", num(14)}, {"rmsequence15", num(71)}, {"rmsequence16", num(62)},
            {"rmsequence17", num(49)}, {"rmsequence18", num(92)}, {"rmsequence19", num(33)}, {"rmsequence20", num(53)},
            {"rmsequence21", num(42)}, {"rmsequence22", num(71)}, {"rmsequence23", num(74)}, {"rmsequence24", num(9)},
            {"rmsequence25", num(68)}, {"rmsequence26", num(25)}, {"rmsequence27", num(47)}, {"rmsequence28", num(50)},
            {"rmsequence29", num(26)}, {"rmsequence30", num(45)}, {"rmsequence31", num(72)}, {"rmsequence32", num(2)},
            {"rmsequence33", num(61)}, {"rmsequence34", num(98)}, {"rmsequence35", num(18)}, {"rmsequence36", num(80)},
            {"rmsequence37", num(5)}, {"rmsequence38", num(83)}, {"rmsequence39", num(76)}, {"rmsequence40", num(11)},
            {"rmsequence41", num(52)}, {"rmsequence42", num(85)}, {"rmsequence43", num(77)}, {"rmsequence44", num(96)},
            {"rmsequence45", num(87)}, {"rmsequence46", num(13)}, {"rmsequence47", num(88)}, {"rmsequence48", num(6)},
            {"rmsequence49", num(89)}, {"rmsequence50", num(40)}, {"rmsequence51", num(78)}, {"rmsequence52", num(37)},
            {"rmsequence53", num(64)}, {"rmsequence54", num(82)}, {"rmsequence55", num(40)}, {"rmsequence56", num(51)},
            {"rmsequence57", num(48)}, {"rmsequence58", num(43)}, {"rmsequence59", num(57)}, {"rmsequence60", num(84)},
            {"rmsequence61", num(67)}, {"rmsequence62", num(16)}, {"rmsequence63", num(58)}, {"rmsequence64", num(17)},
            {"rmsequence65", num(76)}, {"rmsequence66", num(65)}, {"rmsequence67", num(77)}, {"rmsequence68", num(24)},
            {"rmsequence69", num(27)}, {"rmsequence70", num(97)},
        },
    };
    // A screen needs an entry in both parts under exactly the same name, and the number in that
    // name says nothing about the answer. Four answers occur twice: 71 on screens 15 and 22, 40 on
    // 50 and 55, 76 on 39 and 65, and 77 on 43 and 67. The 70 screens thus cover 66 numbers, and
    // an answer alone does not identify its screen.
    return rounds;
}

// The last four rows repeat earlier questions: 17 asks 02 again, 18 asks 11, 19 asks 13 and 20
// asks 15. In three of them the right balloon also moves; 'd' goes from the middle in 02 to the
// left in 17. In 18 the 's' stays in the middle and just the wrong letters change. An edit to one
// of these questions may need its partner changed as well.
const SequenceRounds& alphabetSequenceRounds() {
    // Taken from the constant because letterCardKind cannot make it: that function appends a
    // single character, while this name ends in a whole word after the same prefix. It has to
    // match the row in questionMarkCards that leads to MissingLetterSlot.
    static const std::string kGap = kLetterQuestion;
    // Six kinds a row, for the six cells of AlphabetSequenceController: three at y 340, then three
    // at y 896. In rm_alphabet_sequence_08, 'n', the gap and 'p' stand at x 416, 960 and 1504,
    // with the balloons 's', 'o' and 'a' below them at the same x values. The right one, 'o', is
    // thus directly under the gap there, but that is not a rule: in 03 the gap is in the middle
    // and 'f' is on the right.
    static const SequenceRounds rounds{
        // Top left, middle, right; then the three balloons from the left.
        .layout = {
            {"rm_alphabet_sequence_01", {card('a'), card('b'), kGap, wrong('y'), ball('c'), wrong('u')}},
            {"rm_alphabet_sequence_02", {card('b'), card('c'), kGap, wrong('m'), ball('d'), wrong('e')}},
            {"rm_alphabet_sequence_03", {card('e'), kGap, card('g'), wrong('j'), wrong('c'), ball('f')}},
            {"rm_alphabet_sequence_04", {kGap, card('i'), card('j'), wrong('m'), wrong('s'), ball('h')}},
            {"rm_alphabet_sequence_05", {card('h'), kGap, card('j'), wrong('e'), wrong('p'), ball('i')}},
            {"rm_alphabet_sequence_06", {card('j'), kGap, card('l'), ball('k'), wrong('x'), wrong('s')}},
            {"rm_alphabet_sequence_07", {card('k'), kGap, card('m'), ball('l'), wrong('t'), wrong('g')}},
            {"rm_alphabet_sequence_08", {card('n'), kGap, card('p'), wrong('s'), ball('o'), wrong('a')}},
            {"rm_alphabet_sequence_09", {card('o'), kGap, card('q'), ball('p'), wrong('l'), wrong('y')}},
            {"rm_alphabet_sequence_10", {card('q'), kGap, card('s'), wrong('j'), wrong('a'), ball('r')}},
            {"rm_alphabet_sequence_11", {kGap, card('t'), card('u'), wrong('l'), ball('s'), wrong('q')}},
            {"rm_alphabet_sequence_12", {card('s'), card('t'), kGap, wrong('y'), ball('u'), wrong('a')}},
            {"rm_alphabet_sequence_13", {card('u'), kGap, card('w'), wrong('f'), wrong('y'), ball('v')}},
            {"rm_alphabet_sequence_14", {card('v'), card('w'), kGap, ball('x'), wrong('z'), wrong('l')}},
            {"rm_alphabet_sequence_15", {kGap, card('x'), card('y'), wrong('e'), wrong('m'), ball('w')}},
            {"rm_alphabet_sequence_16", {card('x'), card('y'), kGap, wrong('l'), wrong('s'), ball('z')}},
            {"rm_alphabet_sequence_17", {card('b'), card('c'), kGap, ball('d'), wrong('k'), wrong('x')}},
            {"rm_alphabet_sequence_18", {kGap, card('t'), card('u'), wrong('e'), ball('s'), wrong('d')}},
            {"rm_alphabet_sequence_19", {card('u'), kGap, card('w'), wrong('e'), ball('v'), wrong('i')}},
            {"rm_alphabet_sequence_20", {kGap, card('x'), card('y'), ball('w'), wrong('e'), wrong('r')}},
        },
        .answers = {
            {"rm_alphabet_sequence_01", card('c')},
            {"rm_alphabet_sequence_02", card('d')},
            {"rm_alphabet_sequence_03", card('f')},
            {"rm_alphabet_sequence_04", card('h')},
            {"rm_alphabet_sequence_05", card('i')},
            {"rm_alphabet_sequence_06", card('k')},
            {"rm_alphabet_sequence_07", card('l')},
            {"rm_alphabet_sequence_08", card('o')},
            {"rm_alphabet_sequence_09", card('p')},
            {"rm_alphabet_sequence_10", card('r')},
            {"rm_alphabet_sequence_11", card('s')},
            {"rm_alphabet_sequence_12", card('u')},
            {"rm_alphabet_sequence_13", card('v')},
            {"rm_alphabet_sequence_14", card('x')},
            {"rm_alphabet_sequence_15", card('w')},
            {"rm_alphabet_sequence_16", card('z')},
            {"rm_alphabet_sequence_17", card('d')},
            {"rm_alphabet_sequence_18", card('s')},
            {"rm_alphabet_sequence_19", card('v')},
            {"rm_alphabet_sequence_20", card('w')},
        },
    };
    // As on the number sheet, the answers name cards and not balloons: the screen with ball('c')
    // is answered by card('c'). Screen numbers are padded to two digits here, unlike rmsequence1,
    // so a name written without the zero would not match its layout row. The reference stays valid
    // until the program ends, and each caller reads the same table.
    return rounds;
}
// clang-format on

}  // namespace mc::sequence
