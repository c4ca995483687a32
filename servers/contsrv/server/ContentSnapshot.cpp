#include "servers/contsrv/server/ContentSnapshot.h"

#include "servers/contsrv/files/File.h"

namespace ContSrv_vst_kelta_keltb {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

ContentSnapshot::ContentSnapshot(Interface& contents, std::string workDirectory)
    : m_workDirectory(std::move(workDirectory))
{
    for (const std::string& path : File::list((m_workDirectory + "*").c_str())) {
        File file(path.c_str(), OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        m_files.emplace_back(path, std::move(bytes));
    }
    for (uint32_t type = ContType_MultiTemplate; type <= ContType_Remote; ++type)
        if (UserContentsTable* table = contents.userTable(type))
            contents.getContentInfoList(*table, m_tables[type], true, 0, ModelPartId_Void);
}

void ContentSnapshot::restore(Interface& contents) const
{
    File::remove((m_workDirectory + "*").c_str());
    for (const auto& [path, bytes] : m_files)
        File::setFile(path.c_str(), bytes.data(), bytes.size());
    for (const auto& [type, records] : m_tables) {
        UserContentsTable& table = *contents.userTable(type);
        for (uint16_t slot = 0; slot < records.size() && slot < table.size(); ++slot) {
            _ContentInfo record = records[slot];
            if (record.number == ContentNumber_Void)
                contents.removeContentFromModel(type, slot, table, true);
            else
                contents.setContentInformation(type, table[slot], record, slot);
        }
    }
}

} // namespace ContSrv_vst_kelta_keltb
