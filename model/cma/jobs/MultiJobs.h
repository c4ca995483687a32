#pragma once

#include "orv_cma_export.h"

#include "model/cma/jobs/VoiceJobs.h"

#include <memory>

namespace CMA_vst_kelta_keltb {

template <typename T> class ModelUpdaterCma;

// A multi or performance content between the served multi and arpeggio
// models and content data (layout: ContentLayouts.h). A content is read
// only when it fits the models; one that does not is refused and changes
// nothing.
class ORV_CMA_EXPORT MultiRecallBase : public VoiceReflect {
public:
    MultiRecallBase(JobTools* tools, uint32_t eventId);

    // Content types 1, 3 and 23 only (JOB::Result_ArgumentError otherwise);
    // with `makeDefault` a missing content becomes an initialised one of 4
    // parts (performance) or 16.
    uint32_t getMultiData(uint32_t type, uint32_t number, std::unique_ptr<Data>& data, bool makeDefault);
    bool recallMultiData(Data* data, uint32_t& partCount);
    virtual void escapeMultiData(Data* data, uint32_t partCount);
    // The update flags of the multi, arpeggio and part voice models and of
    // the additional performance and multi nodes: off locks them while
    // stored data is compared.
    void changeModelsSetting(bool enable);

    // Copies out of a multi content into the served multi (parts 0-based,
    // audio parts 0 the A/D input, 1 the second input). A missing block
    // answers JOB::Result_ArgumentError; blocks read before it stay read.
    //
    // The common, effect, master EQ and master effect blocks from the data's
    // position; with `keepAdInsertion` the common settings but the A/D
    // insertion's connection and the A/D insertion itself, name included.
    void recallMultiDataToCommonBlock(Data* data, bool keepAdInsertion);
    uint32_t copyCommonToCommon(Data* data);
    // The part block and its arpeggio; the copy receives on its own channel.
    uint32_t copyPartToPart(Data* data, uint16_t sourcePart, uint16_t destinationPart);
    uint32_t copyADPartToAudioPart(Data* data, uint16_t audioPart);
    uint32_t copyFenlinkPartToAudioPart(Data* data, uint16_t audioPart);
    // A voice content's reverb and chorus (each with its flag) and the
    // system's master EQ and master effect into the multi; nothing goes to
    // the instrument. JOB::Result_DoNothing when no flag is set.
    uint32_t copyVoiceEffects(uint32_t voiceNumber, bool chorus, bool reverb, bool masterEffect, bool masterEq);
};

// Loads a multi content into the multi and the voices of its parts
// (arguments: unsigned 32-bit content type and number, unsigned 8-bit
// program-change flag). A missing or unfitting content initialises the
// multi.
class ORV_CMA_EXPORT MultiReflect : public MultiRecallBase {
public:
    MultiReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;

    uint32_t reflectMultiContents(uint32_t type, uint32_t number, bool programChange);
    uint32_t reflectMultiCommonContents(uint32_t type, uint32_t number, bool programChange);
    uint32_t reflectMultiPartContents(unsigned char part);
    uint32_t reflectMultiFile(uint32_t type, uint32_t number, uint32_t& partCount);
    virtual uint32_t preReflect(bool programChange);
    virtual uint32_t postReflect(bool programChange);
    virtual uint32_t initialize();
    // The transmission's part-voice updater, quiet while a content loads.
    void initConvertUpdater(ModelUpdaterCma<unsigned char>* updater) { m_partVoice = updater; }

private:
    ModelUpdaterCma<unsigned char>* m_partVoice = nullptr;
};

// Loads a multi to be heard before a store overwrites it (argument:
// unsigned 32-bit multi number); the edit flags stay and the models are
// left locked.
class ORV_CMA_EXPORT MultiReflectAtPreStore : public MultiReflect {
public:
    MultiReflectAtPreStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Loads only the common section of a multi (arguments: unsigned 32-bit
// number, an unused unsigned 8-bit field, unsigned 8-bit program-change
// flag); the demo form reads the demo multis.
class ORV_CMA_EXPORT MultiCommonReflect : public MultiReflect {
public:
    MultiCommonReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t reflect(uint32_t type, uint32_t number, bool programChange);
};

class ORV_CMA_EXPORT DemoCommonReflect : public MultiCommonReflect {
public:
    DemoCommonReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Loads one part's voice (arguments: unsigned 8-bit part, an unused
// unsigned 8-bit field); part 16 ends a series of part loads.
class ORV_CMA_EXPORT MultiPartReflect : public MultiReflect {
public:
    MultiPartReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    uint32_t reflect(unsigned char part);

protected:
    // Parts below `parts` load their voice; part 16 ends the series with
    // the instrument message `endOfParts` (none while comparing); any other
    // part answers JOB::Result_ArgumentError.
    uint32_t reflectPart(unsigned char part, unsigned char parts, void (JobTools::*endOfParts)());
};

class ORV_CMA_EXPORT DemoPartReflect : public MultiPartReflect {
public:
    DemoPartReflect(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
};

// Writes the served multi into a content.
class ORV_CMA_EXPORT MultiStoreBase : public MultiRecallBase {
public:
    MultiStoreBase(JobTools* tools, uint32_t eventId);
    uint32_t storeMultiFile(uint32_t type, uint32_t number, uint32_t partCount);
    uint32_t storeMultiContents(uint32_t type, uint32_t number, uint32_t partCount);
};

// Stores the multi (arguments, unsigned 8-bit each: multi number,
// copy-mixing-voices flag, set-program-number flag, store mode). A store
// that succeeds completes in postStore once the content server has checked
// the copied voices; one that fails answers its failure, keeps the edit
// flag and the current numbers and tells the instrument nothing.
class ORV_CMA_EXPORT JobMixStore : public MultiStoreBase {
public:
    JobMixStore(JobTools* tools, uint32_t eventId);
    uint32_t execEvent(MemoryHolder* args, MemoryHolder* reply) override;
    void postStore(uint32_t result);

private:
    static constexpr unsigned char NoneStored = 255;
    static constexpr unsigned char Mode_TellInstrument = 2;

    unsigned char m_number = NoneStored;
    bool m_setProgramNumber = false;
    unsigned char m_storeMode = 0;
};

} // namespace CMA_vst_kelta_keltb
