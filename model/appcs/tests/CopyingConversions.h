#pragma once

#include "model/appcs/ContentConversions.h"
#include "model/appcs/StationServer.h"
#include "model/appcs/QzKeybankConverter.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <string>
#include <vector>

namespace ContSrv_vst_kelta_keltb {

// A converter for tests and fuzzing that copies every record unchanged,
// notes which conversions it was asked for, and converts waveform keybank
// records for real.
class CopyingConversions : public ContentConversions {
public:
    uint32_t convert(Conversion conversion, Data& source, Data& destination) override
    {
        conversions.push_back(conversion);
        destination.write(source.payload() + source.payloadPosition(), source.payloadSize() - source.payloadPosition());
        return ContRes_Success;
    }
    uint32_t convertWaveformForSorelQz(Data& source, WaveformData& destination) override
    {
        return QzKeybankConverter::convertWaveformForSorelQz(source, destination);
    }
    uint32_t exchangeWaveformNumber(Data&, const std::map<uint32_t, uint32_t>&) override { return ContRes_Success; }
    uint32_t exchangeVoiceName(Data&, const char*) override { return ContRes_Success; }
    uint32_t exchangeMultiName(Data&, const char* name) override
    {
        multiNames.push_back(name);
        return ContRes_Success;
    }
    bool isUserVoiceInPerformance(Data&) override { return false; }

    std::vector<Conversion> conversions;
    std::vector<std::string> multiNames;
};

// A station whose extracted contents get their data-file names but enter no
// content table, so that files can be extracted outside a load and every
// extraction starts from the same server.
class NamingStation : public StationServer {
public:
    using StationServer::StationServer;
    uint32_t setEntryInformation(uint32_t type, ProjectFile::EntryElement& entry) override
    {
        return createDataFilename(type, entry.number, entry.fileName);
    }
};

} // namespace ContSrv_vst_kelta_keltb
