#pragma once

// What auditioning voices or arpeggios on a part may change, as it was
// before: the part's voice edit flag, its voice selection and its data by
// editor mode. A library takes one when it is bound to a part and writes it
// back when the user cancels. GUI thread.

#include <QByteArray>

class J7RIMemAPI_vst_kelta_keltb;

struct PartSnapshot {
    // Which arpeggio data of a part a library may change in mixing mode:
    // the part's own (voice library) or the whole arpeggio block.
    enum class Arpeggio { OfPart, Whole };

    int part = -1;
    bool voiceMode = false;
    Arpeggio arpeggioKind = Arpeggio::OfPart;
    int editFlag = 0;
    int bankMsb = 0;
    int bankLsb = 0;
    int program = 0;
    QByteArray multiWithVoice;
    QByteArray multi;
    QByteArray arpeggio;
    QByteArray voice;
    QByteArray initialVoice;
    QByteArray initialMulti;
    QByteArray initialArpeggio;
};

PartSnapshot takePartSnapshot(const J7RIMemAPI_vst_kelta_keltb& memApi, int part, PartSnapshot::Arpeggio arpeggio);

// Selects the part's voice again and writes its data and edit flag back
// with updates held, inside one late synchronisation: MIDI output waits,
// and an online editor then sends the current mode's data again.
void restorePartSnapshot(J7RIMemAPI_vst_kelta_keltb& memApi, const PartSnapshot& snapshot);

// The part's voice edit flag.
int partEditFlag(const J7RIMemAPI_vst_kelta_keltb& memApi, int part);
void setPartEditFlag(J7RIMemAPI_vst_kelta_keltb& memApi, int part, int flag);

// Reads the three numbers of the part's voice selection (bank select MSB,
// LSB, program) and the bank they name; false when they name none.
bool partVoice(const J7RIMemAPI_vst_kelta_keltb& memApi, int part, unsigned& bank, unsigned& number);
